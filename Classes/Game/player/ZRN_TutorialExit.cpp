/*
 * Has the tutorial system drop its layer when the step starts, without waiting.
 */
#include "player/ZRN_TutorialExit.h"

#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_TutorialSystem.h"

int ZRN_TutorialExit::start(ZRN_TutorialLayerMain*, int)
{
    ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->exitTutorialLayer();
    return TUTORIAL_WAIT_NONE;
}
