#pragma once

// The texts of the daily challenges' refusals, one table per challenge, by index: 0 no fights
// left (fight reply result 1), 1 cooling down (result 2), 2 level too low (result 3), 3 the
// window's own cool-down test; 4-19 empty. Both tables hold the same texts.
namespace NSBattleCoinProtocol
{
constexpr int kTextCount = 20;
constexpr int kCoolingDownText = 3;
extern const char* const Lan[kTextCount];
// The text of a fight reply's result in the table; empty for 0 and results without one.
const char* textOfResult(const char* const (&texts)[kTextCount], int result);
}

namespace NSDiyuqingbingProtocol
{
extern const char* const Lan[NSBattleCoinProtocol::kTextCount];
}
