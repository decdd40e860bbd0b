#ifndef ZRN_TESTS_GAME_SERVER_CHATMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_CHATMESSAGES_H

#include "GameFrame.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zrntest
{
class BodyWriter;
class GameServer;

// Chat loading: the muted names (12606 -> 12607), a channel's recent messages (12608 u8
// channel -> 12609) and the private messages that waited (12612 -> 12613).
namespace ChatMessages
{
constexpr uint16_t kGagList = 12606;
constexpr uint16_t kGagListReply = 12607;
constexpr uint16_t kRecentList = 12608;
constexpr uint16_t kRecentListReply = 12609;
constexpr uint16_t kOffline = 12612;
constexpr uint16_t kOfflineReply = 12613;
constexpr uint16_t kPush = 12603;

// One message entry: u8 channel, str sender, str text, u8 title, u64 time, u32 sender id,
// u8 family title, str location, u8 male flag, u32 head.
void writeEntry(BodyWriter& body, uint8_t channel, const SampleChatMessage& message);
// 12607: u16 n, n str.
GameFrame gagList(const std::vector<std::string>& names);
// 12609: u8 channel, u16 n, n entries.
GameFrame recentList(uint8_t channel, const std::vector<SampleChatMessage>& messages);
// 12613: u16 n, n private entries.
GameFrame offline(const std::vector<SampleChatMessage>& messages);
// 12603: one entry.
GameFrame push(uint8_t channel, const SampleChatMessage& message);

void answerChatLoading(GameServer& server, const SamplePlayer& player);
}
}

#endif
