/*
 * Builds and reads the gate and feedback messages and registers the scripts that answer them. The
 * gates and both switches are taken when a script is registered, so later changes to the player do
 * not reach it; only the feedback answer depends on earlier requests.
 */
#include "GateMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

#include <chrono>
#include <memory>
#include <mutex>

namespace zrntest
{
namespace GateMessages
{
// The order and width of these calls are the body layout; moving one shifts the fields after it.
GameFrame roleControl(const SampleGates& g)
{
    return BodyWriter()
        .u8(g.speed2Vip)
        .u8(g.speed3Vip)
        .u16(g.speed2Level)
        .u16(g.speed3Level)
        .u8(g.chatVip)
        .u16(g.chatLevel)
        .u8(g.sweepVip)
        .u16(g.sweepLevel)
        .u16(0xE0E0)
        .u16(g.hardDungeonLevel)
        .u16(g.goldDungeonLevel)
        .u16(g.arenaSkipLevel)
        .u8(g.arenaSkipVip)
        .u8(g.autoFlowerVip)
        .u8(g.autoCardVip)
        .u8(g.autoEquipVip)
        .u8(g.autoCoinVip)
        .frame(kRoleControlReply);
}

GameFrame feedbackOpen(uint8_t open)
{
    return BodyWriter().u8(open).frame(kFeedbackOpenReply);
}

std::optional<Feedback> readFeedback(const GameFrame& frame)
{
    BodyReader reader(frame.body);
    Feedback feedback;
    feedback.first = reader.str();
    feedback.second = reader.str();
    // Judged after both reads, so bytes left over after the second text also give none.
    if (frame.number != kFeedback || !reader.atEnd())
        return std::nullopt;
    return feedback;
}

void answerGateLoading(GameServer& server, const SamplePlayer& player)
{
    server.reply(kRoleControl, {roleControl(player.gates)});
    server.reply(kFeedbackOpen, {feedbackOpen(player.feedbackOpen)});
}

void answerFeedback(GameServer& server, uint8_t feedbackOpen)
{
    // The server copies the script for each frame, so the time is shared by pointer to outlast a
    // copy.
    auto lastTaken = std::make_shared<std::optional<std::chrono::steady_clock::time_point>>();
    auto mutex = std::make_shared<std::mutex>();
    server.reply(kFeedback, [feedbackOpen, lastTaken, mutex](const GameFrame& request) {
        const std::optional<Feedback> feedback = readFeedback(request);
        uint8_t code = 0;
        const auto now = std::chrono::steady_clock::now();
        std::lock_guard<std::mutex> lock(*mutex);
        // The first matching code wins, and an unreadable body counts as an empty title. The
        // minute is tested last, and a refusal does not restart it: after one taken at 0 s, a try
        // at 30 s gets 2 and one at 60 s gets 0.
        if (feedbackOpen == 0)
            code = 1;
        else if (!feedback || feedback->first.empty())
            code = 3;
        else if (feedback->first.size() > kFeedbackTitleMax)
            code = 4;
        else if (feedback->second.empty())
            code = 5;
        else if (feedback->second.size() > kFeedbackTextMax)
            code = 6;
        else if (*lastTaken && now - **lastTaken < std::chrono::minutes(1))
            code = 2;
        if (code == 0)
            *lastTaken = now;
        return std::vector<GameFrame>{BodyWriter().u8(code).frame(kFeedbackReply)};
    });
}
}
}
