/*
 * Checks the number and time formatting of NSGameHelper against tables of inputs and exact
 * expected strings. Most cases are plain calls, but the buffer form is also tried at sizes where a
 * multi-byte character would be cut. The date test depends on the process time zone, so it runs
 * inside a guard that sets TZ and puts it back.
 */
#include "framework/windows/NSGameHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

namespace
{
// The prefix counts only when usePrefix is set and the pointer is not null; otherwise the number
// stands alone.
struct NumberCase
{
    uint64_t n;
    bool usePrefix;
    const char* prefix;
    const char* expected;
};

TEST(FormatNumberTest, FormatsAsATable)
{
    // From 100000 on the value is divided by 10000, rounded down and marked with 万: 123456 becomes
    // 12万, while 99999 is still written out. The last row is the largest uint64_t, which must not
    // overflow.
    const NumberCase cases[] = {
        {0, false, nullptr, "0"},
        {99999, false, nullptr, "99999"},
        {100000, false, nullptr, "10万"},
        {123456, true, "x", "x12万"},
        {123456, false, "x", "12万"},
        {500, true, "金币:", "金币:500"},
        {500, true, nullptr, "500"},
        {18446744073709551615ull, false, nullptr, "1844674407370955万"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(NSGameHelper::FormatNumber(c.n, c.usePrefix, c.prefix), c.expected) << c.n;
}

TEST(FormatNumberTest, BufferFormCutsAtAWholeCharacter)
{
    // "12万" is 2 + 3 bytes; a buffer of 5 bytes holds "12" and the terminator only.
    char small[5];
    // A shortened text still counts as success; false is kept for an unusable buffer.
    ASSERT_TRUE(NSGameHelper::FormatNumber(small, sizeof small, 123456, false, nullptr));
    EXPECT_STREQ(small, "12");

    // Two digits, three bytes for 万 and the terminator make exactly six.
    char fits[6];
    ASSERT_TRUE(NSGameHelper::FormatNumber(fits, sizeof fits, 123456, false, nullptr));
    EXPECT_STREQ(fits, "12万");

    // A long prefix from data never runs past the buffer.
    const std::string prefix(100, 'p');
    char bounded[8] = {};
    ASSERT_TRUE(NSGameHelper::FormatNumber(bounded, sizeof bounded, 7, true, prefix.c_str()));
    // Eight bytes leave room for seven characters of prefix, so the number itself is cut away
    // entirely.
    EXPECT_EQ(std::string(bounded), std::string(7, 'p'));

    EXPECT_FALSE(NSGameHelper::FormatNumber(nullptr, 8, 1, false, nullptr));
    EXPECT_FALSE(NSGameHelper::FormatNumber(bounded, 0, 1, false, nullptr));
}

// The name is carried along for failure messages, since a std::function cannot be printed.
struct TimeCase
{
    std::function<std::string(int)> format;
    const char* name;
    int seconds;
    const char* expected;
};

TEST(TimeFormatTest, FormatsAsATable)
{
    using namespace NSGameHelper;
    // 90061 is one day, one hour, one minute and one second, so it shows each carry. HMS has no
    // day field and counts 25 hours; MS_colon drops whole hours, so 3725 gives 02:05 and 3600
    // gives 00:00. Delta2String leaves out parts that are zero, which makes 0 an empty string.
    // Delta2Data keeps only the largest unit, rounded down but at least one minute: 30 gives 1
    // minute, 3599 gives 59.
    const TimeCase cases[] = {
        {formatTimeStringDHM, "DHM", 0, "0天00时00分"},
        {formatTimeStringDHM, "DHM", 90061, "1天01时01分"},
        {formatTimeStringDHM, "DHM", 86399, "0天23时59分"},
        {formatTimeStringDHMS, "DHMS", 90061, "1天01时01分01秒"},
        {formatTimeStringDHMS, "DHMS", 59, "0天00时00分59秒"},
        {formatTimeStringHMS, "HMS", 90061, "25时01分01秒"},
        {formatTimeStringHMS, "HMS", 3599, "00时59分59秒"},
        {formatTimeStringHMS_colon, "HMS_colon", 90061, "25:01:01"},
        {formatTimeStringHMS_colon, "HMS_colon", 0, "00:00:00"},
        {formatTimeStringMS_colon, "MS_colon", 3725, "02:05"},
        {formatTimeStringMS_colon, "MS_colon", 3599, "59:59"},
        {formatTimeStringMS_colon, "MS_colon", 3600, "00:00"},
        {convertDeltaTime2String, "Delta2String", 3725, "1小时2分钟5秒"},
        {convertDeltaTime2String, "Delta2String", 0, ""},
        {convertDeltaTime2String, "Delta2String", 3600, "1小时"},
        {convertDeltaTime2String, "Delta2String", 7260, "2小时1分钟"},
        {convertDeltaTime2String, "Delta2String", 45, "45秒"},
        {convertDeltaTime2String, "Delta2String", 90000, "25小时"},
        {convertDeltaTime2Data, "Delta2Data", 30, "1分钟前"},
        {convertDeltaTime2Data, "Delta2Data", 0, "1分钟前"},
        {convertDeltaTime2Data, "Delta2Data", 60, "1分钟前"},
        {convertDeltaTime2Data, "Delta2Data", 3599, "59分钟前"},
        {convertDeltaTime2Data, "Delta2Data", 7200, "2小时前"},
        {convertDeltaTime2Data, "Delta2Data", 86400 * 3 + 5, "3天前"},
    };
    for (const TimeCase& c : cases)
        EXPECT_EQ(c.format(c.seconds), c.expected) << c.name << "(" << c.seconds << ")";
}

// Sets TZ for the length of a test and restores it.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        // The value is copied before setenv, which may invalidate the pointer getenv returned.
        const char* old = std::getenv("TZ");
        m_hadOld = old != nullptr;
        if (old)
            m_old = old;
        setenv("TZ", zone, 1);
        // The C library caches the zone, so it has to be told to read TZ again.
        tzset();
    }
    ~ScopedTimeZone()
    {
        // An unset TZ is not the same as an empty one, so it is removed again instead of being set
        // to "".
        if (m_hadOld)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_hadOld = false;
    std::string m_old;
};

TEST(TimeFormatTest, LocalDateIsPaddedWithBlanks)
{
    {
        ScopedTimeZone utc("UTC0");
        // Hours, minutes and seconds are padded to two places with blanks; month and day are not
        // padded.
        EXPECT_EQ(NSGameHelper::getDataTimeByUnixStamp(0), "1970-1-1  0: 0: 0");
        // 2015-03-07 12:05:09 UTC
        EXPECT_EQ(NSGameHelper::getDataTimeByUnixStamp(1425729909u), "2015-3-7 12: 5: 9");
    }
    {
        // Eight hours east of UTC: the local date moves to the next day.
        ScopedTimeZone china("CST-8");
        // POSIX zone offsets count westwards, so "CST-8" lies east of UTC. 12:05:09 plus 12 hours
        // is 00:05:09 UTC on the 8th, which is 08:05:09 there.
        EXPECT_EQ(NSGameHelper::getDataTimeByUnixStamp(1425729909u + 12 * 3600), "2015-3-8  8: 5: 9");
    }
}
} // namespace
