#pragma once

#include "arena/ZRN_RaceRecordDelegate.h"
#include "arena/ZRN_RaceWindow.h"
#include "base/RefArray.h"
#include "base/RefVector.h"
#include "ui/TableViewDataSource.h"

class ZRN_RaceRecord;

// The player's own matches of the cycle, each after the name of its round, asked for (13427)
// when the window opens. Layout "res/monsterrace_layer_personalreport.ccbi", blocker mode 4:
// scale9sprite, m_pNodeContainer; menu handler "onCloseClick".
class ZRN_LayerSelfRaceRecord : public ZRN_RaceWindow,
                                public engine::TableViewDataSource,
                                public ZRN_RaceRecordDelegate
{
public:
    static constexpr const char* kLayout = "res/monsterrace_layer_personalreport.ccbi";

    ZRN_LayerSelfRaceRecord();
    ~ZRN_LayerSelfRaceRecord() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // The list again: for each record its round's name, then the record.
    void setData(const engine::RefVector<ZRN_RaceRecord>& records);
    void onCloseClick(engine::Ref* sender);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    const engine::RefArray* getList() const { return m_pList.get(); }

private:
    engine::RefPtr<engine::RefArray> m_pList;
    engine::Size m_rowSize;
    engine::RefPtr<engine::Node> scale9sprite;
    engine::RefPtr<engine::Node> m_pNodeContainer;
};
