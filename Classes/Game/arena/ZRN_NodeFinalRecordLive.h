#pragma once

#include "arena/ZRN_RaceRow.h"

namespace engine
{
class Label;
}
class ZRN_RaceRoundRecord;

// A round row of a final-stage match: both names, the running score and the round's replay.
// Layout "res/monsterrace_node_title2.ccbi": label_atk_name, label_def_name, label_atk_score,
// label_def_score, label_win (labels), cellSize; control handler "onReplayClicked".
class ZRN_NodeFinalRecordLive : public ZRN_RaceRow
{
public:
    static constexpr const char* kLayout = "res/monsterrace_node_title2.ccbi";

    // Null when the layout cannot be built; the round is retained.
    static ZRN_NodeFinalRecordLive* create(ZRN_RaceRoundRecord* round);
    static engine::Size getNodeSize();
    ~ZRN_NodeFinalRecordLive() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void setData(ZRN_RaceRoundRecord* round);
    ZRN_RaceRoundRecord* getData() const { return m_pRound.get(); }
    void onReplayClicked(engine::Ref* sender, engine::ControlEvent event) override;

    engine::Label* getWinLabel() const { return label_win.get(); }
    engine::Label* getAtkScore() const { return label_atk_score.get(); }
    engine::Label* getDefScore() const { return label_def_score.get(); }

    ZRN_NodeFinalRecordLive();

private:
    engine::RefPtr<ZRN_RaceRoundRecord> m_pRound;
    engine::RefPtr<engine::Label> label_atk_name;
    engine::RefPtr<engine::Label> label_def_name;
    engine::RefPtr<engine::Label> label_atk_score;
    engine::RefPtr<engine::Label> label_def_score;
    engine::RefPtr<engine::Label> label_win;
};
