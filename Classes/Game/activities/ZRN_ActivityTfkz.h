#pragma once

#include <cstdint>
#include <memory>

#include "activities/ZRN_ActivityBasic.h"

class ZRN_FunctionDinner;

// The meal-time energy in the activity centre (activity 10006): always a banner, with a red
// dot while a period is open now and its energy or vigour can be taken; the pane shows the
// open period.
class ZRN_ActivityTfkz : public ZRN_ActivityBasic
{
public:
    static constexpr uint16_t kActivityId = 10006;

    static std::shared_ptr<ZRN_ActivityTfkz> create();

    engine::Node* createEntrance() override;
    engine::Node* createActivityWnd() override;
    bool actived() override;

    // The controller, or null when the function manager does not hold it.
    static ZRN_FunctionDinner* controller();

protected:
    ZRN_ActivityTfkz();
    friend class ZRN_ActivityBasic;
};
