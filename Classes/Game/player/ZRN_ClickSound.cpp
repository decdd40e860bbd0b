/*
 * Plays one and the same effect for every button; the tag matters only to the guide, which gets it
 * after the sound has been started.
 */
#include "player/ZRN_ClickSound.h"

#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/ZRN_TutorialClickSink.h"
#include "player/ZRN_SystemAudio.h"

void playClickSound(int tag)
{
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSound(ZRN_SystemAudio::kSoundClick, false,
                                                             ZRN_SystemAudio::kClickGain);
    ZRN_TutorialClickSink::reportClick(tag);
}
