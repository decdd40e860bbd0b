#ifndef ZRN_TESTS_GAME_SERVER_GATEMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_GATEMESSAGES_H

#include "GameFrame.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zrntest
{
class GameServer;

// The feature gates' messages: the gate table 10160/10161, the feedback switch 10132/10133
// and the feedback form 10134.
namespace GateMessages
{
constexpr uint16_t kRoleControl = 10160;
constexpr uint16_t kRoleControlReply = 10161;
constexpr uint16_t kFeedbackOpen = 10132;
constexpr uint16_t kFeedbackOpenReply = 10133;
constexpr uint16_t kFeedback = 10134;

// 10161; the unused u16 carries filler.
GameFrame roleControl(const SampleGates& gates);
// 10133: u8 feedback open.
GameFrame feedbackOpen(uint8_t open);

struct Feedback
{
    std::string first;
    std::string second;
};
// None when the body is not exactly two texts.
std::optional<Feedback> readFeedback(const GameFrame& frame);

// Every 10160 and 10132 gets the player's gates and feedback switch.
void answerGateLoading(GameServer& server, const SamplePlayer& player);

constexpr uint16_t kFeedbackReply = 10135;
// Longest title and text the server takes, in bytes.
constexpr size_t kFeedbackTitleMax = 90;
constexpr size_t kFeedbackTextMax = 1500;
// 10134 answered with 10135 u8 code: 1 while feedback is closed, 3 and 5 for an empty title or
// text, 4 and 6 for one too long, 2 within a minute of the last feedback taken, else 0.
void answerFeedback(GameServer& server, uint8_t feedbackOpen);
}
}

#endif
