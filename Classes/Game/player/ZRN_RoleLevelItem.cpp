#include "player/ZRN_RoleLevelItem.h"

bool ZRN_RoleLevelItem::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    m_nId = element->UnsignedAttribute("id", 0);
    m_nLevel = element->UnsignedAttribute("lv", 0);
    queryStringAttribute(element, "icon", m_szIcon);
    queryStringAttribute(element, "name", m_szName);
    queryStringAttribute(element, "des", m_szDesc);
    m_nFunctionId = element->IntAttribute("func_id", 0);
    m_nParam = element->UnsignedAttribute("func_prm", 0);
    m_nEnterType = element->UnsignedAttribute("enter_type", 0);
    m_nVipLevel = element->UnsignedAttribute("vip", 0);
    return true;
}
