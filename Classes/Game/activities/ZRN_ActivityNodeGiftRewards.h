#pragma once

#include "activities/ZRN_ActivityNode.h"
#include "activities/ZRN_DailyRewrd.h"

// A gift row showing one tier of a gift group: its rewards, the claim button while the tier
// is claimable, else the claimed or not-yet-claimed mark, and the need value as description.
// The row holds its tier, so a new gift list that replaces the group's tiers leaves it valid.
// A click hands the tier to the click callback.
class ZRN_ActivityNodeGiftRewards : public ZRN_ActivityNode
{
public:
    ~ZRN_ActivityNodeGiftRewards() override;

    // Nothing for null.
    virtual void setDailyReward(ZRN_DailyRewrd* tier);
    void onClick(engine::Ref* sender, engine::ControlEvent event) override;
    ZRN_DailyRewrd* getDailyReward() const { return m_pTier.get(); }

protected:
    explicit ZRN_ActivityNodeGiftRewards(const char* layout);

private:
    engine::RefPtr<ZRN_DailyRewrd> m_pTier;
};
