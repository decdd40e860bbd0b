#pragma once

#include <cstdint>
#include <string>

#include "battle/ZRN_ResultLayerProxy.h"

#include "base/RefPtr.h"
#include "framework/net/ZRN_MsgDeliver.h"

class ZRN_ResWindow;
class ZRN_ResultLayerBase;

// The result of an arena fight: rank and rank gain, reputation, the opponent's name and the
// team comparison. Registers message 10420 (the other team) while it lives.
class ZRN_ResultArenaProxy : public ZRN_ResultLayerProxy, public ZRN_MsgDeliver
{
public:
    static constexpr int kOtherTeamMsg = 10420;

    ZRN_ResultArenaProxy();
    ~ZRN_ResultArenaProxy() override;

    void onWinRefresh(ZRN_ResultLayerWin* window) override;
    void onLoseRefresh(ZRN_ResultLayerLose* window) override;
    virtual void onCompareTeamClicked(ZRN_ResWindow* sender);
    // 10420: u32, string name, u16, u64 (skipped), u16 n, n partner summaries; opens the
    // comparison with them as the defender's rows.
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    virtual uint32_t getCurrentRank() const { return m_nCurrentRank; }
    virtual void setCurrentRank(uint32_t rank) { m_nCurrentRank = rank; }
    virtual int getUpRank() const { return m_nUpRank; }
    virtual void setUpRank(int gain) { m_nUpRank = gain; }
    virtual int getRepu() const { return m_nRepu; }
    virtual void setRepu(int reputation) { m_nRepu = reputation; }
    virtual const std::string& getName() const { return m_strName; }
    virtual void setName(const std::string& name) { m_strName = name; }

    void setRecord(ZRN_BattleData* record) { m_pRecord = record; }
    ZRN_BattleData* getRecord() const { return m_pRecord; }

private:
    ZRN_BattleData* m_pRecord = nullptr;
    uint32_t m_nCurrentRank = 0;
    int m_nUpRank = 0;
    int m_nRepu = 0;
    std::string m_strName;
    // Kept alive for a late comparison: the window may close before the filler goes.
    engine::RefPtr<ZRN_ResultLayerBase> m_pWindow;
};
