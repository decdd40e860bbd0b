/*
 * Answers the handbook request by walking the playing roster's partners or items and listing their
 * template ids without repeats. The collecting and the writing of the reply are separate functions
 * that take plain data; the handler joins them under the roster's lock.
 */
#include "HandbookMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "ItemMessages.h"

#include <algorithm>

namespace zrntest
{
namespace HandbookMessages
{
namespace
{
void addOnce(std::vector<uint16_t>& ids, uint16_t id)
{
    // A linear search instead of a set keeps the order of first appearance.
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}
} // namespace

GameFrame gatherList(uint8_t kind, const std::vector<uint16_t>& ids, uint16_t number)
{
    BodyWriter body;
    body.u8(kind).u16(static_cast<uint16_t>(ids.size()));
    for (uint16_t id : ids)
        body.u16(id);
    return body.frame(number);
}

std::vector<uint16_t> collected(const SamplePlayer& player, uint8_t kind)
{
    // Stays empty for an unknown kind, which is then answered with a count of 0.
    std::vector<uint16_t> ids;
    if (kind == kKindPartner)
        for (const SamplePartner& partner : player.partners)
            addOnce(ids, partner.typeId);
    else if (kind == kKindEquip)
        for (const SampleItem& item : player.items)
            if (ItemMessages::isEquipTemplate(item.templateId))
                addOnce(ids, item.templateId);
    return ids;
}

void answerHandbook(GameServer& server, const PartnerMessages::RosterOf& rosterOf)
{
    server.reply(kGatherList, [rosterOf](const GameFrame& request) {
        BodyReader in(request.body);
        const uint8_t kind = in.u8();
        const std::shared_ptr<PartnerMessages::Roster> roster = rosterOf();
        // Held until the ids are copied into the reply, as other requests may change the roster.
        std::lock_guard<std::mutex> lock(roster->mutex);
        return std::vector<GameFrame>{gatherList(kind, collected(roster->player, kind))};
    });
}
}
}
