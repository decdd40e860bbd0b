#ifndef ZRN_PLAYER_ZRN_TUTORIALENTER_H
#define ZRN_PLAYER_ZRN_TUTORIALENTER_H

#include "player/ZRN_TutorialStep.h"

// Type 9: puts the guide layer on the current main scene, or on the running scene when there
// is no main scene.
class ZRN_TutorialEnter : public ZRN_TutorialStep
{
public:
    int start(ZRN_TutorialLayerMain* layer, int waitState) override;
};

#endif
