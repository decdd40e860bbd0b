/*
 * Loads one help rule from the attributes of its XML node; a null node leaves the record's earlier
 * values in place.
 */
#include "framework/functions/ZRN_RuleData.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

ZRN_RuleData::ZRN_RuleData() : m_nType(0), m_bRichText(false) {}

ZRN_RuleData::~ZRN_RuleData() = default;

bool ZRN_RuleData::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nType = node->intAttribute("functionType");
    m_bRichText = node->boolAttribute("richText");
    m_strContent = node->attributeText("content");
    return true;
}
