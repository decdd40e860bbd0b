/*
 * Copies one inspire option of the world boss from its XML element into typed fields; a null
 * element is refused and leaves them unchanged.
 */
#include "arena/ZRN_WolldBossCfg.h"

#include <tinyxml2.h>

#include "framework/tables/ZRN_XmlRow.h"

ZRN_WolldBossCfg::ZRN_WolldBossCfg() = default;

ZRN_WolldBossCfg::~ZRN_WolldBossCfg() = default;

bool ZRN_WolldBossCfg::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    // The id keeps 16 bits and both types 8, while cost and award stay uncut.
    m_nId = static_cast<uint16_t>(row.UnsignedAttribute("id"));
    queryStringAttribute(row, "description", m_strDescription);
    m_nCostType = static_cast<uint8_t>(row.UnsignedAttribute("cost_type"));
    m_nCost = row.UnsignedAttribute("cost");
    m_nAwardType = static_cast<uint8_t>(row.UnsignedAttribute("award_type"));
    m_nAward = row.UnsignedAttribute("award");
    return true;
}
