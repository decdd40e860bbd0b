#pragma once

#include "framework/windows/ZRN_ResWindow.h"
#include "ui/TableViewDataSource.h"

namespace engine
{
class Label;
class ScrollView;
class TableView;
}
class ZRN_LoginDelegate;

// The window in which the player picks a zone: the last two zones played on top, a
// horizontal table of groups of ten zones (cell 0 holds the newest zones, the end of the
// list), and the zones of the chosen group in a vertical scroll view. A chosen zone goes to
// the login delegate that opened the panel, and the panel closes.
//
// Layout "res/severchoose_layer.ccbi":
//   m_pServerView        node   area of the zone list
//   m_pServerContainer   node   area of the group table
//   m_pNodeLastLogin     node
//   m_pNodeLastServer1   node   the last zone played goes here
//   m_pNodeLastServer2   node   the zone before it
//   m_pLabelZJDL         label
//   handlers onCloseClick (menu item), onOldServerClicked (control button)
class ZRN_LayerServerPanel : public ZRN_ResWindow, public engine::TableViewDataSource
{
public:
    static constexpr int kZonesPerGroup = 10;

    // The delegate is not retained; the login window that passes itself outlives the panel.
    static ZRN_LayerServerPanel* create(ZRN_LoginDelegate* delegate);

    virtual engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    virtual engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    virtual ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void onFinishedInitialize() override;
    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // Shows the zones of positions first..last and highlights their group's cell.
    void selectRange(int first, int last);
    void resetServerZone(int index);
    void onServerSelect(int serverID);
    void onCloseClick(engine::Ref* sender);
    void onOldServerClicked(engine::Ref* sender, engine::ControlEvent event);

    int getGroupCount() const { return m_nGroupCount; }
    int getSelectedIndex() const { return m_nSelectedIndex; }
    engine::TableView* getGroupTable() const { return m_pGroupTable.get(); }
    engine::ScrollView* getZoneView() const { return m_pZoneView.get(); }
    engine::Node* getLastServerNode(int index) const;

    // The panel above a node, or null.
    static ZRN_LayerServerPanel* findAbove(engine::Node* node);

protected:
    explicit ZRN_LayerServerPanel(ZRN_LoginDelegate* delegate);

private:
    // Cell i shows the group of positions 10 g - 9 to 10 g with g = groups - i.
    void groupRange(ssize_t cell, int& first, int& last) const;

    int m_nGroupCount;
    int m_nSelectedIndex;
    engine::RefPtr<engine::TableView> m_pGroupTable;
    engine::RefPtr<engine::ScrollView> m_pZoneView;
    ZRN_LoginDelegate* m_pDelegate;

    engine::RefPtr<engine::Node> m_pServerView;
    engine::RefPtr<engine::Node> m_pServerContainer;
    engine::RefPtr<engine::Node> m_pNodeLastLogin;
    engine::RefPtr<engine::Node> m_pNodeLastServer1;
    engine::RefPtr<engine::Node> m_pNodeLastServer2;
    engine::RefPtr<engine::Label> m_pLabelZJDL;
};
