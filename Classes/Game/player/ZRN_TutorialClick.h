#ifndef ZRN_PLAYER_ZRN_TUTORIALCLICK_H
#define ZRN_PLAYER_ZRN_TUTORIALCLICK_H

#include "player/ZRN_TutorialStep.h"

namespace engine
{
class Node;
}

// Type 3: highlights the registered node tagged "clickid" and waits for a click. With
// "check" true only a click on that tag counts, otherwise any click.
class ZRN_TutorialClick : public ZRN_TutorialStep
{
public:
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    // 4 with the target highlighted; 9 while no attached node has the tag.
    int start(ZRN_TutorialLayerMain* layer, int waitState) override;
    bool needsLayer() const override { return true; }
    // A newly registered node: 4 when it is the attached target (now highlighted), else 9.
    virtual int bindNode(engine::Node* node, ZRN_TutorialLayerMain* layer);
    virtual bool check(int tag) const;
    virtual uint16_t getClickId() const { return m_nClickId; }
    virtual bool getCheck() const { return m_bCheck; }

private:
    uint16_t m_nClickId = 0;
    bool m_bCheck = false;
};

#endif
