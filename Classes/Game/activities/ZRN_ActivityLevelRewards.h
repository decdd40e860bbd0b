#pragma once

#include <cstdint>
#include <memory>

#include "activities/ZRN_ActivityGiftBasic.h"

// The level gift (activity 10001): the role-level group of the gift list. Its red dot: a tier
// is claimable at the player's level.
class ZRN_ActivityLevelRewards : public ZRN_ActivityGiftBasic
{
public:
    static constexpr uint16_t kActivityId = 10001;

    static std::shared_ptr<ZRN_ActivityLevelRewards> create();

    engine::Node* createActivityWnd() override;
    bool actived() override;

protected:
    ZRN_ActivityLevelRewards();
    friend class ZRN_ActivityBasic;
    ZRN_ActivityNodeEntranceNew* createBanner() override;
};
