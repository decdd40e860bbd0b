/*
 * Builds a story line from an XML element's attributes, returning null if there is no element.
 */
#include "player/ZRN_Plot.h"

ZRN_Plot* ZRN_Plot::create(const tinyxml2::XMLElement* element)
{
    ZRN_Plot* plot = new ZRN_Plot();
    if (!plot->readXmlData(element))
    {
        // Not yet autoreleased, so it must be deleted directly.
        delete plot;
        return nullptr;
    }
    plot->autorelease();
    return plot;
}

ZRN_Plot::ZRN_Plot()
    : m_nHeadPos(0)
{
}

ZRN_Plot::~ZRN_Plot() = default;

bool ZRN_Plot::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    queryStringAttribute(row, "headIcon", m_strHeadIcon);
    // A missing position becomes 0, which means no head.
    m_nHeadPos = row.IntAttribute("headPos", 0);
    queryStringAttribute(row, "sound", m_strSound);
    queryStringAttribute(row, "text", m_strText);
    return true;
}
