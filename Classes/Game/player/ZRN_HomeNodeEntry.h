#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

// The home button of the bottom bar.
class ZRN_HomeNodeEntry : public ZRN_FunctionEntrance
{
public:
    static ZRN_HomeNodeEntry* create(ZRN_Function* function);

    void onFinishedInitialize() override;

protected:
    ZRN_HomeNodeEntry() = default;
};
