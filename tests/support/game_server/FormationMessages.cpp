#include "FormationMessages.h"

#include "BodyWriter.h"
#include "GameServer.h"

namespace zrntest
{
namespace FormationMessages
{
GameFrame slotList(const SamplePlayer& player)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(player.formation.size()));
    for (const SampleSlot& slot : player.formation)
    {
        body.u8(slot.position).u8(slot.standIndex).u64(slot.partnerUid).u16(static_cast<uint16_t>(slot.wornUids.size()));
        for (uint64_t uid : slot.wornUids)
            body.u64(uid);
        body.u16(0).u16(0);
    }
    return body.frame(kSlotListReply);
}

void answerSlotList(GameServer& server, const SamplePlayer& player)
{
    server.reply(kSlotList, {slotList(player)});
}
}
}
