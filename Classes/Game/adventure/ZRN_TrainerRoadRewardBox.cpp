#include "adventure/ZRN_TrainerRoadRewardBox.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

ZRN_TrainerRoadRewardBox::ZRN_TrainerRoadRewardBox() = default;

ZRN_TrainerRoadRewardBox::~ZRN_TrainerRoadRewardBox() = default;

bool ZRN_TrainerRoadRewardBox::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nId = static_cast<uint16_t>(node->queryAttributeByName("id")->uintValue());
    m_nOpenId = static_cast<uint16_t>(node->queryAttributeByName("openid")->uintValue());
    m_strName = node->queryAttributeByName("name")->getString();
    return true;
}
