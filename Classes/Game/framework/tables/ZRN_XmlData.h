#pragma once

#include <string>

#include <tinyxml2.h>

#include "base/Ref.h"
#include "framework/tables/ZRN_XmlRow.h"

// Base of the configuration records read straight from a parsed element. The owning table
// creates the record and keeps it only when readXmlData returns true.
class ZRN_XmlData : public engine::Ref
{
public:
    ~ZRN_XmlData() override;

    virtual bool readXmlData(const tinyxml2::XMLElement* element) = 0;

    // Copy an attribute's value into the text; false, leaving the text unchanged, when the
    // element is null or lacks the attribute. A reader passing one row for all its look-ups
    // finds attributes in document order at the first compare.
    static bool queryTextAttribute(const char* name, const ZRN_XmlRow& row, std::string& text);
    static bool queryStringAttribute(const ZRN_XmlRow& row, const char* name, std::string& text);
};
