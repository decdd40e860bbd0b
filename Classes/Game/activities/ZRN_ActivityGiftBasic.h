#pragma once

#include <cstdint>

#include "activities/ZRN_ActivityBasic.h"

class ZRN_ActivityNodeEntranceNew;
class ZRN_DailyRewrdInfo;
class ZRN_FunctionGift;

// What the level and the online gift share: an activity over one group of the gift list
// (function 306). It has a banner while the group has an unclaimed tier.
class ZRN_ActivityGiftBasic : public ZRN_ActivityBasic
{
public:
    ~ZRN_ActivityGiftBasic() override;

    // Null while the activity is not open; else the banner, reset with this activity.
    engine::Node* createEntrance() override;
    // The gift controller holds the group and it has an unclaimed tier.
    bool isOpen() override;

protected:
    ZRN_ActivityGiftBasic(int id, uint8_t giftType);
    static ZRN_FunctionGift* controller();
    // The group of this activity's type; null without the controller or the group.
    const ZRN_DailyRewrdInfo* group() const;
    // A new banner of the activity's class (autoreleased), or null.
    virtual ZRN_ActivityNodeEntranceNew* createBanner() = 0;

    uint8_t m_nGiftType;
};
