#pragma once

#include <cstdint>

#include "arena/ZRN_RaceRow.h"

namespace engine
{
class Label;
class Sprite;
} // namespace engine
class ZRN_RaceRecord;

// A match row: both names, who went on (the first round decides), and the replay of the first
// round. Layout "res/monsterrace_node_title1.ccbi": ttf_atk_name, ttf_def_name, ttf_win
// (labels), sp_atk_win, sp_atk_lose, sp_def_win, sp_def_lose (sprites), cellSize; control
// handler "onReplayClicked".
class ZRN_NodeGroupRecordLive : public ZRN_RaceRow
{
public:
    static constexpr const char* kLayout = "res/monsterrace_node_title1.ccbi";

    // Null when the layout cannot be built; the record is retained.
    static ZRN_NodeGroupRecordLive* create(ZRN_RaceRecord* record);
    static engine::Size getNodeSize();
    ~ZRN_NodeGroupRecordLive() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    void onResetWnd() override;
    void setData(ZRN_RaceRecord* record);
    ZRN_RaceRecord* getData() const { return m_pRecord.get(); }
    // The first round's report uid; 0 without one.
    uint64_t getRecordUid() const;
    void onReplayClicked(engine::Ref* sender, engine::ControlEvent event) override;

    engine::Label* getWinLabel() const { return ttf_win.get(); }
    engine::Sprite* getAtkWin() const { return sp_atk_win.get(); }
    engine::Sprite* getDefWin() const { return sp_def_win.get(); }

    ZRN_NodeGroupRecordLive();

private:
    engine::RefPtr<ZRN_RaceRecord> m_pRecord;
    engine::RefPtr<engine::Label> ttf_atk_name;
    engine::RefPtr<engine::Label> ttf_def_name;
    engine::RefPtr<engine::Label> ttf_win;
    engine::RefPtr<engine::Sprite> sp_atk_win;
    engine::RefPtr<engine::Sprite> sp_atk_lose;
    engine::RefPtr<engine::Sprite> sp_def_win;
    engine::RefPtr<engine::Sprite> sp_def_lose;
};
