#include "player/ZRN_TutorialLayerMain.h"

ZRN_TutorialLayerMain* ZRN_TutorialLayerMain::create()
{
    ZRN_TutorialLayerMain* layer = new ZRN_TutorialLayerMain();
    if (!layer->init())
    {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ZRN_TutorialLayerMain::ZRN_TutorialLayerMain()
    : m_pNodeBackground(nullptr)
    , m_pNodeDialogue(nullptr)
    , m_pNodeMask(nullptr)
{
}

ZRN_TutorialLayerMain::~ZRN_TutorialLayerMain()
{
    for (engine::Node* node : {m_pNodeBackground, m_pNodeDialogue, m_pNodeMask})
        if (node != nullptr)
            node->release();
}

bool ZRN_TutorialLayerMain::init()
{
    if (!engine::Layer::init())
        return false;
    engine::Node** nodes[] = {&m_pNodeBackground, &m_pNodeDialogue, &m_pNodeMask};
    for (int z = 0; z < 3; ++z)
    {
        engine::Node* node = engine::Node::create();
        node->retain();
        addChild(node, z);
        *nodes[z] = node;
    }
    return true;
}
