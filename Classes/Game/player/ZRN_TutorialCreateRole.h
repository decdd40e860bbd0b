#ifndef ZRN_PLAYER_ZRN_TUTORIALCREATEROLE_H
#define ZRN_PLAYER_ZRN_TUTORIALCREATEROLE_H

#include "player/ZRN_TutorialStep.h"

// Type 7: the role-creation scene replaces the running scene and takes the guide layer along.
class ZRN_TutorialCreateRole : public ZRN_TutorialStep
{
public:
    int start(ZRN_TutorialLayerMain* layer, int waitState) override;
    bool needsLayer() const override { return true; }
};

#endif
