#pragma once

#include <cstdint>
#include <memory>

#include "activities/ZRN_ActivityBasic.h"

// The open-server fund in the activity centre (activity 10009): its pane the fund window of
// function 311, its red dot a fund not bought, a fund tier reached and not claimed, or a
// welfare tier reached and not claimed.
class ZRN_ActivityKaifujijin : public ZRN_ActivityBasic
{
public:
    static constexpr uint16_t kActivityId = 10009;

    static std::shared_ptr<ZRN_ActivityKaifujijin> create();

    bool init() override { return true; }
    engine::Node* createEntrance() override;
    engine::Node* createActivityWnd() override;
    bool actived() override;

protected:
    ZRN_ActivityKaifujijin() : ZRN_ActivityBasic(kActivityId) {}
    friend class ZRN_ActivityBasic;
};
