/*
 * Answers partner requests by changing a roster in memory and writing the reply frames. A request
 * goes through answer or answerTold, which finds the roster, holds its mutex and runs one handler.
 * The level-up and rank-up handlers test every refusal before they touch the player, then take
 * items and coins, change the partner and put their reply last, behind the frames that show the
 * changes. Since taking items or partners can move list elements, pointers into those lists must
 * not be used after such a step.
 */
#include "PartnerMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "ItemMessages.h"
#include "PartnerCatalog.h"

#include <algorithm>

namespace zrntest
{
namespace PartnerMessages
{
namespace
{
// The list and the added-partner frame share this field order. partnerChanged repeats it without
// the type id, so a field moved here has to move there as well.
void record(BodyWriter& body, const SamplePartner& p)
{
    body.u64(p.uid).u16(p.typeId).u16(p.rank).u16(p.level).u16(p.fateLevel).u32(p.attack).u32(p.maxHp).u64(
        p.fightPower).u64(p.exp);
}

// A type the catalog does not list counts as star 0. Its maximum rank is then 0, so a rank-up is
// refused with result 2, and its levels cost no coins.
uint8_t starOf(const SamplePartner& p)
{
    const CatalogPartner* kind = PartnerCatalog::find(p.typeId);
    return kind ? kind->star : 0;
}

// The uid at the start of a request body.
uint64_t uidOf(const GameFrame& request)
{
    // A failed read gives uid 0, which the handlers then look up like a uid the client sent.
    BodyReader reader(request.body);
    const uint64_t uid = reader.u64();
    return reader.ok() ? uid : 0;
}

// Starts a partner at 0 points on first use. The reference points into roster.fates, so a later
// call that adds another uid can move the vector and leave the reference dangling.
uint32_t& fateOf(Roster& roster, uint64_t uid)
{
    for (auto& entry : roster.fates)
        if (entry.first == uid)
            return entry.second;
    roster.fates.emplace_back(uid, 0);
    return roster.fates.back().second;
}

// Used for refusals that carry the result byte and no uid.
GameFrame resultOnly(uint16_t number, uint8_t result)
{
    return BodyWriter().u8(result).frame(number);
}

// The experience of all levels below the level.
uint64_t expUntil(uint16_t level, uint8_t star)
{
    // A partner's exp is a running total from level 1, so this sum marks where a level begins: for
    // star 1 at level 3 it is 40 + 80 = 120, and for level 1 it is 0.
    uint64_t sum = 0;
    for (uint16_t l = 1; l < level; ++l)
        sum += PartnerCatalog::expOfLevel(l, star);
    return sum;
}

// 10422 [u64 uid, u8 mode] -> item changes (10614/10619), 10109 coins, 10405 and 10423
// [u8 result, u64 uid]. Mode 2 one level, mode 1 as many levels (up to the player's level) as
// the experience items allow. The items are spent smallest first, whole; what they give
// beyond the levels stays as experience within the new level. Each level costs its coins.
std::vector<GameFrame> levelUp(Roster& roster, const GameFrame& request)
{
    BodyReader reader(request.body);
    const uint64_t uid = reader.u64();
    const uint8_t mode = reader.u8();
    SamplePlayer& player = roster.player;
    SamplePartner* partner = reader.ok() ? player.partner(uid) : nullptr;
    if (partner == nullptr || (mode != 1 && mode != 2))
        return {resultOnly(kLevelUpReply, 2)};
    // The partner may reach the player's level but not pass 80. One already at the cap is refused
    // with 4 before any item is counted.
    const uint16_t cap = std::min<uint16_t>(player.level, PartnerCatalog::kMaxLevel);
    if (partner->level >= cap)
        return {resultOnly(kLevelUpReply, 4)};
    const uint8_t star = starOf(*partner);
    const uint64_t base = expUntil(partner->level, star);
    // Experience gathered inside the current level. A total below the level's start counts as 0,
    // because the unsigned subtraction would wrap to a huge number.
    const uint64_t progress = partner->exp > base ? partner->exp - base : 0;

    // Pointers let the stacks be sorted without reordering the player's own list. They hold only
    // until takeItem changes that list, so stock must not be read after the first take.
    std::vector<SampleItem*> stock;
    uint64_t available = 0;
    for (SampleItem& item : player.items)
        if (ItemMessages::expOf(item.templateId) > 0)
        {
            stock.push_back(&item);
            available += uint64_t(ItemMessages::expOf(item.templateId)) * item.count;
        }
    std::sort(stock.begin(), stock.end(), [](const SampleItem* a, const SampleItem* b) {
        return ItemMessages::expOf(a->templateId) < ItemMessages::expOf(b->templateId);
    });

    uint16_t target = partner->level;
    uint64_t needed = 0;
    uint32_t coins = 0;
    const uint16_t limit = mode == 1 ? cap : static_cast<uint16_t>(partner->level + 1);
    // A trial climb that spends nothing. A star 1 partner at level 20 with 100 progress needs 20 *
    // 20 * 2 = 800, so the items must supply 700, and the level costs 30 * 20 * 1 = 600 coins.
    // Mode 1 goes on to level 21 with both sums carried along.
    while (target < limit)
    {
        const uint64_t more = needed + PartnerCatalog::expOfLevel(target, star);
        if (more > progress + available)
            break;
        needed = more;
        coins += PartnerCatalog::coinsOfLevel(target, star);
        ++target;
    }
    if (target == partner->level)
        return {resultOnly(kLevelUpReply, 5)};
    // The coins are checked for the whole climb, so in mode 1 a shortage refuses the request and
    // does not settle for fewer levels.
    if (coins > player.coin)
        return {resultOnly(kLevelUpReply, 7)};

    // Chosen first, taken after: taking the last of an item erases it from the list.
    std::vector<std::pair<uint64_t, uint16_t>> spend;
    uint64_t spent = 0;
    // Goes from the smallest item value up and stops once the need is met. In the example above,
    // with items worth 500 each, two are taken: 1000 spent, and 100 + 1000 - 800 = 300 is left
    // over for level 21.
    for (const SampleItem* item : stock)
    {
        const uint32_t each = ItemMessages::expOf(item->templateId);
        uint16_t n = 0;
        while (progress + spent < needed && n < item->count)
        {
            spent += each;
            ++n;
        }
        if (n > 0)
            spend.emplace_back(item->uid, n);
    }
    std::vector<GameFrame> frames;
    for (const auto& [itemUid, n] : spend)
        frames.push_back(ItemMessages::takeItem(player.items, itemUid, n));
    player.coin -= coins;
    frames.push_back(BodyWriter().u32(player.coin).frame(10109));
    // The new total is the start of the target level plus the surplus, 300 in the example. Level
    // and exp are set before regrow and the updates, since the frames copy the partner's values at
    // that moment.
    partner->exp = expUntil(target, star) + (progress + spent - needed);
    partner->level = target;
    partner->regrow();
    for (GameFrame& update : partnerUpdates(player, *partner))
        frames.push_back(std::move(update));
    frames.push_back(BodyWriter().u8(0).u64(uid).frame(kLevelUpReply));
    return frames;
}

// 10424 [u64 uid] -> the rank-up items taken (10614/10619), 10109 coins, 10405 and 10425
// [u8 1, u64 uid, u16 n, n u64 consumed, u16 reward flag 0] or 10425 [u8 result].
std::vector<GameFrame> rankUp(Roster& roster, const GameFrame& request)
{
    SamplePlayer& player = roster.player;
    SamplePartner* partner = player.partner(uidOf(request));
    if (partner == nullptr)
        return {resultOnly(kRankUpReply, 10)};
    // The costs belong to the rank being reached, not the present one. Rank 3 needs level 15, 6000
    // coins, 6 items and 1 spare partner. The first check that fails decides the result byte.
    const uint16_t rank = static_cast<uint16_t>(partner->rank + 1);
    if (rank > PartnerCatalog::maxRank(starOf(*partner)))
        return {resultOnly(kRankUpReply, 2)};
    if (partner->level < PartnerCatalog::rankNeedLevel(rank))
        return {resultOnly(kRankUpReply, 7)};
    if (player.coin < PartnerCatalog::rankCoins(rank))
        return {resultOnly(kRankUpReply, 3)};
    const uint32_t items = PartnerCatalog::rankItems(rank);
    // One stack has to cover the whole cost, because the take below names a single item uid.
    auto stack = std::find_if(player.items.begin(), player.items.end(),
                              [](const SampleItem& i) { return i.templateId == PartnerCatalog::kRankItem; });
    if (items > 0 && (stack == player.items.end() || stack->count < items))
        return {resultOnly(kRankUpReply, 6)};
    // A spare is another partner of the same type that stands outside the formation, picked in
    // roster order. When the rank needs no card the size test fails at once and none is collected;
    // ranks divisible by 3 need one.
    std::vector<uint64_t> spares;
    for (const SamplePartner& other : player.partners)
        if (spares.size() < PartnerCatalog::rankCards(rank) && other.typeId == partner->typeId &&
            other.uid != partner->uid && !player.inFormation(other.uid))
            spares.push_back(other.uid);
    if (spares.size() < PartnerCatalog::rankCards(rank))
        return {resultOnly(kRankUpReply, 9)};
    std::vector<GameFrame> frames;
    // This is the last use of the stack iterator, as takeItem may erase the item it points at.
    if (items > 0)
        frames.push_back(ItemMessages::takeItem(player.items, stack->uid, static_cast<uint16_t>(items)));
    player.coin -= PartnerCatalog::rankCoins(rank);
    frames.push_back(BodyWriter().u32(player.coin).frame(10109));
    partner->rank = rank;
    partner->regrow();
    // The uid is copied and the updates are built before the erase: removing spares shifts the
    // partners behind them, after which `partner` may point at another one or past the end.
    const uint64_t uid = partner->uid;
    std::vector<GameFrame> changed = partnerUpdates(player, *partner);
    player.partners.erase(std::remove_if(player.partners.begin(), player.partners.end(),
                                         [&](const SamplePartner& p) {
                                             return std::find(spares.begin(), spares.end(), p.uid) != spares.end();
                                         }),
                          player.partners.end());
    BodyWriter reply;
    reply.u8(1).u64(uid).u16(static_cast<uint16_t>(spares.size()));
    for (uint64_t spare : spares)
        reply.u64(spare);
    reply.u16(0);
    for (GameFrame& update : changed)
        frames.push_back(std::move(update));
    frames.push_back(reply.frame(kRankUpReply));
    return frames;
}

// 10475 [u64 uid] -> 10405 and 10476 (empty).
std::vector<GameFrame> rankDown(Roster& roster, const GameFrame& request)
{
    SamplePartner* partner = roster.player.partner(uidOf(request));
    // An unknown partner or one at rank 0 gets the same empty reply as a success, so the absent
    // 10405 is the only sign that nothing changed. A success gives back no coins, items or cards.
    if (partner == nullptr || partner->rank == 0)
        return {BodyWriter().frame(kRankDownReply)};
    --partner->rank;
    partner->regrow();
    std::vector<GameFrame> frames = partnerUpdates(roster.player, *partner);
    frames.push_back(BodyWriter().frame(kRankDownReply));
    return frames;
}

// Finds the first stack of stones, or null without one. The pointer goes into the item list, so it
// has to be fetched again after a take.
SampleItem* stonesOf(SamplePlayer& player)
{
    auto stack = std::find_if(player.items.begin(), player.items.end(),
                              [](const SampleItem& i) { return i.templateId == PartnerCatalog::kFateStone; });
    return stack == player.items.end() ? nullptr : &*stack;
}

// One polish of kFateGain points for the stones of the fate level, counted into `spent`; a
// completed level raises the fate level. False when the level is at its maximum or the
// stones (less those spent) are short, with `result` 3 or 4.
bool polishOnce(Roster& roster, SamplePartner& partner, bool& rose, uint16_t& spent, uint8_t& result)
{
    if (partner.fateLevel >= PartnerCatalog::kMaxFateLevel)
    {
        result = 3;
        return false;
    }
    const SampleItem* stones = stonesOf(roster.player);
    const uint16_t cost = PartnerCatalog::fateStones(partner.fateLevel);
    // Stones are only counted into `spent` here, so the stack must also cover the earlier polishes
    // of this request. With 5 stones at fate level 3 a polish costs 2: two succeed, and the third
    // would need 6 and fails.
    if (stones == nullptr || stones->count < spent + cost)
    {
        result = 4;
        return false;
    }
    spent = static_cast<uint16_t>(spent + cost);
    uint32_t& value = fateOf(roster, partner.uid);
    value += kFateGain;
    // From fate level 0 with no points, three polishes make 120 against the 100 needed, so the
    // level rises and 20 points carry over. The subtraction comes before the increment, which
    // would otherwise select the next level's larger value.
    rose = value >= PartnerCatalog::fateLevelValue(partner.fateLevel);
    if (rose)
    {
        value -= PartnerCatalog::fateLevelValue(partner.fateLevel);
        ++partner.fateLevel;
    }
    return true;
}

// The stones spent, taken from the player's stack (10614/10619).
void takeStones(Roster& roster, uint16_t spent, std::vector<GameFrame>& frames)
{
    // The stones of all polishes in a request leave in one take; with none spent there is no item
    // frame.
    if (const SampleItem* stones = spent > 0 ? stonesOf(roster.player) : nullptr)
        frames.push_back(ItemMessages::takeItem(roster.player.items, stones->uid, spent));
}

// 10480 [u64 uid] -> stones taken, (10405 when the level rose) 10481 [u8 1, u64 uid,
// u32 points, u16 gain] or [u8 result]: 2 unknown partner, 3 at maximum, 4 stones short.
std::vector<GameFrame> fate(Roster& roster, const GameFrame& request)
{
    SamplePartner* partner = roster.player.partner(uidOf(request));
    if (partner == nullptr)
        return {resultOnly(kFateReply, 2)};
    bool rose = false;
    uint16_t spent = 0;
    uint8_t result = 0;
    if (!polishOnce(roster, *partner, rose, spent, result))
        return {resultOnly(kFateReply, result)};
    std::vector<GameFrame> frames;
    takeStones(roster, spent, frames);
    if (rose)
        frames.push_back(partnerChanged(*partner));
    frames.push_back(BodyWriter().u8(1).u64(partner->uid).u32(fateOf(roster, partner->uid)).u16(kFateGain).frame(kFateReply));
    return frames;
}

// 10482 [u64 uid] -> polishes until the level rises or the stones run out: stones taken,
// (10405) 10483 [u8 result, u64 uid, u32 points, u16 n, n u16 gains]; result 1 the level
// rose, 2 unknown partner, 6 stones short, 7 at maximum.
std::vector<GameFrame> onekeyFate(Roster& roster, const GameFrame& request)
{
    const uint64_t uid = uidOf(request);
    SamplePartner* partner = roster.player.partner(uid);
    if (partner == nullptr)
        return {BodyWriter().u8(2).u64(uid).u32(0).u16(0).frame(kOnekeyFateReply)};
    std::vector<uint16_t> gains;
    bool rose = false;
    uint16_t spent = 0;
    uint8_t stopped = 0;
    // Testing `rose` first ends the run at a completed level. Polishes made before the stones ran
    // out stay in effect and are listed in the reply, even with result 6.
    while (!rose && polishOnce(roster, *partner, rose, spent, stopped))
        gains.push_back(kFateGain);
    std::vector<GameFrame> frames;
    takeStones(roster, spent, frames);
    BodyWriter reply;
    // Without a rise the loop can end only through a failed polish, so `stopped` is then 3 or 4: 4
    // is sent as 6, and 3 as 7.
    reply.u8(rose ? 1 : stopped == 4 ? 6 : 7).u64(uid).u32(fateOf(roster, uid)).u16(static_cast<uint16_t>(gains.size()));
    for (uint16_t gain : gains)
        reply.u16(gain);
    if (rose)
        frames.push_back(partnerChanged(*partner));
    frames.push_back(reply.frame(kOnekeyFateReply));
    return frames;
}

using Handler = std::vector<GameFrame> (*)(Roster&, const GameFrame&);

void answer(GameServer& server, uint16_t number, const RosterOf& rosterOf, Handler handler)
{
    server.reply(number, [rosterOf, handler](const GameFrame& request) {
        // The shared pointer is declared before the lock, so the mutex is released before this
        // handle on the roster is dropped.
        const std::shared_ptr<Roster> roster = rosterOf();
        std::lock_guard<std::mutex> lock(roster->mutex);
        return handler(*roster, request);
    });
}

// What a change of the partner says, given its coins before the change.
using Change = std::string (*)(const SamplePartner& partner, uint32_t coinsBefore, uint32_t coinsAfter);

// As answer, and when the reply's first byte is `success` for a partner still owned, the
// report hears what changed.
void answerTold(GameServer& server, uint16_t number, const RosterOf& rosterOf, Handler handler, uint8_t success,
                const Report& report, Change change)
{
    server.reply(number, [rosterOf, handler, success, report, change](const GameFrame& request) {
        const std::shared_ptr<Roster> roster = rosterOf();
        std::lock_guard<std::mutex> lock(roster->mutex);
        // Read before the handler runs, because the cost can be seen afterwards only as a
        // difference.
        const uint32_t coins = roster->player.coin;
        std::vector<GameFrame> frames = handler(*roster, request);
        // The handler must return at least one frame with its reply at the end, or this reads the
        // wrong result. The partner is looked up afresh because a rank-up can shift the partner
        // list.
        const Bytes& result = frames.back().body;
        const SamplePartner* partner = roster->player.partner(uidOf(request));
        // The report runs while the roster's mutex is held. That mutex is not recursive, so the
        // callback must not lock the same roster.
        if (report && !result.empty() && result[0] == success && partner)
            report(change(*partner, coins, roster->player.coin));
        return frames;
    });
}
}

GameFrame partnerList(const std::vector<SamplePartner>& partners, uint16_t number)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(partners.size()));
    for (const SamplePartner& p : partners)
        record(body, p);
    return body.frame(number);
}

GameFrame partnerList(const SamplePlayer& player)
{
    return partnerList(player.partners);
}

GameFrame partnerChanged(const SamplePartner& p)
{
    return BodyWriter()
        .u64(p.uid)
        .u16(p.rank)
        .u16(p.level)
        .u16(p.fateLevel)
        .u32(p.attack)
        .u32(p.maxHp)
        .u64(p.fightPower)
        .u64(p.exp)
        .frame(kPartnerChanged);
}

// A partner outside the formation needs 10405 alone. For a member the powers of all slots are sent
// again, with 0 for an empty slot or a uid the player does not own.
std::vector<GameFrame> partnerUpdates(const SamplePlayer& player, const SamplePartner& partner)
{
    std::vector<GameFrame> frames{partnerChanged(partner)};
    if (!player.inFormation(partner.uid))
        return frames;
    BodyWriter powers;
    powers.u16(static_cast<uint16_t>(player.formation.size()));
    for (const SampleSlot& slot : player.formation)
    {
        const SamplePartner* standing = slot.partnerUid ? player.partner(slot.partnerUid) : nullptr;
        powers.u8(slot.position).u64(standing ? standing->fightPower : 0);
    }
    frames.push_back(powers.frame(kFormationPowers));
    frames.push_back(detail(partner));
    return frames;
}

GameFrame partnerAdded(const SamplePartner& p)
{
    BodyWriter body;
    record(body, p);
    return body.frame(kPartnerAdded);
}

GameFrame partnersRemoved(const std::vector<uint64_t>& uids)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(uids.size()));
    for (uint64_t uid : uids)
        body.u64(uid);
    return body.frame(kPartnersRemoved);
}

// The detail values grow with the level: types 11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4,
// 5, 6, 20, 21 in order.
uint16_t detailValue(uint16_t level, size_t place)
{
    // Places count from 0: level 21 at place 11 gives 10 * 12 + 21 = 141.
    return static_cast<uint16_t>(10 * (place + 1) + level);
}

GameFrame detail(const SamplePartner& p)
{
    BodyWriter body;
    body.u64(p.uid);
    for (size_t i = 0; i < 16; ++i)
        body.u16(detailValue(p.level, i));
    return body.frame(kDetailReply);
}

std::shared_ptr<Roster> answerPartners(GameServer& server, const SamplePlayer& player, const Report& report)
{
    auto roster = std::make_shared<Roster>();
    // The roster holds its own copy, so later changes to the caller's player do not reach it.
    // Tests see the effect of requests in the returned roster, and should hold its mutex while
    // they look.
    roster->player = player;
    answerPartners(server, roster, report);
    return roster;
}

void answerPartners(GameServer& server, const RosterOf& rosterOf, const Report& report)
{
    answer(server, kPartnerList, rosterOf, [](Roster& r, const GameFrame&) {
        // This works on the stored player before the list is written, so what it changes stays in
        // the roster for later requests.
        ItemMessages::regearAll(r.player);
        return std::vector<GameFrame>{partnerList(r.player)};
    });
    answer(server, kDetail, rosterOf, [](Roster& r, const GameFrame& request) {
        const SamplePartner* partner = r.player.partner(uidOf(request));
        // An unknown partner gets no frame at all, not a refusal.
        return partner ? std::vector<GameFrame>{detail(*partner)} : std::vector<GameFrame>{};
    });
    // 10423 [u8 0, u64 uid] on success; 10425 [u8 1, ...].
    answerTold(server, kLevelUp, rosterOf, levelUp, 0, report, [](const SamplePartner& p, uint32_t, uint32_t) {
        return std::to_string(p.uid) + " levelled up to " + std::to_string(p.level);
    });
    answerTold(server, kRankUp, rosterOf, rankUp, 1, report, [](const SamplePartner& p, uint32_t before, uint32_t after) {
        return std::to_string(p.uid) + " ranked up to " + std::to_string(p.rank) + " for " +
               std::to_string(before - after) + " coins";
    });
    answer(server, kRankDown, rosterOf, rankDown);
    answer(server, kFate, rosterOf, fate);
    answer(server, kOnekeyFate, rosterOf, onekeyFate);
}

void answerPartnerList(GameServer& server, const SamplePlayer& player)
{
    // The frame is built once, at registration, so this answer stays the same whatever happens to
    // the player later.
    server.reply(kPartnerList, {partnerList(player)});
}
}
}
