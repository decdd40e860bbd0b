#include "player/ZRN_RoleLevelItem.h"

bool ZRN_RoleLevelItem::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nId = row.UnsignedAttribute("id", 0);
    m_nLevel = row.UnsignedAttribute("lv", 0);
    queryStringAttribute(row, "icon", m_szIcon);
    queryStringAttribute(row, "name", m_szName);
    queryStringAttribute(row, "des", m_szDesc);
    m_nFunctionId = row.IntAttribute("func_id", 0);
    m_nParam = row.UnsignedAttribute("func_prm", 0);
    m_nEnterType = row.UnsignedAttribute("enter_type", 0);
    m_nVipLevel = row.UnsignedAttribute("vip", 0);
    return true;
}
