#pragma once

#include <memory>

#include "activities/ZRN_ActivityBasic.h"

class ZRN_FunctionMammon;

// The god-of-wealth offering (10010) in the activity centre: its red dot is on while offerings
// are left and the player's gold and bonus gold reach the next cost.
class ZRN_ActivityMammon : public ZRN_ActivityBasic
{
public:
    static constexpr int kActivityId = 10010;

    static std::shared_ptr<ZRN_ActivityMammon> create();

    // A banner while the controller holds the event open; null otherwise.
    engine::Node* createEntrance() override;
    engine::Node* createActivityWnd() override;
    bool actived() override;

protected:
    ZRN_ActivityMammon();
    friend class ZRN_ActivityBasic;

private:
    static ZRN_FunctionMammon* controller();
};
