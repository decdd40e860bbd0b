#pragma once

#include "arena/ZRN_LayerGroupRecordLive.h"

// The final stage as it is fought: each pushed match (13401) expanded into its rounds, then the
// round's winner announced ("恭喜%s在%s中胜出"); redrawn every 1.5 s until every row is shown.
// Same layout and messages as the group live window.
class ZRN_LayerFinalRecordLive : public ZRN_LayerGroupRecordLive
{
public:
    static constexpr float kRevealSeconds = 1.5f;

    ZRN_LayerFinalRecordLive();
    ~ZRN_LayerFinalRecordLive() override;

    void recv_race_new_fight(ZRN_MsgBuffer& body) override;
    void star();
    void tickRuningSchedule(float dt);

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

    int getShownCount() const { return m_nShownCount; }

private:
    bool m_bRunning = false;
    int m_nShownCount = 0;
};
