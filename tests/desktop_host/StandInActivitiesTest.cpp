// The activities of the stand-in services on their one clock: the list and the partner-draw
// state at login, and the pushes when a test moves the clock.
#include "ActivityMessages.h"
#include "BodyReader.h"
#include "BodyWriter.h"
#include "NoticeMessages.h"
#include "StandInClient.h"
#include "StandInServices.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using zrntest::BodyReader;
using zrntest::BodyWriter;
using zrntest::GameFrame;
namespace Activities = zrntest::ActivityMessages;

namespace {

std::vector<uint16_t> idsOf(const std::optional<GameFrame>& list)
{
    std::vector<uint16_t> ids;
    if (!list)
        return ids;
    BodyReader in(list->body);
    for (uint16_t n = in.u16(); n > 0 && in.ok(); --n)
        ids.push_back(in.u16());
    return ids;
}

// 13902's two open flags.
std::pair<int, int> openFlags(const std::optional<GameFrame>& state)
{
    if (!state || state->body.size() < 2)
        return {-1, -1};
    return {state->body[0], state->body[1]};
}

TEST(StandInActivities, TheListAndTheEventFollowTheServicesClock)
{
    StandInServices services;
    ASSERT_NE(services.clock(), nullptr);
    services.clock()->freeze();
    StandInClient sample(services, StandInServices::kSampleAccount);
    ASSERT_TRUE(sample.signedIn());

    // The heartbeat carries the clock's time.
    const std::optional<GameFrame> beat = sample.ask(BodyWriter().frame(10013), 10014);
    ASSERT_TRUE(beat);
    EXPECT_EQ(BodyReader(beat->body).u32(), services.clock()->now());

    // The points loading brings the points alone: the client sends it before it makes the
    // controller that reads the list. The sample account has points.
    const std::optional<GameFrame> pointsReply =
        sample.ask(BodyWriter().frame(Activities::kPointsRequest), Activities::kPointsReply);
    ASSERT_TRUE(pointsReply);
    EXPECT_EQ(BodyReader(pointsReply->body).u16(), 2) << "two points types";
    ASSERT_TRUE(sample.ask(BodyWriter().frame(10013), 10014));
    EXPECT_FALSE(sample.pushed(zrntest::ActivitySchedule::kListPush)) << "a list before its receiver exists is lost";
    // The notice, the burst's last request, brings the list after its reply.
    const std::optional<GameFrame> list = sample.ask(BodyWriter().u32(0).frame(zrntest::NoticeMessages::kNotice),
                                                     zrntest::ActivitySchedule::kListPush);
    ASSERT_TRUE(list);
    EXPECT_TRUE(sample.pushed(zrntest::NoticeMessages::kNoticeReply)) << "the list comes after the notice";
    EXPECT_EQ(idsOf(list), (std::vector<uint16_t>{10010, 10011, Activities::kLimitedDraw, Activities::kPointsDraw,
                                                  10004, 10003, 10001, 10002, 10005, 10009, Activities::kFestival,
                                                  Activities::kMealEnergy, Activities::kMonthCard,
                                                  Activities::kToyDiscount, Activities::kDoubleRecharge}))
        << "the VIP gift and the fund are always open";
    EXPECT_EQ(openFlags(sample.ask(BodyWriter().frame(Activities::kQixiaInfoRequest), Activities::kQixiaInfoReply)),
              std::make_pair(1, 1));

    // Past the limited draw's third day: the state and the list come again, without it.
    services.clock()->moveTo(services.activities()->endOf(Activities::kLimitedDraw));
    EXPECT_EQ(openFlags(sample.answer(Activities::kQixiaInfoReply)), std::make_pair(0, 1));
    EXPECT_EQ(idsOf(sample.answer(zrntest::ActivitySchedule::kListPush)),
              (std::vector<uint16_t>{10010, 10011, Activities::kPointsDraw, 10004, 10003, 10001, 10002, 10005, 10009,
                                     Activities::kFestival,
                                     Activities::kMealEnergy, Activities::kMonthCard, Activities::kDoubleRecharge}));

}
} // namespace
