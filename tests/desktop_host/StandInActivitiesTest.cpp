// The activities of the stand-in services on their one clock: the list and the partner-draw
// state at login, and the pushes when a test moves the clock.
#include "ActivityMessages.h"
#include "BodyReader.h"
#include "BodyWriter.h"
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

    // The points loading brings the list after the points; the sample account has points.
    const std::optional<GameFrame> points = sample.ask(BodyWriter().frame(Activities::kPointsRequest),
                                                       zrntest::ActivitySchedule::kListPush);
    ASSERT_TRUE(points);
    EXPECT_EQ(idsOf(points), (std::vector<uint16_t>{Activities::kLimitedDraw, Activities::kPointsDraw, 10004, 10003,
                                                    10001, 10002, 10005, 10009, Activities::kMealEnergy,
                                                    Activities::kMonthCard, Activities::kToyDiscount,
                                                    Activities::kDoubleRecharge}))
        << "the VIP gift and the fund are always open";
    ASSERT_TRUE(sample.pushed(Activities::kPointsReply));
    EXPECT_EQ(BodyReader(sample.pushed(Activities::kPointsReply)->body).u16(), 2) << "two points types";
    EXPECT_EQ(openFlags(sample.ask(BodyWriter().frame(Activities::kQixiaInfoRequest), Activities::kQixiaInfoReply)),
              std::make_pair(1, 1));

    // Past the limited draw's third day: the state and the list come again, without it.
    services.clock()->moveTo(services.activities()->endOf(Activities::kLimitedDraw));
    EXPECT_EQ(openFlags(sample.answer(Activities::kQixiaInfoReply)), std::make_pair(0, 1));
    EXPECT_EQ(idsOf(sample.answer(zrntest::ActivitySchedule::kListPush)),
              (std::vector<uint16_t>{Activities::kPointsDraw, 10004, 10003, 10001, 10002, 10005, 10009,
                                     Activities::kMealEnergy, Activities::kMonthCard, Activities::kDoubleRecharge}));

}
} // namespace
