#include "ActivityFixture.h"
#include "NoticeMessages.h"

#include "activities/ZRN_ActivityQixiaRankData.h"
#include "activities/ZRN_QixiaInfo.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "platform/FileUtils.h"
#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_MailReward.h"

#include <chrono>

namespace
{
using namespace activitytest;
using namespace std::chrono_literals;
constexpr uint32_t kDay = zrntest::StandInClock::kDaySeconds;

class PartnerDrawEvent : public ActivityFixture
{
protected:
    // One sub-event entry of 13902 with a description and `tiers` reward tiers.
    static void entry(BodyWriter& body, uint32_t id, uint8_t type, uint32_t free, const std::string& text, uint16_t tiers)
    {
        // The order and width of these writes are the frame format: a field left out or widened
        // would shift those after it, the text and the tier count included. Fixed numbers stand
        // where the tests do not look at the value.
        body.u32(id).u8(type).u32(100).u32(200).u16(type).u16(7).u32(free).u16(280).u16(2500).str(text).u16(1010).u16(0);
        body.u16(tiers);
        // Tier i starts with i + 1 twice, then a count of one, that reward (2, 100) and a closing
        // 0. Two tiers therefore begin with 1, 1 and 2, 2.
        for (uint16_t i = 0; i < tiers; ++i)
            body.u16(i + 1).u16(i + 1).u16(1).u16(2).u32(100).u16(0);
    }
    static GameFrame draw(uint32_t id, uint8_t result, uint32_t free, uint16_t rank)
    {
        BodyWriter body;
        body.u32(id).u8(0).u8(result);
        // Result 0 alone carries more: the new free count, the rank and two zeros. Another result
        // ends the body after its own byte.
        if (result == 0)
            body.u32(free).u16(rank).u16(0).u16(0);
        return body.frame(ZRN_FunctionQixia::kDrawReply);
    }
};

TEST_F(PartnerDrawEvent, TheStateReadsBothSubEventsAndALaterEntryReplacesAnEarlierOne)
{
    ZRN_FunctionQixia* event = qixia();
    ASSERT_NE(event, nullptr);
    EXPECT_FALSE(event->getStatusQXLX());
    pushQixia(1, 0);
    EXPECT_TRUE(event->getStatusQXLX());
    EXPECT_TRUE(event->getStatusQXJF());
    // The pointer is used again after the second frame, which works because the controller updates
    // its record in place instead of making a new one.
    const ZRN_QixiaInfo* limited = event->getInfoQXLX();
    EXPECT_EQ(limited->getActivityID(), 10012u);
    EXPECT_EQ(limited->getEndTime(), schedule->endOf(10012));
    EXPECT_EQ(limited->getFreeTime(), 1u);
    EXPECT_EQ(limited->getFullCardID(), Activities::kLimitedPartner);
    EXPECT_EQ(limited->getRewardView().size(), 3u);
    EXPECT_EQ(event->getInfoQXJF()->getActivityID(), 10013u);
    EXPECT_EQ(event->getInfoQXJF()->getIntegrateType(), Activities::kPointsDrawType);

    // The same sub-event twice: the later entry's values and tiers; an empty text empties it.
    BodyWriter body;
    // The count of 2 covers two entries of the same id, so the points draw is absent from this
    // frame and closes.
    body.u8(1).u8(0).u16(2);
    // Nothing of this entry may remain after the next one: 3 free draws instead of 5, no text, and
    // one tier rather than the three that adding them up would give.
    entry(body, 10012, 1, 5, "第一次", 2);
    entry(body, 10012, 1, 3, "", 1);
    deliver(event, body.frame(ZRN_FunctionQixia::kInfoReply));
    EXPECT_FALSE(event->getStatusQXJF());
    EXPECT_EQ(limited->getFreeTime(), 3u);
    EXPECT_EQ(limited->getDescribe(), "");
    ASSERT_EQ(limited->getRewardView().size(), 1u);
    EXPECT_EQ(limited->getRewardView().at(0)->getMailReward()->getItemList().size(), 1u);
    EXPECT_EQ(event->getInfoQXJF()->getFreeTime(), 0u) << "a closed sub-event keeps its last values";
}

TEST_F(PartnerDrawEvent, ADrawResultChangesOnlyTheRecordOfItsIdAndOnlyOnSuccess)
{
    ZRN_FunctionQixia* event = qixia();
    pushQixia(1, 1);
    // The rows build on each other, starting from one free draw each. The refusal changes nothing,
    // the success for 10012 sets its count to 9 and its rank to 4, the one for 10013 sets the
    // other count, and the unknown 10999 leaves both records as they are.
    const struct
    {
        uint32_t id;
        uint8_t result;
        uint32_t limitedFree, pointsFree;
        uint16_t limitedRank;
    } cases[] = {
        {10012, 3, 1, 1, 0},
        {10012, 0, 9, 1, 4},
        {10013, 0, 9, 9, 4},
        {10999, 0, 9, 9, 4},
    };
    for (const auto& c : cases)
    {
        deliver(event, draw(c.id, c.result, 9, 4));
        EXPECT_EQ(event->getInfoQXLX()->getFreeTime(), c.limitedFree) << c.id << "/" << int(c.result);
        EXPECT_EQ(event->getInfoQXJF()->getFreeTime(), c.pointsFree) << c.id << "/" << int(c.result);
        EXPECT_EQ(event->getInfoQXLX()->getRank(), c.limitedRank);
    }
}

TEST_F(PartnerDrawEvent, TheRankingIsReplacedByEachReply)
{
    ZRN_FunctionQixia* event = qixia();
    const auto ranking = [](std::initializer_list<const char*> names) {
        BodyWriter body;
        body.u32(10012).u8(0).u16(static_cast<uint16_t>(names.size()));
        // Ranks follow the order of the names, and the score is 1000 divided by the rank in whole
        // numbers: three names get 1000, 500 and 333. The rank goes up after the row is written,
        // so the role id, score and rank of one row agree.
        uint16_t rank = 1;
        for (const char* name : names)
            body.u32(700000 + rank).u8(0).u8(1).u32(3).u16(30).str(name).u32(1000u / rank).u16(rank), ++rank;
        return body.frame(ZRN_FunctionQixia::kRankReply);
    };
    deliver(event, ranking({"青衫客", "白眉翁", "紫霞女"}));
    ASSERT_EQ(event->getRankList().size(), 3u);
    EXPECT_EQ(event->getRankList().at(1)->getRoleName(), "白眉翁");
    EXPECT_FALSE(event->getRankList().at(1)->getIsMale());
    deliver(event, ranking({"赤霄"}));
    ASSERT_EQ(event->getRankList().size(), 1u);
    EXPECT_EQ(event->getRankList().at(0)->getTotalScore(), 1000u);
}

TEST_F(PartnerDrawEvent, MovingTheStandInClockOpensAndClosesActivitiesWithoutWaiting)
{
    // The callback hands out the fixture's own state, not a copy, so a change made by the test
    // shows in the server's next answer.
    Activities::answerActivities(m_server, schedule, [this] { return state; });
    // The burst: the points, the controllers, then the notice (empty here), after which the
    // list comes.
    m_server.reply(zrntest::NoticeMessages::kNotice, std::vector<GameFrame>{});
    ZRN_Singleton<ZRN_SystemIntegrate>::getInstance()->onLoading();
    qixia()->onLoading();
    ZRN_OutgoingRequest notice(zrntest::NoticeMessages::kNotice, zrntest::NoticeMessages::kNoticeReply);
    notice.buffer().writeU32(0);
    ASSERT_TRUE(notice.send(false));
    // The schedule lists other activities too: only the partner-draw event's are looked at.
    const auto drawIds = [] {
        std::vector<int> ids;
        for (int id : heldIds())
            if (id == 10012 || id == 10013)
                ids.push_back(id);
        return ids;
    };
    // The list and the draw state arrive in separate frames, so both are waited for before either
    // is checked.
    ASSERT_TRUE(waitUntil([&] { return drawIds().size() == 2 && qixia()->getStatusQXJF(); }));
    EXPECT_EQ(drawIds(), (std::vector<int>{10012, 10013}));
    EXPECT_EQ(qixia()->getInfoQXLX()->getFreeTime(), 1u);

    // A free draw used, then a new day: it comes back, pushed with the state.
    {
        // The server reads this state while the test runs, so the change is made under its mutex.
        // The braces release the lock before the clock moves, because the push that follows needs
        // the same state.
        std::lock_guard<std::mutex> lock(state->mutex);
        state->freeDraws[0] = 0;
    }
    clock->toNextDay();
    ASSERT_TRUE(waitUntil([] { return qixia()->getInfoQXLX()->getFreeTime() == 1; }));

    // The limited draw closes after its third day, the points draw after its seventh.
    clock->moveTo(kOpening + 3 * kDay);
    ASSERT_TRUE(waitUntil([&] { return drawIds().size() == 1; }));
    EXPECT_EQ(drawIds(), (std::vector<int>{10013}));
    EXPECT_FALSE(qixia()->getStatusQXLX());
    clock->advance(4 * kDay);
    ASSERT_TRUE(waitUntil([&] { return drawIds().empty(); }));
    EXPECT_EQ(centre()->getActivityList(), schedule->openIds()) << "the list as the schedule has it now";
}

TEST(StandInClock, MovesAreToldAndARunningClockKeepsItsShift)
{
    // The clock stands 50 seconds into day 100. Ten seconds more make 60, the next day starts at
    // 0:00 of day 101, and the last move goes back to 0:00 of day 100; a move backwards is told
    // like the others.
    zrntest::StandInClock frozen(kDay * 100 + 50);
    std::vector<std::pair<uint32_t, uint32_t>> moves;
    frozen.onMoved([&moves](uint32_t before, uint32_t after) { moves.emplace_back(before, after); });
    frozen.advance(10);
    frozen.toNextDay();
    frozen.moveTo(kDay * 100);
    EXPECT_EQ(moves, (std::vector<std::pair<uint32_t, uint32_t>>{
                         {kDay * 100 + 50, kDay * 100 + 60}, {kDay * 100 + 60, kDay * 101}, {kDay * 101, kDay * 100}}));
    EXPECT_EQ(frozen.today(), 100u);

    zrntest::StandInClock running;
    const uint32_t before = running.now();
    running.advance(5 * kDay);
    // This clock goes on while the test runs, so the result is checked against a span of 60
    // seconds and not against one value.
    EXPECT_GE(running.now(), before + 5 * kDay);
    EXPECT_LT(running.now(), before + 5 * kDay + 60) << "shifted, not frozen far away";
}

class ActivityPoints : public ActivityFixture
{
protected:
    static ZRN_SystemIntegrate* points() { return ZRN_Singleton<ZRN_SystemIntegrate>::getInstance(); }
    static GameFrame reply(std::initializer_list<std::pair<uint16_t, uint32_t>> pairs)
    {
        // The body is a count and then a 16-bit type and a 32-bit value for each pair. A type
        // given twice is written twice, which the test of repeated types relies on.
        BodyWriter body;
        body.u16(static_cast<uint16_t>(pairs.size()));
        for (const auto& [type, value] : pairs)
            body.u16(type).u32(value);
        return body.frame(ZRN_SystemIntegrate::kReply);
    }
    static GameFrame push(uint16_t type, uint32_t value)
    {
        return BodyWriter().u16(type).u32(value).frame(ZRN_SystemIntegrate::kPush);
    }
};

TEST_F(ActivityPoints, TheReplyReplacesThePointsAndThePushSetsOneType)
{
    EXPECT_EQ(points()->getIntegrateByType(1), 0u) << "before the reply";
    deliver(points(), reply({{3, 10}, {1, 7}, {3, 20}}));
    EXPECT_EQ(points()->getIntegrateByType(3), 10u) << "a type listed twice keeps its first";
    EXPECT_EQ(points()->getIntegrateByType(1), 7u);
    // A push overwrites a type that is there, 1 going from 7 to 9, and adds one that is not, such
    // as 4. Type 3 is left alone.
    deliver(points(), push(1, 9));
    deliver(points(), push(4, 2));
    EXPECT_EQ(points()->getIntegrateByType(1), 9u);
    EXPECT_EQ(points()->getIntegrateByType(4), 2u);
    deliver(points(), reply({}));
    EXPECT_EQ(points()->getIntegrateByType(4), 0u) << "an empty reply empties the store";
}

TEST_F(ActivityPoints, TheStoreAsksAtLoadingAndTheStandInAnswersTheSampleAccountsPoints)
{
    // The sample state is made once and captured, so each answer comes from the same one. It is
    // separate from the state that the fixture holds.
    const auto sample = Activities::State::of(zrntest::SamplePlayer::first());
    Activities::answerActivities(m_server, schedule, [sample] { return sample; });
    points()->onLoading();
    // Waiting for the request first tells a store that did not ask from an answer that did not
    // arrive.
    ASSERT_TRUE(m_server.waitForFrame(ZRN_SystemIntegrate::kRequest, 3s).has_value());
    ASSERT_TRUE(waitUntil([] { return points()->getIntegrateByType(Activities::kLimitedPointsType) == 120; }));
    EXPECT_EQ(points()->getIntegrateByType(Activities::kPointsDrawType), 40u);
}

} // namespace
