/*
 * Checks how SampleBroadcasts hands frames to accounts in three ways: timed sample news, pushed
 * events and direct delivery. An account enters with signIn, whose second argument decides whether
 * it hears the sample news, and then empties its own queue with take. Time is a plain counter that
 * the tests move by hand, so nothing here waits on a real clock.
 */
#include "BroadcastMessages.h"

#include <gtest/gtest.h>

#include <vector>

using zrntest::GameFrame;
using zrntest::SampleBroadcasts;
namespace Broadcast = zrntest::BroadcastMessages;

namespace
{
std::vector<uint16_t> numbers(const std::vector<GameFrame>& frames)
{
    std::vector<uint16_t> out;
    for (const GameFrame& frame : frames)
        out.push_back(frame.number);
    return out;
}

class StandInBroadcasts : public ::testing::Test
{
protected:
    uint32_t m_now = 1000;
    // The lambda reads m_now at each call, so raising the member moves the clock of an object
    // already built.
    SampleBroadcasts m_broadcasts{[this] { return m_now; }};
    const std::vector<GameFrame> m_news = SampleBroadcasts::sampleNews();
};

TEST_F(StandInBroadcasts, TheSampleHearsItsNewsOnTheClockOnePieceAtATime)
{
    ASSERT_GE(m_news.size(), 2u);
    m_broadcasts.signIn(1, true);
    m_broadcasts.signIn(2, false);
    EXPECT_EQ(numbers(m_broadcasts.take(1)), std::vector<uint16_t>{m_news[0].number});
    EXPECT_TRUE(m_broadcasts.take(2).empty());
    // One second short of kInterval yields nothing and the next second yields the piece, so a
    // piece is due once exactly kInterval has passed.
    m_now += SampleBroadcasts::kInterval - 1;
    EXPECT_TRUE(m_broadcasts.take(1).empty());
    m_now += 1;
    const std::vector<GameFrame> second = m_broadcasts.take(1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].body, m_news[1].body);
    // Away for an hour: one piece on return, not a flood.
    m_now += 3600;
    EXPECT_EQ(m_broadcasts.take(1).size(), 1u);
    EXPECT_TRUE(m_broadcasts.take(1).empty());
    EXPECT_TRUE(m_broadcasts.take(2).empty());
}

TEST_F(StandInBroadcasts, WhatHappensReachesEverySignedInAccountOnce)
{
    m_broadcasts.signIn(1, false);
    m_broadcasts.signIn(2, false);
    m_broadcasts.push(Broadcast::rankTaken("甲", 1));
    m_broadcasts.push(Broadcast::bossKilled("乙", "赤焰魔君"));
    for (uint32_t accid : {1u, 2u})
    {
        EXPECT_EQ(numbers(m_broadcasts.take(accid)), (std::vector<uint16_t>{10308, 10308})) << accid;
        EXPECT_TRUE(m_broadcasts.take(accid).empty()) << accid;
    }
    // An account that never signed in hears nothing, and one signing in later hears from then on.
    EXPECT_TRUE(m_broadcasts.take(3).empty());
    // Five more than fit are pushed, numbered from 1000, so the last one carries 1000 +
    // kMostWaiting + 4. The queue stays at its limit and that newest piece is still in it.
    for (size_t i = 0; i < SampleBroadcasts::kMostWaiting + 5; ++i)
        m_broadcasts.push(Broadcast::partnerRecruited("丙", static_cast<uint16_t>(1000 + i)));
    const std::vector<GameFrame> waiting = m_broadcasts.take(1);
    ASSERT_EQ(waiting.size(), SampleBroadcasts::kMostWaiting);
    EXPECT_EQ(waiting.back().body, Broadcast::partnerRecruited("丙", 1000 + SampleBroadcasts::kMostWaiting + 4).body);
}
TEST_F(StandInBroadcasts, AccountsTheDelivererReachesHearAtOnceTheOthersWithTheirHeartbeat)
{
    std::vector<uint32_t> reached;
    // True means the frame has been delivered and must not wait in the queue as well; false leaves
    // it for take.
    m_broadcasts.setDeliver([&](uint32_t accid, const GameFrame&) {
        if (accid != 1)
            return false;
        reached.push_back(accid);
        return true;
    });
    m_broadcasts.signIn(1, false);
    m_broadcasts.signIn(2, false);
    m_broadcasts.push(Broadcast::rankTaken("甲", 1));
    EXPECT_EQ(reached, std::vector<uint32_t>{1});
    EXPECT_TRUE(m_broadcasts.take(1).empty());
    EXPECT_EQ(numbers(m_broadcasts.take(2)), std::vector<uint16_t>{10308});
}
} // namespace
