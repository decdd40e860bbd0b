#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Menu;
class Sprite;
} // namespace engine
class ZRN_RacePos;

// A finalist's head in the bracket, its button asking for that player's line-up.
// Layout "res/role_node_icon.ccbi": sp_roleicon, label_rolename, m_pMenu (the "roleserver"
// node is hidden); menu handler "onIconClicked".
class ZRN_NodePerfectRacePlayerHead : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/role_node_icon.ccbi";

    // Built, initialised and filled; null when that fails. The entry is retained.
    static ZRN_NodePerfectRacePlayerHead* create(ZRN_RacePos* entry);
    ~ZRN_NodePerfectRacePlayerHead() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onResetWnd() override;
    void onIconClicked(engine::Ref* sender);

    engine::Label* getRoleName() const { return label_rolename.get(); }
    engine::Menu* getMenu() const { return m_pMenu.get(); }
    ZRN_RacePos* getEntry() const { return m_pEntry.get(); }

    ZRN_NodePerfectRacePlayerHead();

private:
    engine::RefPtr<ZRN_RacePos> m_pEntry;
    engine::RefPtr<engine::Sprite> sp_roleicon;
    engine::RefPtr<engine::Label> label_rolename;
    engine::RefPtr<engine::Menu> m_pMenu;
};
