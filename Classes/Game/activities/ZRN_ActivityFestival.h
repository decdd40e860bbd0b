#pragma once

#include <cstdint>
#include <memory>

#include "activities/ZRN_ActivityBasic.h"
#include "base/RefPtr.h"

class ZRN_ActivityFestivalNodeEntrance;
class ZRN_FunctionFestival;

// The festival exchange in the activity centre (activity 10017): a banner while a festival
// runs, whose red dot the festival's replies set and opening the pane clears.
class ZRN_ActivityFestival : public ZRN_ActivityBasic
{
public:
    static constexpr uint16_t kActivityId = 10017;

    static std::shared_ptr<ZRN_ActivityFestival> create();

    engine::Node* createEntrance() override;
    engine::Node* createActivityWnd() override;
    bool actived() override;

protected:
    ZRN_ActivityFestival();
    friend class ZRN_ActivityBasic;

private:
    static ZRN_FunctionFestival* controller();

    // The banner made last, kept so opening the pane can redraw its red dot.
    engine::RefPtr<ZRN_ActivityFestivalNodeEntrance> m_pEntrance;
};
