#include "shops/ZRN_FirstPayTemplete.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

bool ZRN_FirstPayTemplete::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nId = node->queryAttributeByName("id")->uintValue();
    m_nNum = node->queryAttributeByName("num")->intValue();
    m_nType = node->queryAttributeByName("rewardtype")->intValue();
    return true;
}
