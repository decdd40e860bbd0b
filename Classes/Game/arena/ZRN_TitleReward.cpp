/*
 * Reads one title's rewards from its XML node, one reward record per "values" child, and joins
 * their texts for display.
 */
#include "arena/ZRN_TitleReward.h"

#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_XmlNode.h"

ZRN_TitleReward::ZRN_TitleReward() = default;

ZRN_TitleReward::~ZRN_TitleReward() = default;

bool ZRN_TitleReward::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nTitle = static_cast<uint8_t>(node->uintAttribute("Id"));
    // Reading the same object again replaces its rewards instead of adding to them.
    m_vRewards.clear();
    ZRN_XmlNode::visitNodesByPath(node->getChilden(), "values", [this](ZRN_XmlNode* value) {
        // Type is cut to 8 bits and value to 16; the number is passed on uncut.
        m_vRewards.pushBack(ZRN_RewardData::create(static_cast<uint8_t>(value->uintAttribute("type")),
                                                   static_cast<uint16_t>(value->uintAttribute("value")),
                                                   value->uintAttribute("number")));
    });
    return true;
}

void ZRN_TitleReward::getRewardString(std::string& out) const
{
    for (const ZRN_RewardData* reward : m_vRewards)
        out += reward->getText() + " ";
}
