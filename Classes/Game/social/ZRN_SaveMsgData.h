#pragma once

#include "framework/tables/ZRN_ClientData.h"

namespace tinyxml2
{
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

// A record that a local message cache file stores: read back with readXmlNode, written as one
// child element of the file's root with saveEmail.
class ZRN_SaveMsgData : public ZRN_ClientData
{
public:
    ~ZRN_SaveMsgData() override;

    // Appends the record as one element to the parent.
    virtual void saveEmail(tinyxml2::XMLDocument* document, tinyxml2::XMLElement* parent) const = 0;
};
