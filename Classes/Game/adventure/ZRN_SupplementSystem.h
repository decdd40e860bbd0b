#pragma once

#include "base/Ref.h"
#include "framework/tables/ZRN_Singleton.h"

namespace engine
{
class Node;
}

// Opens the supplement popup when energy or stamina runs short, and the two places its boxes
// lead to: the recharge function and the item shop's page. No state. Main thread only.
class ZRN_SupplementSystem : public engine::Ref, public ZRN_Singleton<ZRN_SupplementSystem>
{
public:
    enum SupplementType
    {
        kSupplementEnergy = 1,
        kSupplementStamina = 2,
        kSupplementArena = 3,
    };
    static constexpr int kRechargeFunction = 304;
    static constexpr int kShopFunction = 202;
    static constexpr int kItemShopPage = 1;

    // Adds the supplement popup of the type to the node; false, with nothing added, when the
    // shop tables have no supplement of the type or the popup cannot be built.
    bool showSupplementWnd(engine::Node* parent, SupplementType type);
    // The recharge function.
    void goRechargeShop();
    // The shop window on its item page.
    void goItemShop();
};
