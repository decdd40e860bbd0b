#ifndef ZRN_PLAYER_ZRN_SOUNDEFFECTPLAYER_H
#define ZRN_PLAYER_ZRN_SOUNDEFFECTPLAYER_H

#include "framework/windows/ZRN_SoundEffectSink.h"

// The framework's sound effects through the audio table (honouring the sound switch).
class ZRN_SoundEffectPlayer : public ZRN_SoundEffectSink
{
public:
    void playSound(int id) override;

    // Installs the process's one instance.
    static void installShared();
};

#endif
