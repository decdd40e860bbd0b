#include "framework/functions/ZRN_FunctionItem.h"

ZRN_FunctionItem::ZRN_FunctionItem() : m_nFunctionType(0), m_nNeedLevel(0), m_bUseDisableImage(false) {}

ZRN_FunctionItem::~ZRN_FunctionItem() = default;

bool ZRN_FunctionItem::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return true;
    m_nFunctionType = static_cast<uint16_t>(element->UnsignedAttribute("type", 0));
    m_nNeedLevel = static_cast<uint16_t>(element->UnsignedAttribute("level", 0));
    queryStringAttribute(element, "name", m_strFunctionName);
    queryStringAttribute(element, "enable", m_strEnableFile);
    queryStringAttribute(element, "disable", m_strDisableFile);
    queryStringAttribute(element, "activateccbi", m_strActivateCcbi);
    queryStringAttribute(element, "openlable", m_strNameEnable);
    queryStringAttribute(element, "closelable", m_strNameDisable);
    if (element->Attribute("useDisableImage"))
        m_bUseDisableImage = element->BoolAttribute("useDisableImage", false);
    return true;
}
