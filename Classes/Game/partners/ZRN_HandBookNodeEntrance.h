#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

// The handbook's entrance on the home screen: the plain function entrance.
class ZRN_HandBookNodeEntrance : public ZRN_FunctionEntrance
{
public:
    static ZRN_HandBookNodeEntrance* create(ZRN_Function* function);

protected:
    ZRN_HandBookNodeEntrance() = default;
};
