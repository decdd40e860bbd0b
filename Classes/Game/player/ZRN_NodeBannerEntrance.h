#pragma once

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/functions/ZRN_FunctionEntranceBase.h"

namespace engine
{
class Menu;
class MenuItemImage;
} // namespace engine

// A station banner: the function's open picture, clickable, or its closed picture, disabled;
// an active mark with the timeline "Default Timeline". A click enters the function on the
// next frame, if it is still open then.
//
// Layout "res/station_node_unit.ccbi":
//   m_pNodeSize        node, the banner's size
//   m_pNodeMenu        menu
//   m_pMenuItemImage   image menu item, handler "onEnterClicked"
//   m_pNodeActivate    node, the active mark
class ZRN_NodeBannerEntrance : public ZRN_FunctionEntranceBase
{
public:
    static ZRN_NodeBannerEntrance* create(ZRN_Function* function);
    // The size of a loaded banner, measured once; (-1, -1) when none could be loaded.
    static engine::Size getNodeSize();

    ~ZRN_NodeBannerEntrance() override;

    engine::Node* getSizeNode() const { return m_pNodeSize.get(); }
    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;

    void onEnterClicked(engine::Ref* sender);
    void activate(bool active);
    // The open picture, clickable, or the closed one, disabled.
    void enable() override;
    void disable() override;
    // Enters the function, replacing the function window, while the banner is enabled.
    void goFunction();

    bool isEnabled() const { return m_bEnabled; }
    engine::MenuItemImage* getMenuItem() const { return m_pMenuItemImage.get(); }

protected:
    ZRN_NodeBannerEntrance();

    // The item's three pictures from the row's file; an enabled or disabled item.
    void showState(const std::string& frame, bool enabled);

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Menu> m_pNodeMenu;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemImage;
    engine::RefPtr<engine::Node> m_pNodeActivate;
    bool m_bEnabled;
};
