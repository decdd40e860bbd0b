#ifndef ZRN_PLAYER_ZRN_TUTORIALDEMOFIGHT_H
#define ZRN_PLAYER_ZRN_TUTORIALDEMOFIGHT_H

#include "player/ZRN_TutorialStep.h"

// Type 2: asks the server for the demonstration fight "demoType" (10184) and goes on; the
// guide plays the fight when the reply 10185 comes.
class ZRN_TutorialDemoFight : public ZRN_TutorialStep
{
public:
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    int start(ZRN_TutorialLayerMain* layer, int waitState) override;
    virtual uint8_t getDemo() const { return m_nDemo; }

private:
    uint8_t m_nDemo = 0;
};

#endif
