#include "items/ZRN_CollectionInfo.h"

#include <tinyxml2.h>

#include "framework/tables/ZRN_XmlRow.h"

namespace
{
std::string textOf(const tinyxml2::XMLElement* row, const char* name)
{
    const char* text = row->Attribute(name);
    return text ? text : "";
}
} // namespace

void ZRN_CollectionInfo::readXmlData(const tinyxml2::XMLElement* row)
{
    if (!row)
        return;
    m_nWayId = static_cast<uint16_t>(ZRN_XmlRow(row).UnsignedAttribute("id"));
    m_nFunctionId = static_cast<uint16_t>(ZRN_XmlRow(row).UnsignedAttribute("func_id"));
    m_sName = textOf(row, "name");
    m_sDes = textOf(row, "des");
    m_nDungeonId = ZRN_XmlRow(row).UnsignedAttribute("chapter_id");
}
