#pragma once

#include <cstdint>

#include "arena/ZRN_RaceRecordDelegate.h"
#include "arena/ZRN_RaceWindow.h"
#include "base/RefArray.h"
#include "ui/Control.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace engine
{
class Label;
}

// The matches of one group, fetched 20 at a time (13404) as the list is scrolled towards its
// end, with a title row before each round ("2进1" first) and the group winner announced.
// Layout "res/monsterrace_layer_report1.ccbi", blocker mode 4: node_container, ttf_grouptitle,
// m_pResultLabel; menu handlers "onGruopClicked" (the eight group buttons, tagged 1 to 8) and
// "onCloseClick"; control handlers "onPreRecordClicked", "onRuleClicked", "onGroupRecordClicked".
//   13405 u8 last step before this page, u8 group, u16 n, n match records
class ZRN_LayerGroupHistoryRecord : public ZRN_RaceWindow,
                                    public engine::TableViewDataSource,
                                    public engine::TableViewDelegate,
                                    public ZRN_RaceRecordDelegate
{
public:
    static constexpr const char* kLayout = "res/monsterrace_layer_report1.ccbi";
    static constexpr uint16_t kPageSize = 20;
    // A cell this close to the end of the list asks for the next page.
    static constexpr int kPageAhead = 19;

    ZRN_LayerGroupHistoryRecord();
    ~ZRN_LayerGroupHistoryRecord() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // Starts the list of a group over: its first page is asked for.
    void selectGroup(int group);
    void onGroupClicked(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender);
    void onRuleClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPreRecordClicked(engine::Ref* sender, engine::ControlEvent event);
    void onGroupRecordClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // "第一组" to "第八组"; empty for any other group.
    static const char* groupTitle(int group);

    int getGroup() const { return m_nGroup; }
    const engine::RefArray* getList() const { return m_pList.get(); }
    int getReceived() const { return m_nReceived; }
    int getLastStep() const { return m_nLastStep; }
    int getRequestsInFlight() const { return m_nInFlight; }
    engine::Label* getResultLabel() const { return m_pResultLabel.get(); }
    engine::Label* getGroupTitle() const { return ttf_grouptitle.get(); }

private:
    void recv_race_history(ZRN_MsgBuffer& body);
    void requestPage();

    int m_nGroup = 0;
    engine::RefPtr<engine::RefArray> m_pList;
    int m_nReceived = 0;
    int m_nLastStep = 0;
    int m_nFirstPage = 0;
    int m_nInFlight = 0;
    // A short page ends the group's list: nothing more is asked for it.
    bool m_bAllReceived = false;
    int m_nTouchedIndex = -1;
    engine::Size m_rowSize;
    engine::RefPtr<engine::Node> node_container;
    engine::RefPtr<engine::Label> ttf_grouptitle;
    engine::RefPtr<engine::Label> m_pResultLabel;
};
