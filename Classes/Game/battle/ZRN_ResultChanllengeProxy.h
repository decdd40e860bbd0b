#pragma once

#include <cstdint>
#include <string>

#include "battle/ZRN_ResultLayerProxy.h"

#include "base/RefPtr.h"

class ZRN_ResWindow;
class ZRN_ResultLayerLose;

// The result of a friend challenge (and of the debug scene): coin and reputation banners,
// the opponent's name, and on a loss the team comparison behind the once-more button.
class ZRN_ResultChanllengeProxy : public ZRN_ResultLayerProxy
{
public:
    ZRN_ResultChanllengeProxy();
    ~ZRN_ResultChanllengeProxy() override;

    void onWinRefresh(ZRN_ResultLayerWin* window) override;
    void onLoseRefresh(ZRN_ResultLayerLose* window) override;
    // With a record, the team comparison over the window kept by the lose refresh.
    virtual void onCompareTeamClicked(ZRN_ResWindow* sender);
    virtual uint32_t getCoin() const { return m_nCoin; }
    virtual void setCoin(uint32_t coin) { m_nCoin = coin; }
    virtual uint32_t getReputation() const { return m_nReputation; }
    virtual void setReputation(uint32_t reputation) { m_nReputation = reputation; }
    virtual const std::string& getName() const { return m_strName; }
    virtual void setName(const std::string& name) { m_strName = name; }

    // Not owned: the record the battle info retains.
    void setRecord(ZRN_BattleData* record) { m_pRecord = record; }
    ZRN_BattleData* getRecord() const { return m_pRecord; }

protected:
    // "挑战 %s 成功" on the round line.
    static void showChallengeLine(ZRN_ResultLayerWin* window, const std::string& name);

private:
    uint32_t m_nCoin = 0;
    uint32_t m_nReputation = 0;
    std::string m_strName;
    ZRN_BattleData* m_pRecord = nullptr;
    // Kept alive for a late comparison: the window may close before the filler goes.
    engine::RefPtr<ZRN_ResultLayerLose> m_pWindow;
};
