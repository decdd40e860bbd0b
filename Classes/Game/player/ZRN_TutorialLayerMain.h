#ifndef ZRN_PLAYER_ZRN_TUTORIALLAYERMAIN_H
#define ZRN_PLAYER_ZRN_TUTORIALLAYERMAIN_H

#include "scene/Layer.h"

// The guide's layer over the running scene: a background node, a dialogue node and a mask
// node, at local z-orders 0, 1 and 2.
class ZRN_TutorialLayerMain : public engine::Layer
{
public:
    static ZRN_TutorialLayerMain* create();
    bool init() override;

    engine::Node* getBackgroundNode() const { return m_pNodeBackground; }
    engine::Node* getDialogueNode() const { return m_pNodeDialogue; }
    engine::Node* getMaskNode() const { return m_pNodeMask; }

protected:
    ZRN_TutorialLayerMain();
    ~ZRN_TutorialLayerMain() override;

private:
    engine::Node* m_pNodeBackground;
    engine::Node* m_pNodeDialogue;
    engine::Node* m_pNodeMask;
};

#endif
