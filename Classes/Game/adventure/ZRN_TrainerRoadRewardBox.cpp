/*
 * Fills a reward box from its XML element.
 */
#include "adventure/ZRN_TrainerRoadRewardBox.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

ZRN_TrainerRoadRewardBox::ZRN_TrainerRoadRewardBox() = default;

ZRN_TrainerRoadRewardBox::~ZRN_TrainerRoadRewardBox() = default;

bool ZRN_TrainerRoadRewardBox::readXmlNode(const ZRN_XmlNode* node)
{
    // A null element leaves the fields unchanged.
    if (!node)
        return false;
    // Both ids are cut to 16 bits, so table values must not exceed 65535; 65537 would become 1.
    m_nId = static_cast<uint16_t>(node->uintAttribute("id"));
    m_nOpenId = static_cast<uint16_t>(node->uintAttribute("openid"));
    m_strName = node->attributeText("name");
    return true;
}
