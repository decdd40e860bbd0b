/*
 * Passes the framework's sound effect requests to the audio system, playing each once.
 */
#include "player/ZRN_SoundEffectPlayer.h"

#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_SystemAudio.h"

void ZRN_SoundEffectPlayer::playSound(int id)
{
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSound(id, false);
}

void ZRN_SoundEffectPlayer::installShared()
{
    // Static, so the installed pointer stays valid after this returns.
    static ZRN_SoundEffectPlayer s_player;
    install(&s_player);
}
