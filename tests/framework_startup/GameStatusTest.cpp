/*
 * Pins how the two global time stamps decide whether a reconnection is worth trying, and that
 * initialize sets both back to 0.
 */
#include "framework/app/NSGameStatus.h"

#include <gtest/gtest.h>

namespace
{

TEST(GameStatusTest, AReconnectionIsWorthTryingAfterLessThan300SecondsAway)
{
    struct Case
    {
        std::time_t background, foreground;
        bool canReconnect;
    };
    // The limit is exclusive: 1299 - 1000 = 299 seconds still allows a reconnection, 1300 - 1000 =
    // 300 does not.
    const Case cases[] = {
        {0, 0, true},          // never in the foreground again
        {1000, 0, true},       // in the background now
        {1000, 1000, true},
        {1000, 1299, true},
        {1000, 1300, false},
        {1000, 5000, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.background << " -> " << c.foreground);
        NSGameStatus::gEnterBackgroundTimeStamp = c.background;
        NSGameStatus::gEnterForgroundTimeStamp = c.foreground;
        EXPECT_EQ(NSGameStatus::getCanRecontect(), c.canReconnect);
    }
    // The last case leaves 1000 and 5000 behind, so the zeros below come from initialize.
    NSGameStatus::initialize();
    EXPECT_EQ(NSGameStatus::gEnterBackgroundTimeStamp, 0);
    EXPECT_EQ(NSGameStatus::gEnterForgroundTimeStamp, 0);
    EXPECT_TRUE(NSGameStatus::getCanRecontect());
}

} // namespace
