#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

class ZRN_OneTimeGift;

// What the two one-time gifts' home-screen icons share: they bind only while the function is
// open for the player and the gift is not claimed, and show, with their red dot while the
// gift can be claimed, only while it is pending or claimable.
class ZRN_OneTimeGiftEntrance : public ZRN_FunctionEntrance
{
public:
    // False for a null or shut gift, or a claimed one.
    bool setFunctionInterface(ZRN_Function* function) override;
    void onResetWnd() override;

protected:
    ZRN_OneTimeGiftEntrance() = default;

    // The bound gift, or null.
    ZRN_OneTimeGift* gift() const;
};
