#pragma once

#include <cstdint>

#include "battle/ZRN_ResultChanllengeProxy.h"

// The result of a world-boss fight: damage and coin banners; the window closes by itself
// after 5 s.
class ZRN_ResultWorldBossProxy : public ZRN_ResultChanllengeProxy
{
public:
    static constexpr float kSelfCloseSeconds = 5.f;

    ZRN_ResultWorldBossProxy();
    ~ZRN_ResultWorldBossProxy() override;

    void onWinRefresh(ZRN_ResultLayerWin* window) override;
    void onLoseRefresh(ZRN_ResultLayerLose* window) override;
    virtual uint64_t getHarm() const { return m_nHarm; }
    virtual void setHarm(uint64_t harm) { m_nHarm = harm; }

private:
    uint64_t m_nHarm = 0;
};
