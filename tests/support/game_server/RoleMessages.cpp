/*
 * Turns a SamplePlayer into the frames a client loads at sign-in and registers them as fixed
 * replies. The builders only read the player; settleEnergyRecovery changes it, and has to run
 * before roleInfo for the record to show the settled energy and recovery time.
 */
#include "RoleMessages.h"

#include "BodyWriter.h"
#include "GameServer.h"

namespace zrntest
{
namespace RoleMessages
{
GameFrame roleInfo(const SamplePlayer& p)
{
    // The body has no field names or tags, so the order and width of these writes are the format.
    // A changed width shifts every field after it.
    BodyWriter body;
    body.u32(p.roleId).str(p.roleName).u8(p.isMale).str(p.description).u32(p.guildId).u16(p.level).u64(p.exp);
    body.u32(p.coin).u32(p.badge).u32(p.gold).u32(p.goldBonus).u32(p.goldUsed).u8(p.vipLevel).u32(p.goldTotalPaid);
    body.u16(p.energy).u16(p.energyBuyTimes).u32(p.nextEnergyTime).u16(p.discoveryTimes).u32(p.nextDiscoveryTime);
    body.u8(p.pvpArenaTimes).u8(0xE1).u8(0xE2).u8(0xE3).u8(p.title).u8(0xE4);
    body.u8(p.pvpArenaPushOpen).u8(p.pushNightMute).u16(p.discoveryBuyTimes).u16(p.pvpArenaBuyTimes).u16(0xE5E5);
    body.u16(p.coinBuyTimes).u8(0xE6).u32(p.nextPvpArenaTime);
    body.u32(0xE7E7E7E7).u16(0xE8E8).u16(0xE9E9).u32(0xEAEAEAEA);
    body.u32(p.head).u32(p.payExtReward).u8(0xEB).u8(0xEC).u32(0xEDEDEDED);
    body.u16(2).u16(0xEEEE).u16(0xEFEF);
    body.u16(p.maxLevel);
    return body.frame(kRoleInfoReply);
}

void settleEnergyRecovery(SamplePlayer& player, uint32_t now)
{
    // With the period of 360 seconds, a recovery time reached 400 seconds ago gives back two
    // points if the cap allows.
    settleRecovery(player.energy, player.energyMax, player.nextEnergyTime, now, kEnergyRecoverSeconds);
}

GameFrame inviteInfo(const SamplePlayer& p)
{
    return BodyWriter()
        .u8(p.weiboBound)
        .u8(p.inviteEntered)
        .u16(p.inviteCode)
        .str(p.inviter)
        .u16(p.firstPayRewards)
        .frame(kInviteInfoReply);
}

GameFrame roleSetting(const Bytes& settings)
{
    return BodyWriter().u16(static_cast<uint16_t>(settings.size())).raw(settings).frame(kRoleSettingReply);
}

GameFrame buyCoinValue(uint32_t coins)
{
    return BodyWriter().u32(coins).frame(kBuyCoinValueReply);
}

GameFrame caps(const SamplePlayer& player)
{
    return BodyWriter().u8(player.energyMax).u8(player.discoveryTimesMax).frame(kCapsPush);
}

void answerRoleLoading(GameServer& server, const SamplePlayer& player)
{
    // The frames are built now, from the player as it is at this call. Later changes to the player
    // do not reach them until this function is called again.
    server.reply(kRoleInfo, {roleInfo(player), caps(player)});
    server.reply(kInviteInfo, {inviteInfo(player)});
    server.reply(kRoleSetting, {roleSetting(player.settings)});
    server.reply(kBuyCoinValue, {buyCoinValue(player.buyCoinValue)});
}
}
}
