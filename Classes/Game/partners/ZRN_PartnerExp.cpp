/*
 * Reads one level's cost row and answers its experience and coins by star, held in two arrays
 * indexed by star minus one.
 */
#include "partners/ZRN_PartnerExp.h"

#include <cstring>
#include <string>

#include "framework/tables/ZRN_XmlValue.h"

namespace
{
uint32_t toU32(const char* text)
{
    return static_cast<uint32_t>(ZRN_XmlValue::leadingUnsigned(text));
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
    const ZRN_XmlRow row(element);
    m_nLevel = static_cast<uint16_t>(row.UnsignedAttribute("lv", 0));
    static const char* const kNames[] = {"cost1", "cost2", "cost3", "cost4", "cost5", "cost6"};
    static_assert(sizeof kNames / sizeof kNames[0] == kStars, "one name per star");
    for (int star = 0; star < kStars; ++star)
    {
        // Zeroed first, so a missing or malformed cost reads as 0 and never keeps a value from an
        // earlier read.
        m_nExp[star] = 0;
        m_nCoin[star] = 0;
        const char* value = row.Attribute(kNames[star]);
        const char* comma = value ? std::strchr(value, ',') : nullptr;
        // "100,20" gives 100 and 20; "100" and "1,2,3" are skipped, leaving both at 0.
        if (!comma || std::strchr(comma + 1, ','))
            continue;
        // The first number is read up to the comma as it would be up to the part's end.
        m_nExp[star] = toU32(value);
        m_nCoin[star] = toU32(comma + 1);
    }
    return true;
}

uint32_t ZRN_PartnerExp::getExpByStar(uint8_t star) const
{
    // Star 1 reads slot 0. The lower bound also keeps star 0 from indexing before the array.
    return star >= 1 && star <= kStars ? m_nExp[star - 1] : 0;
}

uint32_t ZRN_PartnerExp::getCostCoinByStar(uint8_t star) const
{
    return star >= 1 && star <= kStars ? m_nCoin[star - 1] : 0;
}
