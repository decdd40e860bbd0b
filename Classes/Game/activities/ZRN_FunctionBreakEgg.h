#pragma once

#include <cstdint>

#include "activities/ZRN_FunctionLuckyDraw.h"

// The controller of the break-golden-egg event (function type 313, activity 10011): the event
// record with the egg control (bit k set while egg k of the current three is broken). A draw
// spends a hammer and gold and counts no times down here; the god-of-wealth controller asks
// for both events' records.
class ZRN_FunctionBreakEgg : public ZRN_FunctionLuckyDraw
{
public:
    static constexpr int kFunctionType = 313;
    static constexpr uint16_t kActivityId = 10011;

    ZRN_FunctionBreakEgg();
    ~ZRN_FunctionBreakEgg() override;

    // Sends nothing: the god-of-wealth controller asks for both events.
    void onLoading() override;
    int getFunctionType() const override { return kFunctionType; }

    virtual uint8_t getEggControl() const { return m_event.eggControl; }
    virtual void setEggControl(uint8_t control) { m_event.eggControl = control; }
};
