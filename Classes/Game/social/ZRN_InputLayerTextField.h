#pragma once

#include "social/ZRN_InputLayerKeyboard.h"

// The input layer whose field takes the keyboard when tapped and gives it back when a tap
// lands elsewhere; the field stands 50 points above the window's centre.
class ZRN_InputLayerTextField : public ZRN_InputLayerKeyboard
{
public:
    static constexpr float kRaise = 50.f;

    ENGINE_CREATE_FUNC(ZRN_InputLayerTextField)

    void onClickTrackNode(bool inside) override;
    void onEnter() override;

protected:
    ZRN_InputLayerTextField() = default;
};
