/*
 * Takes an item's id and experience from one XML node; the id is narrowed to 16 bits, the
 * experience is not.
 */
#include "items/ZRN_ExpCardData.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

ZRN_ExpCardData::ZRN_ExpCardData()
    : m_nTid(0)
    , m_nExp(0)
{
}

ZRN_ExpCardData::~ZRN_ExpCardData() = default;

bool ZRN_ExpCardData::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nTid = static_cast<uint16_t>(node->uintAttribute("id"));
    m_nExp = node->uintAttribute("exp_add");
    return true;
}
