#pragma once

#include <cstdint>
#include <memory>

#include "activities/ZRN_ActivityBasic.h"

// The month cards in the activity centre (activity 10007): always a banner, never a red dot;
// the pane shows the two cards the recharge function (304) holds.
class ZRN_ActivityMonthCard : public ZRN_ActivityBasic
{
public:
    static constexpr uint16_t kActivityId = 10007;

    static std::shared_ptr<ZRN_ActivityMonthCard> create();

    engine::Node* createEntrance() override;
    engine::Node* createActivityWnd() override;

protected:
    ZRN_ActivityMonthCard();
    friend class ZRN_ActivityBasic;
};
