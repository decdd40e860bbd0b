#pragma once

#include "base/Ref.h"

class ZRN_XmlNode;

// Base of the configuration records read from the converted tree. The owning table creates the
// record and keeps it only when readXmlNode returns true.
class ZRN_ClientData : public engine::Ref
{
public:
    ~ZRN_ClientData() override;

    virtual bool readXmlNode(const ZRN_XmlNode* node) = 0;
};
