#pragma once

#include <cstdint>
#include <string>

#include <tinyxml2.h>

// The attributes of one parsed element, read by name for a table's record with the results of
// the element's own tinyxml2 calls of the same names. A look-up starts after the attribute the
// last one found, so a reader asking in document order finds each at the first compare, and
// numbers are converted by ZRN_XmlValue. A null element has no attributes.
class ZRN_XmlRow
{
public:
    // Implicit, so a helper taking a row also takes an element.
    ZRN_XmlRow(const tinyxml2::XMLElement* element);

    const tinyxml2::XMLElement* element() const { return m_pElement; }

    const tinyxml2::XMLAttribute* FindAttribute(const char* name) const;
    // The value; null when there is none.
    const char* Attribute(const char* name) const;
    // The value, or an empty text when there is none.
    std::string TextAttribute(const char* name) const;
    // The value converted, or the default when the attribute is missing or holds no number.
    int IntAttribute(const char* name, int defaultValue = 0) const;
    unsigned UnsignedAttribute(const char* name, unsigned defaultValue = 0) const;
    int64_t Int64Attribute(const char* name, int64_t defaultValue = 0) const;
    uint64_t Unsigned64Attribute(const char* name, uint64_t defaultValue = 0) const;
    bool BoolAttribute(const char* name, bool defaultValue = false) const;
    float FloatAttribute(const char* name, float defaultValue = 0) const;
    double DoubleAttribute(const char* name, double defaultValue = 0) const;

private:
    template <class T>
    T number(const char* name, T defaultValue, bool (*convert)(const char*, T*)) const;

    const tinyxml2::XMLElement* m_pElement;
    // The attribute after the last one found; null to start from the first.
    mutable const tinyxml2::XMLAttribute* m_pNext;
};
