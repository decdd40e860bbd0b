#include "account/ZRN_VersionNumber.h"

#include <gtest/gtest.h>

namespace
{

TEST(VersionNumberTest, VersionsCompareNumberByNumber)
{
    struct Case
    {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"1.2.3", "1.2.4", -1},
        {"1.2.3", "1.2.3", 0},
        {"1.2.3", "1.2.2", 1},
        {"1.2.3", "1.3.0", -1},
        {"1.0.9", "1.0.10", -1}, // by number, not by character
        {"1.9", "1.10", -1},
        {"2.0", "1.99.99", 1},
        {"1.2", "1.2.0", 0},     // a missing number counts as 0
        {"1.2", "1.2.1", -1},
        {"1.02", "1.2", 0},
        {"", "1", -1},
        {"0.0.0", "", 0},
        {"9", "12", -1},         // resource versions are plain numbers
        {"1.2b", "1.2", 0},      // a part's leading digits are its number
        {"1.x", "1.0", 0},
        {"1.99999999999999999999999", "1.100000000000000000000000", -1}, // no overflow
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        const int order = ZRN_VersionNumber::compare(c.a, c.b);
        EXPECT_EQ((order > 0) - (order < 0), c.order);
        EXPECT_EQ(ZRN_VersionNumber::isOlder(c.a, c.b), c.order < 0);
        const int reverse = ZRN_VersionNumber::compare(c.b, c.a);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.order);
    }
}

} // namespace
