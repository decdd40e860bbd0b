#ifndef ZRN_FRAMEWORK_NSCODEDEBUG_H
#define ZRN_FRAMEWORK_NSCODEDEBUG_H

#include <string>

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
// Plays the saved battle record of the build's debug setting: pushes a battle scene for it
// and returns that scene, or returns a new empty scene when the file is missing or malformed.
engine::Scene* battle_record();
// The record file battle_record() reads.
std::string battleRecordPath();
// Writes the window class of the layout the developer works on with the layout class
// generator; false when its layout cannot be read or the files cannot be written.
bool generalCode();
} // namespace NSCodeDebug

#endif
