#pragma once

#include "base/RefVector.h"
#include "arena/ZRN_RaceWindow.h"
#include "ui/Control.h"
#include "ui/TableViewDataSource.h"

namespace engine
{
class ControlButton;
class Label;
} // namespace engine
class ZRN_RaceFighter;

// The members of one group before it is fought, each with a line-up comparison; a button
// switches to the group's history. The list is the controller's, asked for (13408) only while
// the controller has none. Layout "res/monsterrace_layer_teamreport.ccbi", blocker mode 4:
// node_container, ttf_grouptitle, m_pBtnViewRecord; menu handler "onCloseClick", control
// handler "onViewRaceRecord". The other player's line-up arrives as 10443.
class ZRN_LayerGroupPlayerList : public ZRN_RaceWindow, public engine::TableViewDataSource
{
public:
    static constexpr const char* kLayout = "res/monsterrace_layer_teamreport.ccbi";

    ZRN_LayerGroupPlayerList();
    ~ZRN_LayerGroupPlayerList() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // "第%d组" and the group's members.
    void setGroup(int group);
    void requestPlayerList(int group);
    void onViewRaceRecord(engine::Ref* sender, engine::ControlEvent event);
    void onCloseClicked(engine::Ref* sender);
    void onPreRecordClicked(engine::Ref*) {}
    void onRuleClicked(engine::Ref*) {}
    void onGroupRecordClicked(engine::Ref*) {}

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    int getGroup() const { return m_nGroup; }
    const engine::RefVector<ZRN_RaceFighter>& getMembers() const { return m_vMembers; }
    bool isWaitingList() const { return m_bWaitingList; }
    engine::Label* getGroupTitle() const { return ttf_grouptitle.get(); }

private:
    int m_nGroup = 0;
    bool m_bWaitingList = false;
    engine::RefVector<ZRN_RaceFighter> m_vMembers;
    engine::Size m_rowSize;
    engine::RefPtr<engine::Node> node_container;
    engine::RefPtr<engine::Label> ttf_grouptitle;
    engine::RefPtr<engine::ControlButton> m_pBtnViewRecord;
};
