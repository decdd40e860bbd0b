#pragma once

#include "framework/windows/ZRN_ResWindow.h"

#include <cstdint>
#include <string>

namespace engine
{
class Label;
class Menu;
}

// One zone button of the server panel: "%d区", the zone's name and one of three state marks.
// A click hands the zone's id to the server panel above it. Its menu lets touches through,
// so the zone list can be dragged across the buttons.
//
// Layout "res/severchoose_node_unit.ccbi":
//   m_pSize               node     the button's size
//   m_pServerName         label
//   m_pServerID           label
//   m_pMenu               menu     with an item, handler onServerClicked
//   m_pNodeServerState1   node     full
//   m_pNodeServerState2   node     new
//   m_pNodeServerState3   node     maintenance
class ZRN_NodeServerItem : public ZRN_ResWindow
{
public:
    static ZRN_NodeServerItem* create();
    static ZRN_NodeServerItem* create(int id, const std::string& name, int status);

    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    void setServerInfo(int id, const std::string& name, int status);
    uint16_t getServerID() const { return m_nServerID; }
    void onServerClicked(engine::Ref* sender);

    // The size of one button, measured once from a fresh one.
    static engine::Size getWndSize();
    // Of the three state marks only the one of the status is visible: maintenance for 1, new
    // for 2, full otherwise.
    static void showServerState(int status, engine::Node* full, engine::Node* fresh, engine::Node* maintenance);

protected:
    ZRN_NodeServerItem();

private:
    uint16_t m_nServerID;
    engine::RefPtr<engine::Node> m_pSize;
    engine::RefPtr<engine::Label> m_pServerName;
    engine::RefPtr<engine::Label> m_pServerID;
    engine::RefPtr<engine::Menu> m_pMenu;
    engine::RefPtr<engine::Node> m_pNodeServerState1;
    engine::RefPtr<engine::Node> m_pNodeServerState2;
    engine::RefPtr<engine::Node> m_pNodeServerState3;
};
