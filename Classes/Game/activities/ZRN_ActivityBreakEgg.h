#pragma once

#include <memory>

#include "activities/ZRN_ActivityBasic.h"

class ZRN_FunctionBreakEgg;

// The break-golden-egg event (10011) in the activity centre: its red dot is on while the
// player holds a hammer.
class ZRN_ActivityBreakEgg : public ZRN_ActivityBasic
{
public:
    static constexpr int kActivityId = 10011;

    static std::shared_ptr<ZRN_ActivityBreakEgg> create();

    // A banner while the controller holds the event open; null otherwise.
    engine::Node* createEntrance() override;
    engine::Node* createActivityWnd() override;
    bool actived() override;

protected:
    ZRN_ActivityBreakEgg();
    friend class ZRN_ActivityBasic;

private:
    static ZRN_FunctionBreakEgg* controller();
};
