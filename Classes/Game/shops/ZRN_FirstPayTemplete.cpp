/*
 * Copies a reward's three numbers from its XML node; a null node leaves them unchanged and returns
 * false.
 */
#include "shops/ZRN_FirstPayTemplete.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

bool ZRN_FirstPayTemplete::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nId = node->uintAttribute("id");
    m_nNum = node->intAttribute("num");
    m_nType = node->intAttribute("rewardtype");
    return true;
}
