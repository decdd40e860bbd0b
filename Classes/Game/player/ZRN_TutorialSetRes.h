#ifndef ZRN_PLAYER_ZRN_TUTORIALSETRES_H
#define ZRN_PLAYER_ZRN_TUTORIALSETRES_H

#include "player/ZRN_TutorialStep.h"

#include <string>

// Type 0: shows the picture "res" over the scene, or clears the background for an empty path.
class ZRN_TutorialSetRes : public ZRN_TutorialStep
{
public:
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    int start(ZRN_TutorialLayerMain* layer, int waitState) override;
    bool needsLayer() const override { return true; }
    virtual const std::string& getRes() const { return m_strRes; }

private:
    std::string m_strRes;
};

#endif
