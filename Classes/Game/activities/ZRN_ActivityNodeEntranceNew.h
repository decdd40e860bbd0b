#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Menu;
class MenuItemImage;
class Sprite;
} // namespace engine
class ZRN_ActivityBasic;

// One banner of the activity centre's strip: the activity's icon and name, the selected
// frame and the red dot. It refers to its activity weakly: the centre releases every activity
// when a new list arrives, before an open window rebuilds its strip, and a banner redrawn in
// between shows no red dot instead of reaching a released activity. Redrawing (dirtyWindow)
// re-evaluates the red dot at once. Banner classes of single activities derive from it and add
// the messages they redraw on.
//
// Layout "res/activity_node_entrance.ccbi":
//   m_pNodeSize     node, the banner's size
//   m_pMenu         menu
//   m_pMenuItem     image menu item, handler "onEventClick"
//   m_pSpIcon       sprite, the icon
//   m_pLabelName    label, the name
//   m_pNodeSelect   node, the selected frame
//   m_pNodeActive   node, the red dot
class ZRN_ActivityNodeEntranceNew : public ZRN_ResWindow
{
public:
    using ClickCallback = std::function<void(ZRN_ActivityNodeEntranceNew*)>;

    static ZRN_ActivityNodeEntranceNew* create();
    // The size of "m_pNodeSize", measured once on a banner built for it; every banner of
    // every class is laid out with it. (-1, -1) while none could be built.
    static engine::Size getNodeSize();

    ~ZRN_ActivityNodeEntranceNew() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    // refreshActived().
    void onResetWnd() override;

    // Calls the click callback with this banner, when one is set.
    void onEventClick(engine::Ref* sender);
    void setCallBack(const ClickCallback& callback) { m_callBack = callback; }
    void setActivity(const std::shared_ptr<ZRN_ActivityBasic>& activity) { m_pActivity = activity; }
    // The bound activity while the centre still holds it; empty otherwise.
    std::shared_ptr<ZRN_ActivityBasic> getActivity() const { return m_pActivity.lock(); }

    void setSelect(bool selected);
    void active(bool shown);
    void setIcon(const std::string& frame);
    void setActivityName(const std::string& name);
    // The red dot from the bound activity's actived(); off once the activity is released.
    void refreshActived();

    bool isSelected() const;
    bool isActive() const;
    engine::Label* getNameLabel() const { return m_pLabelName.get(); }
    engine::Sprite* getIcon() const { return m_pSpIcon.get(); }

protected:
    ZRN_ActivityNodeEntranceNew();

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Menu> m_pMenu;
    engine::RefPtr<engine::Sprite> m_pSpIcon;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItem;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Node> m_pNodeSelect;
    engine::RefPtr<engine::Node> m_pNodeActive;

private:
    ClickCallback m_callBack;
    std::weak_ptr<ZRN_ActivityBasic> m_pActivity;
};
