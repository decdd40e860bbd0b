#pragma once

#include "battle/ZRN_ResultLayerProxy.h"

#include "base/RefPtr.h"

class ZRN_MailReward;

// The result of a trainer-road fight: a won fight points at the chests; a lost one shows the
// coin and the reputation or experience of the fight reply's reward block.
class ZRN_ResultTrainerProxy : public ZRN_ResultLayerProxy
{
public:
    ZRN_ResultTrainerProxy();
    ~ZRN_ResultTrainerProxy() override;

    void onWinRefresh(ZRN_ResultLayerWin* window) override;
    void onLoseRefresh(ZRN_ResultLayerLose* window) override;

    void setMailReward(ZRN_MailReward* reward);
    ZRN_MailReward* getMailReward() const { return m_pMailReward.get(); }

private:
    engine::RefPtr<ZRN_MailReward> m_pMailReward;
};
