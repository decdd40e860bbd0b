#pragma once

#include "arena/ZRN_NodeSelectControl.h"

// The coin choice's toggle: layout "res/obj_select_coin.ccbi".
class ZRN_NodeSelectCoin : public ZRN_NodeSelectControl
{
public:
    static constexpr const char* kCoinLayout = "res/obj_select_coin.ccbi";
    static ZRN_NodeSelectCoin* create();
    ZRN_NodeSelectCoin();
};
