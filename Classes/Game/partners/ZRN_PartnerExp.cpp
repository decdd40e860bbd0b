#include "partners/ZRN_PartnerExp.h"

#include <cstdlib>
#include <string>

namespace
{
uint32_t toU32(const std::string& text)
{
    return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
}
} // namespace

ZRN_PartnerExp::ZRN_PartnerExp() : m_nLevel(0), m_nExp{}, m_nCoin{}
{
}

ZRN_PartnerExp::~ZRN_PartnerExp() = default;

bool ZRN_PartnerExp::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    m_nLevel = static_cast<uint16_t>(element->UnsignedAttribute("lv", 0));
    for (int star = 0; star < kStars; ++star)
    {
        m_nExp[star] = 0;
        m_nCoin[star] = 0;
        const std::string name = "cost" + std::to_string(star + 1);
        std::string value;
        if (!queryStringAttribute(element, name.c_str(), value))
            continue;
        const size_t comma = value.find(',');
        if (comma == std::string::npos || value.find(',', comma + 1) != std::string::npos)
            continue;
        m_nExp[star] = toU32(value.substr(0, comma));
        m_nCoin[star] = toU32(value.substr(comma + 1));
    }
    return true;
}

uint32_t ZRN_PartnerExp::getExpByStar(uint8_t star) const
{
    return star >= 1 && star <= kStars ? m_nExp[star - 1] : 0;
}

uint32_t ZRN_PartnerExp::getCostCoinByStar(uint8_t star) const
{
    return star >= 1 && star <= kStars ? m_nCoin[star - 1] : 0;
}
