/*
 * Passes the ten-card window a limit of twenty and its own layout; all else is inherited.
 */
#include "shops/ZRN_ToyLayer20Ex.h"

ZRN_ToyLayer20Ex::ZRN_ToyLayer20Ex()
    : ZRN_ToyLayerRewardTen(kTwentyLimit, kLayout)
{
}

ZRN_ToyLayer20Ex::~ZRN_ToyLayer20Ex() = default;

ZRN_ToyLayer20Ex* ZRN_ToyLayer20Ex::create()
{
    return initialised(new (std::nothrow) ZRN_ToyLayer20Ex());
}
