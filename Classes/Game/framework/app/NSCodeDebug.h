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
// The story the debug scene plays.
constexpr int kStoryDungeon = 100110;
constexpr int kStoryCondition = 2;

// The build's switch.
bool getIsDebug();
// Builds and loads every configuration table and returns a new scene to try things in, playing
// the story of kStoryDungeon at kStoryCondition when the story table has it.
engine::Scene* scene();
} // namespace NSCodeDebug

#endif
