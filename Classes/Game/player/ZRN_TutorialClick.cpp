/*
 * Points the player at one node found by its tag. start looks the node up at once, and bindNode
 * makes the same attempt for a node that is handed in later.
 */
#include "player/ZRN_TutorialClick.h"

#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_TutorialLayerMain.h"
#include "player/ZRN_TutorialSystem.h"
#include "scene/Node.h"

bool ZRN_TutorialClick::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!ZRN_TutorialStep::readXmlData(element))
        return false;
    m_nClickId = static_cast<uint16_t>(intAttribute(element, "clickid"));
    // Anything but a boolean reads as false.
    m_bCheck = element->BoolAttribute("check", false);
    return true;
}

int ZRN_TutorialClick::start(ZRN_TutorialLayerMain* layer, int)
{
    engine::Node* node = ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getNodeByTag(m_nClickId);
    // The mask places itself through the parent's coordinates, so a node without a parent counts
    // as not found yet.
    if (!node || !node->getParent())
        return TUTORIAL_WAIT_CLICK_NODE;
    layer->clickTutorial(node);
    return TUTORIAL_WAIT_CLICK;
}

int ZRN_TutorialClick::bindNode(engine::Node* node, ZRN_TutorialLayerMain* layer)
{
    if (!node || !node->getParent() || node->getTag() != m_nClickId || !layer)
        return TUTORIAL_WAIT_CLICK_NODE;
    layer->clickTutorial(node);
    return TUTORIAL_WAIT_CLICK;
}

bool ZRN_TutorialClick::check(int tag) const
{
    // With check set and click id 5, tag 7 is refused; without it both pass.
    return !m_bCheck || tag == m_nClickId;
}
