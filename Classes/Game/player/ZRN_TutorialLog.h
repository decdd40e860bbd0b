#ifndef ZRN_PLAYER_ZRN_TUTORIALLOG_H
#define ZRN_PLAYER_ZRN_TUTORIALLOG_H

#include "player/ZRN_TutorialStep.h"

// Type 11: saves "step" on the server as the guide's progress (10155).
class ZRN_TutorialLog : public ZRN_TutorialStep
{
public:
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    int start(ZRN_TutorialLayerMain* layer, int waitState) override;
    virtual uint16_t getSaveStep() const { return m_nSaveStep; }

private:
    uint16_t m_nSaveStep = 0;
};

#endif
