#include "adventure/ZRN_BuyTimesData.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

namespace
{
uint32_t unsignedAttribute(const ZRN_XmlNode* node, const char* name)
{
    const engine::RefString* text = node->queryAttributeByName(name);
    return text ? static_cast<uint32_t>(text->uintValue()) : 0;
}
} // namespace

ZRN_BuyTimesData::~ZRN_BuyTimesData() = default;

bool ZRN_BuyTimesData::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nTimes = unsignedAttribute(node, "times");
    m_nGold = unsignedAttribute(node, "gold");
    return true;
}
