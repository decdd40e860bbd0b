#pragma once

#include <cstdint>

#include "activities/ZRN_FunctionLuckyDraw.h"

// The controller of the god-of-wealth offering (function type 312, activity 10010): the event
// record; each offering of gold counts the offerings left down. Its loading asks for the
// records of both lotteries.
class ZRN_FunctionMammon : public ZRN_FunctionLuckyDraw
{
public:
    static constexpr int kFunctionType = 312;
    static constexpr uint16_t kActivityId = 10010;

    ZRN_FunctionMammon();
    ~ZRN_FunctionMammon() override;

    // 11966, once per login.
    void onLoading() override;
    int getFunctionType() const override { return kFunctionType; }
};
