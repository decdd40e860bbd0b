#pragma once

#include <cstdint>
#include <memory>

#include "activities/ZRN_ActivityBasic.h"

// The VIP gift in the activity centre (activity 10005): always open, its pane the VIP gift
// window of function 303, its red dot a VIP pack the role can buy (the daily reward does not
// count).
class ZRN_ActivityVipGift : public ZRN_ActivityBasic
{
public:
    static constexpr uint16_t kActivityId = 10005;

    static std::shared_ptr<ZRN_ActivityVipGift> create();

    bool init() override { return true; }
    bool isOpen() override { return true; }
    engine::Node* createEntrance() override;
    engine::Node* createActivityWnd() override;
    bool actived() override;

protected:
    ZRN_ActivityVipGift() : ZRN_ActivityBasic(kActivityId) {}
    friend class ZRN_ActivityBasic;
};
