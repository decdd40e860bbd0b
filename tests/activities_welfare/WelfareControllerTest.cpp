/*
 * Tests the welfare controller by itself, without windows: how it fills its activities from the
 * login notice, keeps them in step with later lists, and applies claims and pushes. Records stay
 * in place across lists, so tests hold on to pointers and look at them again after more messages.
 * The notice carries headers and full details together, while a list brings headers only. The
 * remaining tests cover the red dot and the bytes of the requests.
 */
#include "WelfareFixture.h"

#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"

namespace
{
using namespace welfaretest;
using Ids = std::vector<uint16_t>;

class WelfareController : public WelfareFixture
{
};

TEST_F(WelfareController, TheNoticesTailGivesTheListWithEveryDetail)
{
    ASSERT_NE(welfare(), nullptr);
    pushNotice(sample());
    // The order is part of the check, since the controller keeps its activities in a fixed
    // sequence.
    EXPECT_EQ(heldWelfareIds(), (Ids{207, 202, 203, 204, 206, 208, 201, 205, 209, 211, 210}));
    ZRN_AcitivityData* total = welfare()->queryActivityByID(202);
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->getHasDetailInfo());
    EXPECT_EQ(total->getActivityName(), "累计充值");
    EXPECT_EQ(total->getActivityType(), 2);
    EXPECT_EQ(total->getTypeValue(), 1250u);
    ASSERT_EQ(total->getDraws().size(), 2u);
    EXPECT_EQ(total->getDraws().at(1)->getDescription(), "累计充值200元");
    EXPECT_EQ(total->getDraws().at(1)->getActivityID(), 202) << "rows know their activity";
    EXPECT_EQ(total->getDraws().at(1)->getType(), 2) << "and its type";

    // Points costs keep their type in the high half of the amount.
    ZRN_ActivityDraw* points = welfare()->queryActivityByID(205)->queryAcitvityDraw(3);
    ASSERT_NE(points, nullptr);
    ZRN_RewardData* cost = points->getFirstCost();
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->getValue(), ZRN_DataConfigure::getInstance()->getItemIntegrateID());
    // The type 2 is shifted into the upper 16 bits and the 20 points stay in the lower ones: 2 x
    // 65536 + 20 = 131092. Code that used the count directly would ask for that many.
    EXPECT_EQ(cost->getCount(), (2u << 16) | 20u);
    EXPECT_TRUE(welfare()->queryActivityByID(208)->getEndTime() == 0) << "a login reward that does not end";
}

TEST_F(WelfareController, ADetailOfAnIdNotListedIsSkippedAndTheNextStillRead)
{
    // Headers of 202 only; details of 999 (unknown) and then 202.
    std::vector<WelfareActivity> listed = only({202});
    WelfareActivity stranger = only({206}).front();
    // Only the id changes. The block stays well formed, so the controller has to read all of it to
    // find where the next one begins.
    stranger.id = 999;
    zrntest::BodyWriter tail;
    tail.u16(1).u16(202).str("function_30201_on.png").str("累计充值");
    const zrntest::Bytes stray = SampleWelfare({stranger}).noticeTail();
    const zrntest::Bytes known = SampleWelfare(listed).noticeTail();
    // The tails' detail blocks start after their one header (u16 count, u16 id, two strings).
    const auto detailsOf = [](const zrntest::Bytes& bytes, const WelfareActivity& activity) {
        // The header is the u16 count, the u16 id, two strings with a u16 length each, and the u16
        // count of details. With 21 bytes of icon name and 12 bytes of name that makes 2 + 2 + 2 +
        // 21 + 2 + 12 + 2 = 43. The cut at the other end takes off the closing u16, which is
        // written once for the joined tail.
        const std::size_t header = 2 + 2 + 2 + activity.icon.size() + 2 + activity.name.size() + 2;
        return zrntest::Bytes(bytes.begin() + static_cast<long>(header), bytes.end() - 2);
    };
    tail.u16(2).raw(detailsOf(stray, stranger)).raw(detailsOf(known, listed.front())).u16(0);
    zrntest::GameFrame frame = zrntest::NoticeMessages::notice(zrntest::SamplePlayer::first());
    // A tail without activities is three u16 values, 6 bytes in all. They are removed so that the
    // tail built above can take their place.
    frame.body.resize(frame.body.size() - 6);
    frame.body.insert(frame.body.end(), tail.bytes().begin(), tail.bytes().end());
    deliver(ZRN_NoticeData::getInstance(), frame);

    EXPECT_EQ(heldWelfareIds(), (Ids{202}));
    ZRN_AcitivityData* total = welfare()->queryActivityByID(202);
    EXPECT_TRUE(total->getHasDetailInfo());
    // Skipping an unknown id must still consume its rows. Otherwise this value would be read from
    // the middle of the stray block.
    EXPECT_EQ(total->getTypeValue(), 1250u) << "the block after the stray one is read in place";
    EXPECT_EQ(total->getDraws().size(), 2u);
}

TEST_F(WelfareController, ListsKeepHeldActivitiesAppendNewOnesAndRemoveMissingOnes)
{
    pushNotice(only({202, 206}));
    // The pointer is kept to show later that the same record survives, not an equal copy under the
    // same id.
    ZRN_AcitivityData* kept = welfare()->queryActivityByID(206);
    // The same ids under other names: nothing changes, not even the names.
    std::vector<WelfareActivity> renamed = only({206, 202});
    renamed[0].name = "改名";
    pushList(renamed);
    // The list named 206 first, but the held order does not follow it.
    EXPECT_EQ(heldWelfareIds(), (Ids{202, 206}));
    EXPECT_EQ(welfare()->queryActivityByID(206), kept);
    EXPECT_EQ(kept->getActivityName(), "消费返利");

    m_server.setSilent(true);
    // 202 is missing and goes, 206 stays, and 207 is added at the end without a detail. The silent
    // server would still record a request, so the check below can tell that none was sent.
    pushList(only({207, 206}));
    EXPECT_EQ(heldWelfareIds(), (Ids{206, 207})) << "survivors first, then the new ones";
    EXPECT_TRUE(kept->getHasDetailInfo()) << "the detail stays";
    EXPECT_FALSE(welfare()->queryActivityByID(207)->getHasDetailInfo());
    EXPECT_TRUE(m_server.framesOf(SampleWelfare::kInfo).empty()) << "no detail is asked for";

    // A cut list removes nothing.
    zrntest::GameFrame cut = SampleWelfare(only({206})).list();
    // Sets the low byte of the u16 count to 3 while a single activity follows. The read runs out
    // of bytes, and removing by a half-read list would wrongly drop 207.
    cut.body[1] = 3;
    deliver(welfare(), cut);
    EXPECT_EQ(heldWelfareIds(), (Ids{206, 207}));
}

TEST_F(WelfareController, ClaimsAndPushesChangeOnlyTheRowsTheyName)
{
    pushNotice(only({202, 205}));
    ZRN_ActivityDraw* row = welfare()->queryActivityByID(202)->queryAcitvityDraw(1);
    deliver(welfare(), drawReply(7));
    EXPECT_EQ(row->getCanDrawTimes(), 1) << "a refusal changes nothing";
    // After the result come the activity, the row, the times already drawn and the times still
    // open. The 1 and the 0 replace the row's values.
    deliver(welfare(), drawReply(1, 202, 1, 1, 0));
    EXPECT_EQ(row->getAlreadyDrawTimes(), 1);
    EXPECT_EQ(row->getCanDrawTimes(), 0);
    deliver(welfare(), drawReply(1, 999, 1, 5, 5));
    // Here the activity is known but row 9 is not, while the line before has an unknown activity.
    // Both lookups have to cope with finding nothing.
    deliver(welfare(), zrntest::BodyWriter().u16(202).u16(9).u16(4).frame(ZRN_FunctionActivity::kDrawUpdate));
    EXPECT_EQ(row->getCanDrawTimes(), 0) << "unknown activities and rows are ignored";
    deliver(welfare(), zrntest::BodyWriter().u16(202).u16(1).u16(2).frame(ZRN_FunctionActivity::kDrawUpdate));
    EXPECT_EQ(row->getCanDrawTimes(), 2);
    deliver(welfare(), zrntest::BodyWriter().u16(202).u32(4000).frame(ZRN_FunctionActivity::kRecordUpdate));
    // The pushed number is the new total and not an increase: 1250 becomes 4000, not 5250.
    EXPECT_EQ(welfare()->queryActivityByID(202)->getTypeValue(), 4000u);
}

TEST_F(WelfareController, ExchangesGiveNoRedDot)
{
    // The same activity is sent under different types, each time with a claimable row. Types 1 and
    // 5 are the exchanges, so only the type decides the outcome.
    const struct
    {
        uint8_t type;
        bool dot;
    } cases[] = {{1, false}, {5, false}, {2, true}, {7, true}, {0, true}};
    for (const auto& c : cases)
    {
        std::vector<WelfareActivity> list = only({205});
        list[0].type = c.type;
        list[0].rows[0].can = 2;
        pushNotice(list);
        // The two checks separate the levels: the record reports its claimable row whatever its
        // type is, and the controller leaves the exchanges out when it decides on the dot.
        EXPECT_EQ(welfare()->activated(), c.dot) << "type " << int(c.type);
        EXPECT_TRUE(welfare()->queryActivityByID(205)->actived()) << "the record itself has a claimable row";
    }
    pushNotice(only({203}));
    EXPECT_FALSE(welfare()->activated()) << "nothing to claim";
}

TEST_F(WelfareController, RequestsCarryTheirIds)
{
    m_server.setSilent(true);
    ASSERT_TRUE(welfare()->SendActivityInfoGet(205));
    ASSERT_TRUE(welfare()->SendActivityDraw(205, 3));
    // The draw was sent second, so once it has arrived the info request is there as well and both
    // can be read without another wait.
    ASSERT_TRUE(m_server.waitForFrames(SampleWelfare::kDraw, 1, std::chrono::seconds(15)));
    // Ids are sent as u16 with the high byte first, so 205 becomes 0, 205. The draw adds the row
    // id in the same form.
    EXPECT_EQ(m_server.framesOf(SampleWelfare::kInfo).at(0).body, (zrntest::Bytes{0, 205}));
    EXPECT_EQ(m_server.framesOf(SampleWelfare::kDraw).at(0).body, (zrntest::Bytes{0, 205, 0, 3}));
}
} // namespace
