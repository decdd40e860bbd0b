/*
 * Reads fighting properties from XML and turns them into names, icons, power and display text. The
 * names and icons sit in static tables shared by all attributes and indexed by type, so load has
 * to run before lookups give anything but empty strings. Each attribute keeps only its type, value
 * and percent flag. Power and display text depend on type and value alone; the percent flag does
 * not affect them.
 */
#include "framework/tables/ZRN_Attribute.h"

#include <cstdio>
#include <limits>

#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlNode.h"
#include "framework/tables/ZRN_XmlRow.h"

std::string ZRN_Attribute::m_szAttributeName[kTypeCount];
std::string ZRN_Attribute::m_szAttributeIcon[kTypeCount];

namespace
{
// Formats in two passes, first for the length and then for the text, so no fixed buffer can cut a
// long number. A failed or empty result gives an empty string.
std::string format(const char* pattern, double value)
{
    const int size = std::snprintf(nullptr, 0, pattern, value);
    if (size <= 0)
        return std::string();
    std::string text(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern, value);
    text.resize(static_cast<size_t>(size));
    return text;
}
} // namespace

ZRN_Attribute::ZRN_Attribute()
    : ZRN_Attribute(0, 0.f, false)
{
}

ZRN_Attribute::ZRN_Attribute(uint8_t type, float value, bool percent)
    : m_nType(type)
    , m_nValue(value)
    , m_bPercent(percent)
{
}

ZRN_Attribute::~ZRN_Attribute() = default;

void ZRN_Attribute::load()
{
    for (int type = 0; type < kTypeCount; ++type)
    {
        m_szAttributeName[type].clear();
        m_szAttributeIcon[type].clear();
    }
    ZRN_XmlFile* file = ZRN_XmlFile::create("config/card_property.xml");
    if (!file)
        return;
    const engine::RefPtr<engine::RefArray> nodes = engine::RefArray::create();
    file->queryNodesByName("Atrributes|Attribute", nodes.get());
    for (engine::Ref* object : *nodes)
    {
        const auto* node = static_cast<const ZRN_XmlNode*>(object);
        const int type = node->intAttribute("Type");
        // The type comes from the file and indexes both arrays, so it is checked before use.
        if (type < 0 || type >= kTypeCount)
            continue;
        m_szAttributeName[type] = node->attributeText("Name");
        m_szAttributeIcon[type] = node->attributeText("Icon");
    }
}

bool ZRN_Attribute::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nType = static_cast<uint8_t>(node->intAttribute("Type"));
    m_nValue = node->floatAttribute("Value");
    m_bPercent = node->boolAttribute("percent");
    return true;
}

bool ZRN_Attribute::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nType = static_cast<uint8_t>(row.IntAttribute("Type"));
    m_nValue = static_cast<float>(row.IntAttribute("Value"));
    m_bPercent = row.IntAttribute("percent") != 0;
    return true;
}

// Any uint8_t is a valid argument: 24 reads its own entry, 25 falls back to entry 1. The table
// must have kTypeCount entries.
const std::string& ZRN_Attribute::tableEntry(const std::string* table, uint8_t type)
{
    return table[type < kTypeCount ? type : 1];
}

const std::string& ZRN_Attribute::getAttributeName(uint8_t type)
{
    return tableEntry(m_szAttributeName, type);
}

const std::string& ZRN_Attribute::getIconByType(uint8_t type)
{
    return tableEntry(m_szAttributeIcon, type);
}

// Weighs the value by type and cuts the fraction: type 1 with 100 gives 58.06, returned as 58.
int ZRN_Attribute::getPower(uint8_t type, float value)
{
    double weight = 0.0;
    switch (type)
    {
    case 1:
        weight = 0.58064516;
        break;
    case 2:
        weight = 0.18;
        break;
    case 4:
    case 6:
        weight = 1.0;
        break;
    case 7:
    case 8:
    case 9:
    case 10:
        weight = 0.6;
        break;
    default:
        return 0;
    }
    // Clamped so that a corrupt value cannot overflow the integer.
    const double power = static_cast<double>(value) * weight;
    // Written as a negated comparison so that NaN, which fails every ordering test, also lands
    // here and becomes 0; other values here become the lowest int.
    if (!(power > std::numeric_limits<int>::min()))
        return power != power ? 0 : std::numeric_limits<int>::min();
    // Converting a double beyond the int range is undefined, so type 4 with 3000000000 returns
    // 2147483647.
    if (power >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(power);
}

std::string ZRN_Attribute::getValueString(uint8_t type, float value)
{
    switch (type)
    {
    case 13:
    case 14:
    case 20:
    case 21:
        // The value 1250 becomes 12.5 and prints as "12.50%"; the doubled percent sign prints one.
        return format("%.2f%%", value / 100.0);
    default:
        // A precision of zero drops the decimals by rounding: 12.6 prints as "13".
        return format("%.f", value);
    }
}

std::string ZRN_Attribute::getPropertyString() const
{
    return getName() + ":" + getValueString();
}
