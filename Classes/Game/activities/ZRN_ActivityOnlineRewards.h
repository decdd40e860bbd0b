#pragma once

#include <cstdint>
#include <memory>

#include "activities/ZRN_ActivityGiftBasic.h"

// The online gift (activity 10002): the online-time group of the gift list. Its red dot: a
// tier is claimable for the time online.
class ZRN_ActivityOnlineRewards : public ZRN_ActivityGiftBasic
{
public:
    static constexpr uint16_t kActivityId = 10002;

    static std::shared_ptr<ZRN_ActivityOnlineRewards> create();

    engine::Node* createActivityWnd() override;
    bool actived() override;

protected:
    ZRN_ActivityOnlineRewards();
    friend class ZRN_ActivityBasic;
    ZRN_ActivityNodeEntranceNew* createBanner() override;
};
