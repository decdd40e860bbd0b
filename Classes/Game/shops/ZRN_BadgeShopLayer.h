#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "shops/ZRN_ShopProcess.h"

class ZRN_BadgeShopData;
class ZRN_FunctionBadgeShop;
class ZRN_GoodsBoughtData;
class ZRN_ShopInfoData;
class ZRN_VipConfig;

namespace engine
{
class Label;
class ScrollView;
} // namespace engine

// Page 3 of the shop window: the reputation shop's server-made list in a grid of two columns
// filled from the top, the time to the next automatic refresh, the refreshes left against the
// VIP limit, the player's reputation and refresh items, and the refresh button, which spends a
// refresh item or, without one, gold behind a confirmation. Each slot is bought once.
//
// Layout "res/shop_layer_refresh.ccbi": m_pNodeContainer (node that receives the scroll view),
// labels m_pRefreshTime, m_pFreshCount, m_pCredit, m_pShuaXinCount, m_pLabelCost; control
// handler onQuickFreeClick.
// Messages: 10705, 10721 and 10730 of this shop redraw the page and tell their result. Every
// message lifts the loading overlay.
class ZRN_BadgeShopLayer : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/shop_layer_refresh.ccbi";
    static constexpr int kWaitSeconds = 15;
    static constexpr const char* kNoRefreshLeft = "刷新次数不足";

    ~ZRN_BadgeShopLayer() override;

    // The page of the controller; null when it cannot be built.
    static ZRN_BadgeShopLayer* create(ZRN_FunctionBadgeShop* controller);

    bool setFunctionInterface(ZRN_Function* function) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    // The dirty check, then the count-down to the next automatic refresh.
    void check(float dt) override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // A cell's buy: the loading overlay and the purchase of the slot; nothing for a slot
    // without goods.
    virtual void BuyGoods(ZRN_GoodsBoughtData* slot);
    // The refresh button: a refresh item is spent at once, else gold through the refresh gate.
    void onQuickFreeClick(engine::Ref* sender, engine::ControlEvent event);

    // The texts of a refresh and a purchase result; "" for a code without one.
    static const char* refreshText(uint8_t code);
    static const char* purchaseText(uint8_t code);
    // The entry of the code in a text table; "" beyond it.
    template <std::size_t N> static const char* textOf(const char* const (&texts)[N], uint8_t code)
    {
        return code < N ? texts[code] : "";
    }

    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }

protected:
    // What differs between the two server-made shops' pages.
    struct Settings
    {
        const char* layout;
        uint16_t shopId;
        // The refresh gate's type when no refresh item is owned.
        int rechargeType;
        // The text of a refresh result ("" for none).
        const char* (*refreshText)(uint8_t);
    };

    ZRN_BadgeShopLayer();
    ZRN_BadgeShopLayer(const Settings& settings, std::initializer_list<uint16_t> messages);

    // The record the page draws from; null without a controller.
    virtual ZRN_BadgeShopData* shopData() const;
    // The refreshes a day the VIP row allows in this shop.
    virtual int refreshLimit(const ZRN_VipConfig& row) const;
    // The refresh request of this shop.
    virtual void sendRefresh();
    // 10705 (after the overlay was lifted).
    virtual void onPurchaseReply(ZRN_MsgBuffer& body);

    ZRN_ShopInfoData* shopInfo() const;
    const Settings& settings() const { return m_settings; }

    // Keeps the function when it is a C; false (and nothing kept) for any other.
    template <class C> bool bindController(ZRN_Function* function, C*& slot)
    {
        auto* typed = dynamic_cast<C*>(function);
        if (!typed)
            return false;
        ZRN_FunctionWindow::setFunctionInterface(function);
        slot = typed;
        return true;
    }
    // The kept controller while it is the live one: the page may outlive it at logout.
    template <class C> static C* liveController(C* kept)
    {
        return kept && kept == C::getInstance() ? kept : nullptr;
    }

private:
    // The controller while it lives; null after logout destroyed it.
    ZRN_FunctionBadgeShop* controller() const;
    void onRefreshReply(ZRN_MsgBuffer& body);

    Settings m_settings;
    ZRN_FunctionBadgeShop* m_pController = nullptr;
    std::shared_ptr<ZRN_ShopProcess> m_pProcess;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Label> m_pRefreshTime;
    engine::RefPtr<engine::Label> m_pFreshCount;
    engine::RefPtr<engine::Label> m_pCredit;
    engine::RefPtr<engine::Label> m_pShuaXinCount;
    engine::RefPtr<engine::Label> m_pLabelCost;
};
