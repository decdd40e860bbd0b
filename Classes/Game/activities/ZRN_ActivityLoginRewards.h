#pragma once

#include <cstdint>
#include <memory>

#include "activities/ZRN_ActivityBasic.h"

// The login gift (activity 10003): always a banner, the login reward's pane, a red dot while a
// day can be claimed.
class ZRN_ActivityLoginRewards : public ZRN_ActivityBasic
{
public:
    static constexpr uint16_t kActivityId = 10003;

    static std::shared_ptr<ZRN_ActivityLoginRewards> create();

    engine::Node* createEntrance() override;
    // The pane bound to the controller; null without it.
    engine::Node* createActivityWnd() override;
    bool actived() override;

protected:
    ZRN_ActivityLoginRewards();
    friend class ZRN_ActivityBasic;
};
