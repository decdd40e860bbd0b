#pragma once

#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_MailReward;

// What the one-time gifts' records share: the gift's mail reward blocks, retained.
//   u16 n, n mail reward blocks (the list is emptied first)
class ZRN_GiftRewardData : public ZRN_ServerData
{
public:
    ~ZRN_GiftRewardData() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    const engine::RefVector<ZRN_MailReward>& getRewardData() const { return m_rewards; }

protected:
    ZRN_GiftRewardData();

private:
    engine::RefVector<ZRN_MailReward> m_rewards;
};
