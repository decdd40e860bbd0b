/*
 * Reads the attributes of one XML element by name and converts them to the type the caller asks
 * for. Each typed getter goes through number, which finds the attribute with FindAttribute and
 * hands its text to a ZRN_XmlValue converter. The look-ups share the cursor m_pNext, which moves
 * on every hit even though the methods are const, so one row must not be read from two threads at
 * once. The row owns neither the element nor its attributes, and the XML document must outlive it.
 */
#include "framework/tables/ZRN_XmlRow.h"

#include "framework/tables/ZRN_XmlValue.h"

namespace
{
// Names are short: compared in place rather than through a library call.
bool sameName(const char* a, const char* b)
{
    // Stops at the first difference or at the end of a, so the final compare is true only when
    // both names end together: "id" against "idx" compares the terminator with 'x' and fails.
    while (*a && *a == *b)
    {
        ++a;
        ++b;
    }
    return *a == *b;
}
} // namespace

ZRN_XmlRow::ZRN_XmlRow(const tinyxml2::XMLElement* element)
    : m_pElement(element)
    , m_pNext(nullptr)
{
}

const tinyxml2::XMLAttribute* ZRN_XmlRow::FindAttribute(const char* name) const
{
    if (!m_pElement || !name)
        return nullptr;
    const tinyxml2::XMLAttribute* first = m_pElement->FirstAttribute();
    // A hit on the last attribute leaves the cursor null, which makes the next search start from
    // the first attribute again.
    const tinyxml2::XMLAttribute* start = m_pNext ? m_pNext : first;
    // From the cursor to the end, then from the first attribute up to the cursor.
    for (int pass = 0; pass < 2; ++pass)
    {
        const tinyxml2::XMLAttribute* stop = pass == 0 ? nullptr : start;
        // With attributes a, b, c and the cursor on c, a search for a tries c in pass 0 and a in
        // pass 1, then leaves the cursor on b.
        for (const tinyxml2::XMLAttribute* a = pass == 0 ? start : first; a != stop; a = a->Next())
        {
            if (sameName(a->Name(), name))
            {
                m_pNext = a->Next();
                return a;
            }
        }
        // A search that began at the first attribute has already seen them all, so a second pass
        // has nothing to add.
        if (start == first)
            break;
    }
    return nullptr;
}

const char* ZRN_XmlRow::Attribute(const char* name) const
{
    const tinyxml2::XMLAttribute* attribute = FindAttribute(name);
    return attribute ? attribute->Value() : nullptr;
}

std::string ZRN_XmlRow::TextAttribute(const char* name) const
{
    const char* value = Attribute(name);
    return value ? value : "";
}

template <class T>
T ZRN_XmlRow::number(const char* name, T defaultValue, bool (*convert)(const char*, T*)) const
{
    // The converter's result can be ignored: it leaves value untouched on failure, so the default
    // survives both a missing attribute and a text without a number.
    T value = defaultValue;
    if (const tinyxml2::XMLAttribute* attribute = FindAttribute(name))
        convert(attribute->Value(), &value);
    return value;
}

int ZRN_XmlRow::IntAttribute(const char* name, int defaultValue) const
{
    return number(name, defaultValue, &ZRN_XmlValue::toInt);
}

unsigned ZRN_XmlRow::UnsignedAttribute(const char* name, unsigned defaultValue) const
{
    return number(name, defaultValue, &ZRN_XmlValue::toUnsigned);
}

int64_t ZRN_XmlRow::Int64Attribute(const char* name, int64_t defaultValue) const
{
    return number(name, defaultValue, &ZRN_XmlValue::toInt64);
}

uint64_t ZRN_XmlRow::Unsigned64Attribute(const char* name, uint64_t defaultValue) const
{
    return number(name, defaultValue, &ZRN_XmlValue::toUnsigned64);
}

bool ZRN_XmlRow::BoolAttribute(const char* name, bool defaultValue) const
{
    return number(name, defaultValue, &ZRN_XmlValue::toBool);
}

float ZRN_XmlRow::FloatAttribute(const char* name, float defaultValue) const
{
    return number(name, defaultValue, &ZRN_XmlValue::toFloat);
}

double ZRN_XmlRow::DoubleAttribute(const char* name, double defaultValue) const
{
    return number(name, defaultValue, &ZRN_XmlValue::toDouble);
}
