#pragma once

#include <cstdint>
#include <memory>

#include "activities/ZRN_ActivityFlagBasic.h"
#include "activities/ZRN_FunctionDoubleRecharge.h"

// The double recharge in the activity centre (activity 10016): a banner while the server says
// recharges count double (ZRN_FunctionDoubleRecharge::activated), with a red dot until the pane
// has been opened after the last push that turned it on.
class ZRN_ActivityDoubleRecharge : public ZRN_ActivityFlagBasic<ZRN_FunctionDoubleRecharge>
{
public:
    static constexpr uint16_t kActivityId = 10016;

    static std::shared_ptr<ZRN_ActivityDoubleRecharge> create();

protected:
    ZRN_ActivityDoubleRecharge();
    friend class ZRN_ActivityBasic;

    ZRN_ActivityNodeEntranceNew* newBanner() const override;
    engine::Node* newPane() const override;
};
