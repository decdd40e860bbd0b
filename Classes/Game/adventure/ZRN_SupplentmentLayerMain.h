#pragma once

#include <cstdint>

#include "adventure/ZRN_SupplementSystem.h"
#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

class ZRN_ShopGoodsTemplate;
class ZRN_SupplementItem;

namespace engine
{
class ControlButton;
class Label;
} // namespace engine

// The supplement popup: the player lacks energy or stamina and may use the supplements held
// (several at once through the count picker) or buy more in the item shop within the day's
// purchases. Its text names the resource and the supplement.
//
// Layout "res/supplement_layer_main.ccbi" (full-screen touch blocker):
//   m_pLabelContent                    label: what runs short and what helps
//   m_pLabelCount                      label: supplements held
//   m_pLabelTimes, m_pLabelGolds       labels: purchases left today, gold of one purchase
//   m_pBtnRight                        control button "使用", handler onUseOnce; enabled while
//                                      one is held
//   a control button                   handler onUseMore (buy)
//   a menu item                        handler onCloseClicked
//
// Messages: 10618 (item use reply) closes it on success; 10705 (purchase reply) redraws it.
class ZRN_SupplentmentLayerMain : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/supplement_layer_main.ccbi";
    static constexpr int kSupplementContainer = 38;
    static constexpr uint16_t kUseReply = 10618;
    static constexpr uint16_t kBuyReply = 10705;
    static constexpr int kWaitSeconds = 15;

    ~ZRN_SupplentmentLayerMain() override;

    static ZRN_SupplentmentLayerMain* create();

    // Keeps the supplement (not owned) and its type, and redraws.
    void setDetail(const ZRN_SupplementItem* item, ZRN_SupplementSystem::SupplementType type);

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onCloseClicked(engine::Ref* sender);
    // Uses what is held: one at once, several through the count picker; with none held, the
    // way to buy more.
    void onUseOnce(engine::Ref* sender, engine::ControlEvent event);
    // Buys more through the quantity picker of the item shop.
    void onUseMore(engine::Ref* sender, engine::ControlEvent event);

    // Sends the use of n held supplements (nothing for n below 1).
    void goUseItems(int n);
    // The purchase the quantity picker chose: gold goods through the gold gate.
    void goBuyItems(uint16_t shopId, ZRN_ShopGoodsTemplate* goods, uint8_t count);

    // How many one can use before the cap: -1 for a type without a cap, 0 when the cap is
    // reached (the refusal is shown).
    int usableBeforeCap() const;

    int getHeldCount() const { return m_nHeldCount; }
    uint64_t getHeldUid() const { return m_nHeldUid; }
    ZRN_SupplementSystem::SupplementType getType() const { return m_eType; }

protected:
    ZRN_SupplentmentLayerMain();

private:
    // The goods of the supplement in the item shop, or null.
    ZRN_ShopGoodsTemplate* shopGoods() const;
    // The box for goods with no purchases left today.
    static void showNoPurchasesLeft(const ZRN_ShopGoodsTemplate* goods);

    const ZRN_SupplementItem* m_pItem = nullptr;
    ZRN_SupplementSystem::SupplementType m_eType = ZRN_SupplementSystem::kSupplementEnergy;
    int m_nHeldCount = 0;
    uint64_t m_nHeldUid = 0;
    engine::RefPtr<engine::ControlButton> m_pBtnRight;
    engine::RefPtr<engine::Label> m_pLabelContent;
    engine::RefPtr<engine::Label> m_pLabelCount;
    engine::RefPtr<engine::Label> m_pLabelTimes;
    engine::RefPtr<engine::Label> m_pLabelGolds;
};
