#ifndef ZRN_TESTS_GAME_SERVER_NOTICEMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_NOTICEMESSAGES_H

#include "GameFrame.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zrntest
{
class GameServer;

// The game notice: request 10302 (u32 highest notice id the client knows) and its reply 10303,
// which also carries the welfare list.
namespace NoticeMessages
{
constexpr uint16_t kNotice = 10302;
constexpr uint16_t kNoticeReply = 10303;

// 10303: u8 picture, u16 n and n u32 notice ids, u16 m and m notices (u32 id, text title,
// text content), then an empty welfare list (u16 0 headers, u16 0 details, u16 0).
GameFrame notice(uint8_t picture, const std::vector<uint32_t>& ids, const std::vector<SampleNotice>& notices);
// The player's notices, their ids listed in the same order.
GameFrame notice(const SamplePlayer& player);
// The u32 of a 10302; none when the body is not exactly one u32.
std::optional<uint32_t> readNoticeRequest(const GameFrame& frame);

void answerNotice(GameServer& server, const SamplePlayer& player);
}
}

#endif
