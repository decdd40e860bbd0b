#pragma once

#include <string>

#include "framework/app/CcbProperty.h"

// A control-button handler named in a layout.
class CcbControlSelector : public CcbProperty
{
public:
    static CcbControlSelector* create(const char* name);
    // The handler's declaration line: it takes the sender and the control event.
    std::string generalCode(const std::string& indent) const;
};
