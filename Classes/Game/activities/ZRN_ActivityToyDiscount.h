#pragma once

#include <cstdint>
#include <memory>

#include "activities/ZRN_ActivityFlagBasic.h"
#include "activities/ZRN_FunctionToyDiscount.h"

// The recruit discount in the activity centre (activity 10015): a banner while the recruit
// box's discount runs (ZRN_FunctionToyDiscount::activated), with a red dot until the pane has
// been opened after the last box reply.
class ZRN_ActivityToyDiscount : public ZRN_ActivityFlagBasic<ZRN_FunctionToyDiscount>
{
public:
    static constexpr uint16_t kActivityId = 10015;

    static std::shared_ptr<ZRN_ActivityToyDiscount> create();

protected:
    ZRN_ActivityToyDiscount();
    friend class ZRN_ActivityBasic;

    ZRN_ActivityNodeEntranceNew* newBanner() const override;
    engine::Node* newPane() const override;
};
