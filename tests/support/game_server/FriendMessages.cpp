#include "FriendMessages.h"

#include "BodyWriter.h"

namespace zrntest
{
namespace FriendMessages
{
void writeFriend(BodyWriter& body, const SampleFriend& player)
{
    body.u32(player.roleId).u8(player.isMale).u8(player.level).u8(player.title).str(player.name).u64(player.power);
    body.u32(player.logoutTime).str("").u32(player.head).u32(0).u32(player.guardTid).u16(player.guardRank);
    body.u8(player.drawState).u8(player.giveState).u32(player.sendTime);
    body.u32(0).u32(0).u32(0).u32(0).u8(player.challenged);
}

void writeRequest(BodyWriter& body, const SampleFriend& player)
{
    body.u32(player.roleId).u32(player.requestTime).u8(player.isMale).u8(player.level).u8(player.title);
    body.str(player.name).u64(player.power).u32(player.head);
}

void writeStranger(BodyWriter& body, const SampleFriend& player)
{
    body.u32(player.roleId).u8(player.isMale).u8(player.level).u8(player.title).str(player.name).u64(player.power);
    body.u32(player.logoutTime).str("").u32(player.head).u8(player.addState);
}

GameFrame friendList(const std::vector<SampleFriend>& friends, uint8_t leftDraws, uint8_t allDraws,
                     uint8_t leftChallenges)
{
    BodyWriter body;
    body.u8(1).u16(static_cast<uint16_t>(friends.size()));
    for (const SampleFriend& player : friends)
        writeFriend(body, player);
    body.u8(leftDraws).u8(allDraws).u8(leftChallenges);
    return body.frame(kFriendListReply);
}

GameFrame requests(uint16_t number, const std::vector<SampleFriend>& senders)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(senders.size()));
    for (const SampleFriend& player : senders)
        writeRequest(body, player);
    return body.frame(number);
}

GameFrame strangers(uint16_t number, const std::vector<SampleFriend>& players)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(players.size()));
    for (const SampleFriend& player : players)
        writeStranger(body, player);
    return body.frame(number);
}

GameFrame newFriend(const SampleFriend& player)
{
    BodyWriter body;
    body.u8(1);
    writeFriend(body, player);
    return body.frame(kNewFriendPush);
}

GameFrame drawReply(uint8_t result, uint8_t leftDraws, const std::vector<uint32_t>& ids)
{
    BodyWriter body;
    body.u8(result).u8(leftDraws).u16(static_cast<uint16_t>(ids.size()));
    for (uint32_t id : ids)
        body.u32(id);
    return body.frame(kDrawReply);
}
}
}
