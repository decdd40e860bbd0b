#pragma once

#include "player/ZRN_NodeHoverEntry.h"

// The open-server fund's own hanging icon (function 311): the hanging icon's level gate and a
// click entering the function, nothing more; it registers no message. No screen binds it.
class ZRN_KaifujijinEntry : public ZRN_NodeHoverEntry
{
public:
    // Null unless the function is the fund's controller.
    static ZRN_KaifujijinEntry* create(ZRN_Function* function);
    ~ZRN_KaifujijinEntry() override;

    bool setFunctionInterface(ZRN_Function* function) override;

private:
    ZRN_KaifujijinEntry() = default;
};
