/*
 * Sums attributes of one type, keeping percentages apart from flat values.
 */
#include "framework/tables/ZRN_AttributeAddtion.h"

#include <limits>

#include "framework/tables/ZRN_Attribute.h"

ZRN_AttributeAddtion::ZRN_AttributeAddtion(uint8_t type)
    : m_nType(type)
    , m_nValue(0)
    , m_fPercent(0.f)
{
}

ZRN_AttributeAddtion::~ZRN_AttributeAddtion() = default;

bool ZRN_AttributeAddtion::pushAttribute(const ZRN_Attribute* attribute)
{
    if (!attribute || attribute->getType() != m_nType)
        return false;
    if (attribute->getPercent())
    {
        // A value of 1250 adds 0.125, that is 12.5 %.
        m_fPercent += attribute->getValue() / 10000.f;
        return true;
    }
    const double sum = static_cast<double>(m_nValue) + attribute->getValue();
    constexpr double kMax = std::numeric_limits<uint32_t>::max();
    // Negative sums and NaN become 0. Clamping happens at each push, so order matters: 5, -10, 8
    // ends at 8.
    m_nValue = !(sum > 0.0) ? 0u : sum >= kMax ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(sum);
    return true;
}
