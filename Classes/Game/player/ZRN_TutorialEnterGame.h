#ifndef ZRN_PLAYER_ZRN_TUTORIALENTERGAME_H
#define ZRN_PLAYER_ZRN_TUTORIALENTERGAME_H

#include "player/ZRN_TutorialStep.h"

// Type 10: the loading scene replaces the running scene; the guide then idles until the game
// scene is entered.
class ZRN_TutorialEnterGame : public ZRN_TutorialStep
{
public:
    int start(ZRN_TutorialLayerMain* layer, int waitState) override;
};

#endif
