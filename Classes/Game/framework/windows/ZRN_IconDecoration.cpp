/*
 * Reads one row of icon styling from XML and hands out its frame names, star and colour. Plain
 * attributes go straight into the members, while the colour text passes through readColor, which
 * relies on NSGameHelper::splitEx and writes its result only when all of the text fits.
 */
#include "framework/windows/ZRN_IconDecoration.h"

#include "framework/windows/NSGameHelper.h"

#include <cstdlib>
#include <vector>

ZRN_IconDecoration::ZRN_IconDecoration()
    : m_nStar(0)
    , m_color(255, 255, 255)
{
}

ZRN_IconDecoration::~ZRN_IconDecoration() = default;

bool ZRN_IconDecoration::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    // Keeps the low byte only, so 261 is stored as 5.
    m_nStar = static_cast<uint8_t>(row.UnsignedAttribute("star", 0) & 0xFFu);
    queryStringAttribute(row, "PartnerIconFrame", m_strPartnerIconFrame);
    queryStringAttribute(row, "ItemIconFrame", m_strItemIconFrame);
    queryStringAttribute(row, "itemTipBar", m_strItemTipBar);
    queryStringAttribute(row, "frameback", m_strFrameBack);
    // The result is ignored on purpose of the default: a missing or malformed colour leaves the
    // constructor's white, or the colour of an earlier read.
    readColor(row.Attribute("color"), m_color);
    return true;
}

const std::string& ZRN_IconDecoration::getRankFrame(uint8_t) const
{
    return m_szRankFrames[0];
}

const std::string& ZRN_IconDecoration::getRankFrameByShape(uint8_t shape) const
{
    // Shapes count from 1 and the array from 0: shape 3 reads index 2, while 0 or 4 falls back to
    // index 0.
    return (shape >= 1 && shape <= 3) ? m_szRankFrames[shape - 1] : m_szRankFrames[0];
}

bool ZRN_IconDecoration::readColor(const char* text, engine::Color3B& color)
{
    if (!text)
        return false;
    std::vector<std::string> parts;
    NSGameHelper::splitEx(text, ",", parts);
    // splitEx drops an empty last piece but keeps empty ones before it, so "255,128," has two
    // parts and is refused, while "255,,0" has three and its middle channel reads 0.
    if (parts.size() != 3)
        return false;
    uint8_t channels[3];
    for (std::size_t i = 0; i < 3; ++i)
        channels[i] = static_cast<uint8_t>(std::strtoul(parts[i].c_str(), nullptr, 10) & 0xFFu);
    color = engine::Color3B(channels[0], channels[1], channels[2]);
    return true;
}
