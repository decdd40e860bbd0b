/*
 * Fills one record from an XML row; a null row leaves the fields as they were.
 */
#include "items/ZRN_CollectionInfo.h"

#include <tinyxml2.h>

#include "framework/tables/ZRN_XmlRow.h"

void ZRN_CollectionInfo::readXmlData(const tinyxml2::XMLElement* row)
{
    if (!row)
        return;
    const ZRN_XmlRow fields(row);
    // Both ids are cut to 16 bits: 65537 would become 1.
    m_nWayId = static_cast<uint16_t>(fields.UnsignedAttribute("id"));
    m_nFunctionId = static_cast<uint16_t>(fields.UnsignedAttribute("func_id"));
    m_sName = fields.TextAttribute("name");
    m_sDes = fields.TextAttribute("des");
    m_nDungeonId = fields.UnsignedAttribute("chapter_id");
}
