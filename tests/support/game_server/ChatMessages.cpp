#include "ChatMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

namespace zrntest
{
namespace ChatMessages
{
namespace
{
constexpr uint8_t kWorld = 1;
constexpr uint8_t kPrivate = 2;
}

void writeEntry(BodyWriter& body, uint8_t channel, const SampleChatMessage& message)
{
    body.u8(channel).str(message.sender).str(message.text).u8(0).u64(message.time).u32(message.senderId).u8(0)
        .str("").u8(message.isMale).u32(message.head);
}

GameFrame gagList(const std::vector<std::string>& names)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(names.size()));
    for (const std::string& name : names)
        body.str(name);
    return body.frame(kGagListReply);
}

GameFrame recentList(uint8_t channel, const std::vector<SampleChatMessage>& messages)
{
    BodyWriter body;
    body.u8(channel).u16(static_cast<uint16_t>(messages.size()));
    for (const SampleChatMessage& message : messages)
        writeEntry(body, channel, message);
    return body.frame(kRecentListReply);
}

GameFrame offline(const std::vector<SampleChatMessage>& messages)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(messages.size()));
    for (const SampleChatMessage& message : messages)
        writeEntry(body, kPrivate, message);
    return body.frame(kOfflineReply);
}

GameFrame push(uint8_t channel, const SampleChatMessage& message)
{
    BodyWriter body;
    writeEntry(body, channel, message);
    return body.frame(kPush);
}

void answerChatLoading(GameServer& server, const SamplePlayer& player)
{
    server.reply(kGagList, {gagList(player.mutedNames)});
    // Only the world channel has messages; the third channel's list is empty.
    const std::vector<SampleChatMessage> world = player.worldMessages;
    server.reply(kRecentList, GameServer::Script([world](const GameFrame& request) -> std::vector<GameFrame> {
        BodyReader reader(request.body);
        const uint8_t channel = reader.u8();
        return {recentList(channel, channel == kWorld ? world : std::vector<SampleChatMessage>{})};
    }));
    server.reply(kOffline, {offline(player.offlineMessages)});
}
}
}
