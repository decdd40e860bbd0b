#ifndef ZRN_FRAMEWORK_ZRN_SOUNDEFFECTSINK_H
#define ZRN_FRAMEWORK_ZRN_SOUNDEFFECTSINK_H

#include "framework/windows/ZRN_InstalledSource.h"

// Plays the game's sound effects by id for framework windows (the reward sound, 15). The
// player subsystem installs it over its audio table; with none installed nothing plays.
class ZRN_SoundEffectSink : public ZRN_InstalledSource<ZRN_SoundEffectSink>
{
public:
    static constexpr int kSoundReward = 15;

    virtual ~ZRN_SoundEffectSink() = default;
    virtual void playSound(int id) = 0;

    // Plays through the installed sink, if any.
    static void play(int id)
    {
        if (ZRN_SoundEffectSink* sink = installed())
            sink->playSound(id);
    }
};

#endif
