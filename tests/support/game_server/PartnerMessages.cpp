#include "PartnerMessages.h"

#include "BodyWriter.h"
#include "GameServer.h"

namespace zrntest
{
namespace PartnerMessages
{
GameFrame partnerList(const SamplePlayer& player)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(player.partners.size()));
    for (const SamplePartner& p : player.partners)
        body.u64(p.uid).u16(p.typeId).u16(p.rank).u16(p.level).u16(p.fateLevel).u32(p.attack).u32(p.maxHp).u64(
            p.fightPower).u64(p.exp);
    return body.frame(kPartnerListReply);
}

void answerPartnerList(GameServer& server, const SamplePlayer& player)
{
    server.reply(kPartnerList, {partnerList(player)});
}
}
}
