/*
 * Looks up one attribute through the row and copies its text out, so the caller's string does not
 * depend on the parsed document.
 */
#include "framework/tables/ZRN_XmlData.h"

ZRN_XmlData::~ZRN_XmlData() = default;

bool ZRN_XmlData::queryTextAttribute(const char* name, const ZRN_XmlRow& row, std::string& text)
{
    return queryStringAttribute(row, name, text);
}

bool ZRN_XmlData::queryStringAttribute(const ZRN_XmlRow& row, const char* name, std::string& text)
{
    const char* value = row.Attribute(name);
    if (!value)
        return false;
    text = value;
    return true;
}
