#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"

class ZRN_FunctionShop;

namespace engine
{
class Label;
class MenuItem;
} // namespace engine

namespace NSShopType
{
enum ShopType
{
    kItemShop = 1,
    kBlackMarket = 2,
    kReputationShop = 3,
    kNone = 4,
};
}

// The shop window of the hub: the resource strip, three page buttons and the page area with
// one page at a time, each opening from its own player level.
//
// Layout "res/main_layer_shops.ccbi" (full-screen touch blocker):
//   m_pPageName                                          label
//   m_pMenuItemShop, m_pMenuGlodShop, m_pMenuBadgeShop   menu items of pages 1, 2, 3 (tags 1,
//                                                        2, 3), handler onPageClicked
//   m_pNodePageRoot                                      node that holds the page
//   a menu item                                          handler onCloseClicked
class ZRN_ShopLayerMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/main_layer_shops.ccbi";
    static constexpr int kHomeFunction = 101;

    ~ZRN_ShopLayerMain() override;

    // The window of the hub (null: no page can be built); null when it cannot be built.
    static ZRN_ShopLayerMain* create(ZRN_FunctionShop* hub);

    bool setFunctionInterface(ZRN_Function* function) override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    // Shows the page unless it shows already or the player's level has not opened it.
    void openShop(int page);
    void onPageClicked(engine::Ref* sender);
    // Back to the function the window was opened from, else home.
    void onCloseClicked(engine::Ref* sender);

    int getCurrentPage() const { return m_nPage; }
    uint16_t getReturnFunID() const { return m_nReturnFunction; }
    void setReturnFunID(uint16_t type) { m_nReturnFunction = type; }
    engine::Node* getPageRoot() const { return m_pNodePageRoot.get(); }

protected:
    ZRN_ShopLayerMain();

private:
    // The floating refusal of a page the player's level has not opened; false when it is open.
    static bool refuseLockedPage(int page);

    ZRN_FunctionShop* m_pHub = nullptr;
    int m_nPage = NSShopType::kNone;
    uint16_t m_nReturnFunction = 0;
    engine::RefPtr<engine::Label> m_pPageName;
    engine::RefPtr<engine::MenuItem> m_pMenuItemShop;
    engine::RefPtr<engine::MenuItem> m_pMenuGlodShop;
    engine::RefPtr<engine::MenuItem> m_pMenuBadgeShop;
    engine::RefPtr<engine::Node> m_pNodePageRoot;
};
