#ifndef ZRN_PLAYER_ZRN_TUTORIALEXIT_H
#define ZRN_PLAYER_ZRN_TUTORIALEXIT_H

#include "player/ZRN_TutorialStep.h"

// Type 8: takes the guide layer off the scene and releases it.
class ZRN_TutorialExit : public ZRN_TutorialStep
{
public:
    int start(ZRN_TutorialLayerMain* layer, int waitState) override;
};

#endif
