#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class Label;
class Menu;
class MenuItemImage;
class Sprite;
} // namespace engine
class ZRN_FunctionItem;

// A banner of the challenge hall: the function's open picture, a grey copy while closed with
// "<n>级开启", a slightly smaller copy while pressed, and the controller's red dot. A click runs
// the owner's callback, then enters the function on the next frame; the arena first fetches
// its list (10801) under the loading overlay and enters when the list (10802) arrives.
//
// Layout "res/functions_node_banner_entrance.ccbi":
//   m_pNodeBanner, m_pNodeSize  nodes (the banner, its size)
//   m_pMenuRoot                 menu
//   m_pMenuBanner               image menu item, handler "onEnterClicked"
//   m_pNodeEnable               node with the label m_pLabelEnableLevel
//   m_pSpirteIcon               sprite, the red dot
class ZRN_FunctionBannerEntrance : public ZRN_FunctionWindow
{
public:
    using ClickCallback = std::function<void(ZRN_FunctionBannerEntrance*)>;
    static constexpr int kArenaType = 503;
    static constexpr int kLoadingSeconds = 15;

    static ZRN_FunctionBannerEntrance* create(ZRN_Function* function);
    // The size of a loaded banner, measured once; (-1, -1) when none could be loaded.
    static engine::Size getNodeSize();

    ~ZRN_FunctionBannerEntrance() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    engine::Node* getSizeNode() const { return m_pNodeSize.get(); }
    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void onEnterClicked(engine::Ref* sender);
    void setClickCallback(const ClickCallback& callback) { m_clickCallback = callback; }

    engine::MenuItemImage* getMenuBanner() const { return m_pMenuBanner.get(); }
    ZRN_FunctionItem* getFunctionItem() const { return m_pFunctionItem; }
    bool isWaitingForArenaList() const { return m_bWaitingArenaList; }

protected:
    ZRN_FunctionBannerEntrance();

    // Enters the function on the next frame, while the banner lives.
    void enterNextFrame();

    engine::RefPtr<engine::Node> m_pNodeBanner;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Menu> m_pMenuRoot;
    engine::RefPtr<engine::MenuItemImage> m_pMenuBanner;
    engine::RefPtr<engine::Node> m_pNodeEnable;
    engine::RefPtr<engine::Label> m_pLabelEnableLevel;
    engine::RefPtr<engine::Sprite> m_pSpirteIcon;
    ZRN_FunctionItem* m_pFunctionItem;
    ClickCallback m_clickCallback;
    bool m_bWaitingArenaList;
};
