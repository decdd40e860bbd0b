#pragma once

#include <cstdint>
#include <memory>

#include "activities/ZRN_ActivityBasic.h"

// The sign-in activity (10004): always a banner, the calendar as its pane, a red dot while a
// day can be signed.
class ZRN_ActivitySign : public ZRN_ActivityBasic
{
public:
    static constexpr uint16_t kActivityId = 10004;

    static std::shared_ptr<ZRN_ActivitySign> create();

    engine::Node* createEntrance() override;
    // The calendar, which finds the controller itself; null without the controller.
    engine::Node* createActivityWnd() override;
    bool actived() override;

protected:
    ZRN_ActivitySign();
    friend class ZRN_ActivityBasic;
};
