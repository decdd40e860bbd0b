/*
 * Copies one XML row into plain fields, keeping the constructor's values when there is no element.
 */
#include "framework/functions/ZRN_FunctionItem.h"

ZRN_FunctionItem::ZRN_FunctionItem() : m_nFunctionType(0), m_nNeedLevel(0), m_bUseDisableImage(false) {}

ZRN_FunctionItem::~ZRN_FunctionItem() = default;

bool ZRN_FunctionItem::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return true;
    const ZRN_XmlRow row(element);
    // The cast keeps the low 16 bits, so a type of 65537 would be stored as 1.
    m_nFunctionType = static_cast<uint16_t>(row.UnsignedAttribute("type", 0));
    m_nNeedLevel = static_cast<uint16_t>(row.UnsignedAttribute("level", 0));
    queryStringAttribute(row, "name", m_strFunctionName);
    queryStringAttribute(row, "enable", m_strEnableFile);
    queryStringAttribute(row, "disable", m_strDisableFile);
    queryStringAttribute(row, "activateccbi", m_strActivateCcbi);
    queryStringAttribute(row, "openlable", m_strNameEnable);
    queryStringAttribute(row, "closelable", m_strNameDisable);
    // The flag is touched only when the attribute exists; without it the constructor's false
    // stands.
    if (row.Attribute("useDisableImage"))
        m_bUseDisableImage = row.BoolAttribute("useDisableImage", false);
    return true;
}
