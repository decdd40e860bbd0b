/*
 * Declares a race window that is also the data source of its own table. The match and its rounds
 * are set together by setRaceRecord, while the labels and the container arrive by name from the
 * layout through doAssignCCBMember. onResetWnd joins the two, so it tests each label and the table
 * before using them.
 */
#pragma once

#include "arena/ZRN_RaceRecordDelegate.h"
#include "arena/ZRN_RaceWindow.h"
#include "base/RefArray.h"
#include "ui/Control.h"
#include "ui/TableViewDataSource.h"

namespace engine
{
class Label;
}
class ZRN_RaceRecord;

// The rounds of one final-stage match with its score, the winner's first. Layout
// "res/monsterrace_layer_report2.ccbi", blocker mode 4: ttf_role_atk, ttf_role_def,
// ttf_atk_score, ttf_def_score, m_pResultLabel (labels), node_container; menu handler
// "onCloseClick"; control handlers "onPreRecordClicked", "onRuleClicked", "onGroupRecordClicked".
class ZRN_LayerFinalHistoryRecord : public ZRN_RaceWindow,
                                    public engine::TableViewDataSource,
                                    public ZRN_RaceRecordDelegate
{
public:
    static constexpr const char* kLayout = "res/monsterrace_layer_report2.ccbi";

    ZRN_LayerFinalHistoryRecord();
    // Defined in the source file, where ZRN_RaceRecord and Label are complete types, as the RefPtr
    // members need to release what they hold.
    ~ZRN_LayerFinalHistoryRecord() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    // Does nothing until a match has been set; after that it can be called again at any time to
    // redraw the same match.
    void onResetWnd() override;
    // 13407 plays the round; 13401 only redraws.
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // The match (owned by the controller) expanded into its rounds.
    void setRaceRecord(ZRN_RaceRecord* record);
    // The click handlers act through the race controller and do nothing when there is none.
    void onCloseClicked(engine::Ref* sender);
    void onRuleClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPreRecordClicked(engine::Ref* sender, engine::ControlEvent event);
    void onGroupRecordClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Not null, since the constructor makes the array; it is empty until a match is set.
    const engine::RefArray* getRounds() const { return m_pRounds.get(); }
    engine::Label* getAtkScore() const { return ttf_atk_score.get(); }
    engine::Label* getDefScore() const { return ttf_def_score.get(); }
    engine::Label* getRoleAtk() const { return ttf_role_atk.get(); }
    engine::Label* getRoleDef() const { return ttf_role_def.get(); }

private:
    // Holds a reference, so the match outlives a change in the controller's own list while this
    // window shows it.
    engine::RefPtr<ZRN_RaceRecord> m_pRecord;
    engine::RefPtr<engine::RefArray> m_pRounds;
    // Measured in onFinishedInitialize and used for each row of the table.
    engine::Size m_rowSize;
    engine::RefPtr<engine::Label> ttf_role_atk;
    engine::RefPtr<engine::Label> ttf_role_def;
    engine::RefPtr<engine::Label> ttf_atk_score;
    engine::RefPtr<engine::Label> ttf_def_score;
    engine::RefPtr<engine::Label> m_pResultLabel;
    engine::RefPtr<engine::Node> node_container;
};
