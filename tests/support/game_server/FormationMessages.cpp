/*
 * Answers the formation requests by changing one roster's slots and items together.
 * answerFormation maps each request number to a handler, locks the roster around the handler and
 * the report, and words the report from the reply. Worn items are tied to a partner's uid and not
 * to a position, so replacing a partner rewrites its items while moving a slot leaves them alone.
 * slotList gathers each slot's items from the same uid link.
 */
#include "FormationMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "ItemMessages.h"

#include <algorithm>

namespace zrntest
{
namespace FormationMessages
{
namespace
{
// The item type worn at each equipment position 1..6.
constexpr uint8_t kEquipTypes[7] = {0, 1, 34, 2, 33, 36, 35};

// Null means the position is empty. The pointer goes into the formation vector, so adding a slot
// may invalidate it.
SampleSlot* slotAt(SamplePlayer& player, uint8_t position)
{
    for (SampleSlot& slot : player.formation)
        if (slot.position == position)
            return &slot;
    return nullptr;
}

SampleSlot* slotOf(SamplePlayer& player, uint64_t uid)
{
    for (SampleSlot& slot : player.formation)
        if (slot.partnerUid == uid)
            return &slot;
    return nullptr;
}

GameFrame result(uint16_t number, uint8_t code)
{
    return BodyWriter().u8(code).frame(number);
}

// 10407 [u8 position, u64 partner uid]. Results: 2 bad request, 3 no such partner, 4 the same
// kind already stands elsewhere, 6 a newcomer beyond the seats open at the player's level
// (the seats are a count: any empty position takes a newcomer while one is open).
std::vector<GameFrame> standUp(PartnerMessages::Roster& roster, const GameFrame& request)
{
    SamplePlayer& player = roster.player;
    BodyReader in(request.body);
    const uint8_t position = in.u8();
    const uint64_t uid = in.u64();
    if (!in.ok() || position < 1 || position > 6)
        return {standUpReply(2)};
    const SamplePartner* partner = player.partner(uid);
    if (!partner)
        return {standUpReply(3)};
    SampleSlot* slot = slotAt(player, position);
    // Kinds are compared, not uids, so a partner already standing at another position is refused
    // as well. The target slot is left out, which lets a partner replace one of its own kind; with
    // an empty target all slots are checked.
    for (const SampleSlot& other : player.formation)
    {
        const SamplePartner* standing = player.partner(other.partnerUid);
        if (&other != slot && standing && standing->typeId == partner->typeId)
            return {standUpReply(4)};
    }
    // At level 10 the thresholds 1, 1, 5 and 10 are met, so four seats are open. A fifth newcomer
    // is refused at any empty position, while replacing a partner needs no free seat.
    size_t open = 0;
    for (uint8_t p = 1; p <= 6; ++p)
        open += kUnlockLevels[p] <= player.level ? 1 : 0;
    if (!slot && player.formation.size() >= open)
        return {standUpReply(6)};
    if (!slot)
    {
        // The new stand index is one above the highest in use, so it repeats none: 1, 2 and 4 give
        // 5, and an empty formation gives 1.
        uint8_t highest = 0;
        for (const SampleSlot& other : player.formation)
            highest = std::max(highest, other.standIndex);
        player.formation.push_back({position, static_cast<uint8_t>(highest + 1), uid, {}});
    }
    else
    {
        // The slot's equipment stays and now names the new partner.
        for (SampleItem& item : player.items)
            if (item.wearerUid == slot->partnerUid)
                item.wearerUid = uid;
        // Comes after the loop, which still needs the old uid to find the items to hand over.
        slot->partnerUid = uid;
    }
    return {standUpReply(1, position, uid)};
}

// 10409 [u8 position, u8 position] -> 10410 [u8 result; when 1: u8 a, u8 b]. Results: 2 bad
// request, 3 both positions empty.
std::vector<GameFrame> movePos(PartnerMessages::Roster& roster, const GameFrame& request)
{
    BodyReader in(request.body);
    const uint8_t a = in.u8();
    const uint8_t b = in.u8();
    if (!in.ok() || a < 1 || a > 6 || b < 1 || b > 6 || a == b)
        return {result(kMovePosReply, 2)};
    // Both slots are looked up before either moves; after the first move, a lookup of b could find
    // the slot that just arrived there.
    SampleSlot* first = slotAt(roster.player, a);
    SampleSlot* second = slotAt(roster.player, b);
    if (!first && !second)
        return {result(kMovePosReply, 3)};
    // With one position empty this is a plain move: 2 and 5 with 5 empty puts the slot of 2 at 5.
    if (first)
        first->position = b;
    if (second)
        second->position = a;
    return {BodyWriter().u8(1).u8(a).u8(b).frame(kMovePosReply)};
}

// 10640 [u64 partner uid]: every free equipment position of the partner's slot takes the first
// unworn item of its kind, each told as an equip reply 10612 after the partner's new values
// (PartnerMessages::partnerUpdates); then 10641 [u8 result]: 0 done,
// 1 nothing to wear, 2 every position worn, 3 the partner is not in the formation.
std::vector<GameFrame> onekeyEquip(PartnerMessages::Roster& roster, const GameFrame& request)
{
    SamplePlayer& player = roster.player;
    BodyReader in(request.body);
    const uint64_t uid = in.u64();
    if (!in.ok() || !slotOf(player, uid))
        return {result(kOnekeyEquipReply, 3)};
    std::vector<GameFrame> frames;
    // Counts the positions with nothing worn, filled or not, so that an empty result can tell
    // nothing to wear (1) from all positions worn (2).
    size_t free = 0;
    for (uint8_t position = 1; position <= 6; ++position)
    {
        const bool worn = std::any_of(player.items.begin(), player.items.end(), [&](const SampleItem& item) {
            return item.wearerUid == uid && item.equipPos == position;
        });
        if (worn)
            continue;
        ++free;
        // Takes the first match in the order of the item list. Setting wearerUid at once keeps the
        // item from being picked again for a later position.
        auto spare = std::find_if(player.items.begin(), player.items.end(), [&](const SampleItem& item) {
            return item.wearerUid == 0 && ItemMessages::typeOf(item.templateId) == kEquipTypes[position];
        });
        if (spare == player.items.end())
            continue;
        spare->wearerUid = uid;
        spare->equipPos = position;
        frames.push_back(BodyWriter().u8(1).u64(uid).u8(position).u64(spare->uid).frame(ItemMessages::kEquipUpReply));
    }
    if (frames.empty())
        return {result(kOnekeyEquipReply, free == 0 ? 2 : 1)};
    // Built after the last item is put on, so the updates see all of the new equipment, and then
    // placed ahead of the equip replies.
    std::vector<GameFrame> updates = ItemMessages::wearerUpdates(player, uid);
    frames.insert(frames.begin(), updates.begin(), updates.end());
    frames.push_back(result(kOnekeyEquipReply, 0));
    return frames;
}

using Handler = std::vector<GameFrame> (*)(PartnerMessages::Roster&, const GameFrame&);
} // namespace

GameFrame slotList(const SamplePlayer& player)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(player.formation.size()));
    for (const SampleSlot& slot : player.formation)
    {
        std::vector<const SampleItem*> worn;
        // Unworn items have wearer 0, so without the second test a slot with partner uid 0 would
        // list all of them.
        for (const SampleItem& item : player.items)
            if (item.wearerUid == slot.partnerUid && slot.partnerUid != 0)
                worn.push_back(&item);
        // The stable sort keeps the list order of items that share an equipment position.
        std::stable_sort(worn.begin(), worn.end(),
                         [](const SampleItem* a, const SampleItem* b) { return a->equipPos < b->equipPos; });
        body.u8(slot.position).u8(slot.standIndex).u64(slot.partnerUid).u16(static_cast<uint16_t>(worn.size()));
        for (const SampleItem* item : worn)
            body.u64(item->uid);
        body.u16(0).u16(0);
    }
    return body.frame(kSlotListReply);
}

GameFrame standUpReply(uint8_t code, uint8_t position, uint64_t uid)
{
    BodyWriter body;
    body.u8(code);
    // The position and uid follow a success only; other codes go out as a single byte.
    if (code == 1)
        body.u8(position).u64(uid);
    return body.frame(kStandUpReply);
}

void answerFormation(GameServer& server, const PartnerMessages::RosterOf& rosterOf, const Report& report)
{
    // The lambda captures nothing and so converts to a Handler pointer like the three functions.
    const std::pair<uint16_t, Handler> handlers[] = {
        {kSlotList, [](PartnerMessages::Roster& r, const GameFrame&) { return std::vector<GameFrame>{slotList(r.player)}; }},
        {kStandUp, standUp},
        {kMovePos, movePos},
        {kOnekeyEquip, onekeyEquip},
    };
    for (const auto& [number, handler] : handlers)
        server.reply(number, [rosterOf, report, handler = handler](const GameFrame& request) {
            const std::shared_ptr<PartnerMessages::Roster> roster = rosterOf();
            // The handlers do no locking of their own and rely on this. The report also runs under
            // it, so it must not lock the roster.
            std::lock_guard<std::mutex> lock(roster->mutex);
            std::vector<GameFrame> frames = handler(*roster, request);
            // One-key equip reports success as 0 where the others use 1, so it has its own test.
            // Calling back() is valid because each handler returns at least one frame.
            if (report && request.number == kOnekeyEquip && frames.back().body == Bytes{0})
            {
                BodyReader in(request.body);
                const SamplePartner* partner = roster->player.partner(in.u64());
                if (partner)
                    report("partner " + std::to_string(partner->uid) + " equipped, power " +
                           std::to_string(partner->fightPower));
            }
            // A one-key result of 1 gets here too, and the request number tests below leave it
            // unreported.
            if (report && !frames.empty() && !frames.back().body.empty() && frames.back().body[0] == 1)
            {
                BodyReader in(frames.back().body);
                in.u8();
                const uint8_t position = in.u8();
                if (request.number == kMovePos)
                    report("positions " + std::to_string(position) + " and " + std::to_string(in.u8()) + " swapped");
                else if (request.number == kStandUp)
                    report("partner " + std::to_string(in.u64()) + " stands at position " + std::to_string(position));
            }
            return frames;
        });
}
}
}
