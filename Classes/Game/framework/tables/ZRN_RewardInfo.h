#pragma once

#include <cstdint>
#include <functional>

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_MsgFieldReader;
class ZRN_RewardData;

// A list of rewards read from a message, in reading order. Every reader gives 0 for the fields
// the message lacks and reports whether the whole block was there; a list stops at the first
// element that fails to read.
class ZRN_RewardInfo : public ZRN_ServerData
{
public:
    ZRN_RewardInfo();
    ~ZRN_RewardInfo() override;

    static ZRN_RewardInfo* create();
    virtual bool init();

    // Empties the list, then:
    //   u32 coins, u32 experience, u32 not used, u32 gold, u32 reputation (a coin, an
    //   experience, a gold and a reputation reward in this order, also for 0)
    //   u16 n, n item views; u16 m, m partner views
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    // Empties the list, then (the battle reward block):
    //   u32 coins, u32 experience (a coin and an experience reward)
    //   u16 n, n entries of u8, u32, u8 that are skipped; u32 not used
    //   u16 n, n item views; u16 m, m partner views
    //   u32 reputation (a reputation reward, appended last)
    bool readMsgBufferReward(ZRN_MsgBuffer& buffer);
    // Appends: u16 n, n items as id and amount; u16 m, m partners as id and amount.
    virtual bool readMsgBufferMailReward(ZRN_MsgBuffer& buffer);
    // Appends one typed view when it gives a reward.
    virtual bool readMsgBufferRewardView(ZRN_MsgBuffer& buffer);
    // Appends one reward of u8 kind, u16 template id, u16 amount.
    virtual bool readMsgBufferRewardView2(ZRN_MsgBuffer& buffer);

    // The mail form into two lists, items into the first; either array may be null (its
    // rewards are read and dropped).
    static bool readMsgBufferMailReward(ZRN_MsgBuffer& buffer, engine::RefArray* items, engine::RefArray* partners);
    static bool readMsgBufferMailReward(ZRN_MsgBuffer& buffer, engine::RefVector<ZRN_RewardData>& items,
                                        engine::RefVector<ZRN_RewardData>& partners);
    // Fills the reward with u8 kind, u16 template id, u16 amount; false for a null reward.
    static bool readMsgBufferRewardView2(ZRN_MsgBuffer& buffer, ZRN_RewardData* reward);
    // u16 n, then n rewards of that form appended to `out`; reading stops at the first cut short.
    static void readRewardView2List(ZRN_MsgBuffer& buffer, engine::RefVector<ZRN_RewardData>& out);

    engine::RefArray* getRewardArray() const { return m_pRewardArray.get(); }
    // True when some reward is neither coins, experience nor reputation; the scan stops at the
    // first entry that is not a reward.
    bool getHasIconReward() const;

private:
    static bool readMailLists(ZRN_MsgBuffer& buffer, const std::function<void(ZRN_RewardData*)>& addItem,
                              const std::function<void(ZRN_RewardData*)>& addPartner);
    void readViews(ZRN_MsgFieldReader& reader);
    void add(ZRN_RewardData* reward);

    engine::RefPtr<engine::RefArray> m_pRewardArray;
};
