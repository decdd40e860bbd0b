#pragma once

#include <string>

#include "framework/app/CcbProperty.h"

// A menu-item handler named in a layout.
class CcbMenuSelector : public CcbProperty
{
public:
    static CcbMenuSelector* create(const char* name);
    // The handler's declaration line: it takes the sender.
    std::string generalCode(const std::string& indent) const;
};
