#pragma once

#include "framework/tables/ZRN_ClientData.h"

// A configuration record found by an integer key.
class ZRN_QueryableData : public ZRN_ClientData
{
public:
    ~ZRN_QueryableData() override;

    virtual int getKey() const = 0;
};
