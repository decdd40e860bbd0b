#pragma once

#include "arena/ZRN_RaceRecordDelegate.h"
#include "arena/ZRN_RaceWindow.h"
#include "base/RefArray.h"
#include "ui/TableViewDataSource.h"

namespace engine
{
class Label;
}
class ZRN_RaceRecord;

// The group stage as it is fought: the last matches pushed (13401) under their round titles,
// newest at the bottom, and the group winner. Layout "res/gui_kingrace_going.ccbi", blocker
// mode 4: node_container, label_group (the step's status), m_pResultLabel; menu handler
// "onCloseClick". Entering the screen tells the server (13414), leaving it too (13415).
class ZRN_LayerGroupRecordLive : public ZRN_RaceWindow,
                                 public engine::TableViewDataSource,
                                 public ZRN_RaceRecordDelegate
{
public:
    static constexpr const char* kLayout = "res/gui_kingrace_going.ccbi";
    static constexpr size_t kFeedLength = 10;

    ZRN_LayerGroupRecordLive();
    ~ZRN_LayerGroupRecordLive() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void onEnter() override;
    void onExit() override;
    // With no round live, the history of the last pushed match's group takes this place.
    void onEnterTransitionDidFinish() override;

    virtual void recv_race_new_fight(ZRN_MsgBuffer& body);
    void onCloseClicked(engine::Ref* sender);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    const engine::RefArray* getFeed() const { return m_pFeed.get(); }
    int getLastGroup() const { return m_nLastGroup; }
    int getLastAnnouncedStep() const { return m_nLastAnnouncedStep; }
    engine::Label* getResultLabel() const { return m_pResultLabel.get(); }
    engine::Label* getGroupLabel() const { return label_group.get(); }

protected:
    engine::RefPtr<engine::RefArray> m_pFeed;
    int m_nLastGroup = 0;
    // This window's: a new window announces its round again.
    int m_nLastAnnouncedStep = 0;
    engine::Size m_rowSize;
    engine::RefPtr<engine::Node> node_container;
    engine::RefPtr<engine::Label> label_group;
    engine::RefPtr<engine::Label> m_pResultLabel;
};
