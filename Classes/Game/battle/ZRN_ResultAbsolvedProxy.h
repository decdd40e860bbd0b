#pragma once

#include <cstdint>

#include "battle/ZRN_ResultLayerProxy.h"

#include "base/RefPtr.h"

class ZRN_RewardInfo;

// The result of a campaign dungeon: stars, rounds, coin and experience banners and the
// other rewards as cells. Without reward info both windows stay as their layouts show them.
class ZRN_ResultAbsolvedProxy : public ZRN_ResultLayerProxy
{
public:
    ZRN_ResultAbsolvedProxy();
    ~ZRN_ResultAbsolvedProxy() override;

    void onWinRefresh(ZRN_ResultLayerWin* window) override;
    void onLoseRefresh(ZRN_ResultLayerLose* window) override;
    virtual uint8_t getStar() const { return m_nStar; }
    virtual void setStar(uint8_t star) { m_nStar = star; }

    void setRewardInfo(ZRN_RewardInfo* info);
    ZRN_RewardInfo* getRewardInfo() const { return m_pRewardInfo.get(); }

private:
    uint8_t m_nStar = 0;
    engine::RefPtr<ZRN_RewardInfo> m_pRewardInfo;
};
