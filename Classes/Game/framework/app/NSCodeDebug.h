#ifndef ZRN_FRAMEWORK_NSCODEDEBUG_H
#define ZRN_FRAMEWORK_NSCODEDEBUG_H

namespace engine
{
class Scene;
}

// The developer switch for a debug first scene, set at build time (ZRN_CODE_DEBUG in
// BuildSettings.h) and off in every other build.
namespace NSCodeDebug
{
// The build's switch.
bool getIsDebug();
// Builds and loads every configuration table, runs the code generator and returns a new empty
// scene to try things in.
engine::Scene* scene();
// Writes the window class of the layout the developer works on with the layout class
// generator; false when its layout cannot be read or the files cannot be written.
bool generalCode();
} // namespace NSCodeDebug

#endif
