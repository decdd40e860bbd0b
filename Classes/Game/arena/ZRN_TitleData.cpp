/*
 * Fills one arena title from the attributes of its XML node; a null node is refused and changes
 * nothing.
 */
#include "arena/ZRN_TitleData.h"

#include "framework/tables/ZRN_XmlNode.h"

ZRN_TitleData::ZRN_TitleData() = default;

ZRN_TitleData::~ZRN_TitleData() = default;

bool ZRN_TitleData::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    // The casts keep only the low bits: a titleId of 257 would be stored as 1.
    m_nID = static_cast<uint8_t>(node->uintAttribute("titleId"));
    m_nNeedLevel = static_cast<uint16_t>(node->uintAttribute("level_need"));
    m_nNeedRank = static_cast<uint16_t>(node->uintAttribute("rank_need"));
    m_strMaleFace = node->attributeText("mface");
    m_strMaleCard = node->attributeText("mcard");
    m_strFemaleFace = node->attributeText("fface");
    m_strFemaleCard = node->attributeText("fcard");
    return true;
}
