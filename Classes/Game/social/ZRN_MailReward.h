#pragma once

#include "base/RefVector.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_ServerData.h"

// The reward block of a mail or a ranking: item rewards (kind 1) and partner rewards (kind 2).
// Reading appends, so several blocks read into one record concatenate.
//   u16 n, n items as u16 template id, u32 amount; u16 m, m partners likewise
class ZRN_MailReward : public ZRN_ServerData
{
public:
    static ZRN_MailReward* create();
    ~ZRN_MailReward() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual const engine::RefVector<ZRN_RewardData>& getItemList() const { return m_items; }
    // A copy; the entries are retained for the caller.
    virtual engine::RefVector<ZRN_RewardData> getPartnerList() const { return m_partners; }
    // Appends the items, then the partners.
    virtual void getAllReward(engine::RefVector<ZRN_RewardData>& out) const;

    bool hasReward() const { return m_items.size() + m_partners.size() != 0; }
    // Empties both lists, so that the next read replaces rather than appends.
    void clear();

protected:
    ZRN_MailReward() = default;

private:
    engine::RefVector<ZRN_RewardData> m_items;
    engine::RefVector<ZRN_RewardData> m_partners;
};
