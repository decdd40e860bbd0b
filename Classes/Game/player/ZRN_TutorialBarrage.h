#ifndef ZRN_PLAYER_ZRN_TUTORIALBARRAGE_H
#define ZRN_PLAYER_ZRN_TUTORIALBARRAGE_H

#include "player/ZRN_TutorialStep.h"

#include <string>

// Type 6: shows the caption "dialog" for three seconds, then the guide goes on.
class ZRN_TutorialBarrage : public ZRN_TutorialStep
{
public:
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    // 2 while the caption shows; 0 for an empty text.
    int start(ZRN_TutorialLayerMain* layer, int waitState) override;
    bool needsLayer() const override { return true; }
    virtual const std::string& getBarrageStr() const { return m_strBarrage; }

private:
    std::string m_strBarrage;
};

#endif
