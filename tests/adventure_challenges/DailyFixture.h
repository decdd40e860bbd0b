#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "ChallengeMessages.h"
#include "ExploreMessages.h"
#include "GameFrame.h"
#include "HomeFixture.h"
#include "SamplePlayer.h"

class ZRN_MsgDeliver;
class ZRN_Window;

// The home fixture on the stand-in game server, answering both daily challenges and explore for
// the sample player on a clock the test sets, with the shipped difficulty, asset and battle
// timing tables loaded.
class DailyFixture : public ServerFixture
{
protected:
    static constexpr uint32_t kStart = 1800000000;

    void SetUp() override;
    void destroyExtraSingletons() override;

    // The body reaches the receiver as the dispatcher hands it.
    static void deliver(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame);
    // The player record of the client and of the stand-in's explore.
    void usePlayer(const zrntest::SamplePlayer& player);
    // The client's server clock and the stand-in's, at that time.
    bool setServerTime(uint32_t time);
    uint32_t serverTime() const;
    // Enters the function; its window, or null.
    ZRN_Window* enter(int type);
    static bool hasFloating(const std::string& text);

    std::atomic<uint32_t> m_clock{kStart};
    zrntest::SamplePlayer m_player = zrntest::SamplePlayer::first();
    std::shared_ptr<zrntest::SampleChallenges> m_challenges;
    std::shared_ptr<zrntest::ExploreMessages::State> m_explore;
};
