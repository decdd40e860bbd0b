/*
 * Checks what ZRN_NoticeData keeps from a notice reply and which id it sends when it asks for
 * notices. Replies are handed straight to the store, which is destroyed and rebuilt for each table
 * row, so no row sees another's result. Only the request test waits for a frame at the server.
 */
#include "LoadingFixture.h"
#include "NoticeMessages.h"

#include "social/ZRN_NoticeData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zrntest::SampleNotice;
namespace Notice = zrntest::NoticeMessages;

namespace
{
struct NoticeCase
{
    const char* name;
    std::vector<uint32_t> ids;
    std::vector<SampleNotice> notices;
    uint32_t highest;
    uint32_t second;
    std::string text;
};

class NoticeStore : public LoadingFixture
{
protected:
    static ZRN_NoticeData* store() { return ZRN_NoticeData::getInstance(); }
};

// Before each reply the store holds highest id 50, second id 40 and the text "旧公告".
TEST_F(NoticeStore, ReplyKeepsTheFirstTwoEntriesOfEachListAndTheLastNoticesText)
{
    // The ids count first, then the notices, each by position. With id 60 and a notice 12, the
    // highest id ends as 12, not 60, while the second id keeps its 40.
    const std::vector<NoticeCase> cases = {
        {"both lists empty change nothing", {}, {}, 50, 40, "旧公告"},
        {"one id", {7}, {}, 7, 40, "旧公告"},
        {"two ids, the larger second", {5, 9}, {}, 9, 9, "旧公告"},
        {"two ids, the larger first", {9, 5}, {}, 9, 5, "旧公告"},
        {"one notice shows its own text and replaces the listed id", {60}, {{12, "标题", "正文"}}, 12, 40, "正文"},
        {"two notices show the second one's content", {}, {{12, "一", "甲"}, {30, "二", "乙"}}, 30, 30, "乙"},
        {"the first notice's id stays when it is larger", {}, {{33, "一", "甲"}, {30, "二", "乙"}}, 33, 30, "乙"},
        {"entries past two are read and dropped",
         {1, 2, 3},
         {{11, "一", "甲"}, {22, "二", "乙"}, {99, "三", "丙"}},
         22,
         22,
         "乙"},
    };
    for (const NoticeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZRN_NoticeData::destroyInstance();
        deliver(store(), Notice::notice(1, {50, 40}, {}));
        // The reply before this has no notices and so brings no text; the old one is set by hand.
        store()->setNotice("旧公告");

        deliver(store(), Notice::notice(3, c.ids, c.notices));
        EXPECT_EQ(store()->getNoticePicID(), 3);
        EXPECT_EQ(store()->getHighestNoticeID(), c.highest);
        EXPECT_EQ(store()->getNoticeID(), c.second);
        EXPECT_EQ(store()->getNotice(), c.text);
    }
}

TEST_F(NoticeStore, AsksWithTheHighestIdItKnows)
{
    // The larger id comes second, so sending the first one would fail.
    deliver(store(), Notice::notice(1, {17, 23}, {}));
    store()->sendMessageNotice();
    const auto frame = server.waitForFrame(Notice::kNotice, kDeadline);
    ASSERT_TRUE(frame);
    EXPECT_EQ(Notice::readNoticeRequest(*frame), 23u);
}
}
