/*
 * Answers recruit-box requests by changing the state of the account playing and building the
 * frames that tell its client. answerRecruit registers three handlers that share one per-roster
 * State. A draw runs from draw, which checks the request and takes payment, to drawInto, which
 * adds partners, and drawTypes, which picks them from the seed. The free-time and draw handlers
 * hold the roster's mutex, since draw, drawInto and freeTime change shared data without locking.
 * The same seed, catalog and requests give the same partners, so results can be repeated.
 */
#include "RecruitMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "ItemMessages.h"
#include "PartnerCatalog.h"

#include <algorithm>
#include <ctime>
#include <mutex>

namespace zrntest
{
namespace RecruitMessages
{
namespace
{
constexpr uint32_t kDay = 24 * 3600;
constexpr uint32_t kNeedCallTimes = 10;

// Weights of the stars 1..6 of one draw.
constexpr uint32_t kStarWeights[] = {30, 30, 22, 12, 5, 1};

uint32_t nextRandom(uint32_t& seed)
{
    // The product wraps modulo 2^32, which unsigned arithmetic defines. The low bits of such a
    // generator repeat after short cycles, so the result drops the lowest eight and keeps the next
    // 24.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) & 0xffffff;
}

std::vector<uint16_t> typesOfStar(uint8_t star)
{
    std::vector<uint16_t> types;
    for (const CatalogPartner& partner : PartnerCatalog::partners())
        if (partner.star == star)
            types.push_back(partner.typeId);
    return types;
}

// Gives 0 when the catalog has no partner of the star, and then leaves the seed where it was.
uint16_t drawOfStar(uint32_t& seed, uint8_t star)
{
    const std::vector<uint16_t> types = typesOfStar(star);
    return types.empty() ? 0 : types[nextRandom(seed) % types.size()];
}

uint16_t drawOne(uint32_t& seed)
{
    uint32_t total = 0;
    for (uint32_t weight : kStarWeights)
        total += weight;
    // The weights add up to 100, so each is a percentage. A roll of 65 passes star 1 (35 left) and
    // star 2 (5 left), then stops at star 3 because 5 is below 22. The roll is below the total, so
    // the loop breaks by star 6 at the latest.
    uint32_t roll = nextRandom(seed) % total;
    uint8_t star = 1;
    for (uint32_t weight : kStarWeights)
    {
        if (roll < weight)
            break;
        roll -= weight;
        ++star;
    }
    const uint16_t type = drawOfStar(seed, star);
    // A star without catalog partners falls back to star 1, and the result is 0 only if star 1 is
    // empty too.
    return type ? type : drawOfStar(seed, 1);
}

// Sets the free token draws back to the full number on a change of day, so unused ones do not add
// up. Callers run it before they read or spend freeTokensLeft.
void refreshDay(State& state, uint32_t now)
{
    const uint32_t today = now / kDay;
    if (today != state.day)
    {
        state.day = today;
        state.freeTokensLeft = kFreeTokenDraws;
    }
}

GameFrame drawResult(uint8_t code)
{
    return BodyWriter().u8(code).frame(kDrawReply);
}

// One above the highest uid the player holds, or 1 for a player without partners. It has to be
// taken before new partners are inserted.
uint64_t nextUid(const SamplePlayer& player)
{
    uint64_t uid = 0;
    for (const SamplePartner& partner : player.partners)
        uid = std::max(uid, partner.uid);
    return uid + 1;
}
} // namespace

// Derives the seed from the role id, so a role starts from the same sequence each time and
// different roles start from different ones. The lock covers the read of the shared player.
std::shared_ptr<State> stateOn(const std::shared_ptr<PartnerMessages::Roster>& roster)
{
    auto state = std::make_shared<State>();
    state->roster = roster;
    std::lock_guard<std::mutex> lock(roster->mutex);
    state->seed = roster->player.roleId ^ 0x5eed2015u;
    return state;
}

std::vector<uint16_t> drawTypes(uint32_t& seed, int count)
{
    std::vector<uint16_t> types;
    for (int i = 0; i < count; ++i)
        types.push_back(drawOne(seed));
    // Each draw has a 6 in 100 chance of star 5 or 6, so ten draws often hold neither. In that
    // case one randomly chosen draw is replaced, which keeps the count unchanged. Twenty draws get
    // one such check over the whole set, not one per ten.
    if (count >= 10)
    {
        const bool hasOrange = std::any_of(types.begin(), types.end(), [](uint16_t type) {
            const CatalogPartner* partner = PartnerCatalog::find(type);
            return partner && partner->star >= kGuaranteedStar;
        });
        if (!hasOrange)
            types[nextRandom(seed) % types.size()] = drawOfStar(seed, kGuaranteedStar);
    }
    return types;
}

// Multiplies before dividing and rounds down: 280 at 75 percent is 210, and 30 at 85 percent is
// 25. A percent outside 1 to 99 means the full price, and a kind other than 1 or 2 is priced as
// twenty draws.
uint32_t priceOf(uint8_t kind, const Discount& discount)
{
    const uint32_t price = kind == 1 ? kCost1 : kind == 2 ? kCost10 : kCost20;
    return discount.percent >= 1 && discount.percent <= 99 ? price * discount.percent / 100 : price;
}

GameFrame boxInfo(const Discount& discount)
{
    // The same range test as in priceOf, so the open flag and the prices sent cannot disagree.
    const bool open = discount.percent >= 1 && discount.percent <= 99;
    return BodyWriter()
        .u16(1)
        .u16(static_cast<uint16_t>(kBoxId))
        .u32(priceOf(1, discount))
        .u32(priceOf(2, discount))
        .u32(priceOf(3, discount))
        .u8(open ? 1 : 0)
        .u32(open ? discount.percent : 0)
        .u32(open ? discount.percent : 0)
        .u32(open ? discount.percent : 0)
        .u32(open ? discount.end : 0)
        .frame(kBoxInfoReply);
}

GameFrame tokenPush()
{
    return BodyWriter().u32(kNeedCallTimes).u32(0).u32(kToken).u32(kTokensPerDraw).u32(0).u32(0).frame(kTokenPush);
}

GameFrame freeTime(State& state, uint32_t now)
{
    refreshDay(state, now);
    return BodyWriter().u32(state.nextFreeSingle).u8(state.freeTokensLeft).u8(kFreeTokenDraws).frame(kFreeTimeReply);
}

std::vector<uint16_t> drawInto(SamplePlayer& player, uint32_t& seed, int count, std::vector<GameFrame>& frames)
{
    const std::vector<uint16_t> types = drawTypes(seed, count);
    std::vector<SamplePartner> added;
    // The first uid is read once and counted up, so one batch gets consecutive uids. The new
    // partners are also kept in their own list because the push carries only them, not the whole
    // roster.
    uint64_t uid = nextUid(player);
    for (uint16_t type : types)
        added.push_back(SamplePartner::of(uid++, type, 0, 1, 0, 0));
    player.partners.insert(player.partners.end(), added.begin(), added.end());
    frames.push_back(PartnerMessages::partnerList(added, PartnerMessages::kPartnersAdded));
    return types;
}

// A refusal is a single 12004 frame, returned before gold, items, free draws or the seed change;
// only the daily refresh may have happened by then.
std::vector<GameFrame> draw(State& state, const GameFrame& request, uint32_t now, const Report& report,
                            const Discount& discount)
{
    BodyReader in(request.body);
    const uint32_t box = in.u32();
    const uint8_t kind = in.u8();
    if (!in.ok() || box != kBoxId || kind > 3)
        return {drawResult(kFailed)};
    refreshDay(state, now);
    SamplePlayer& player = state.roster->player;
    std::vector<GameFrame> frames;
    int count = 1;
    std::string paid;
    if (kind == 0)
    {
        if (state.freeTokensLeft > 0)
        {
            --state.freeTokensLeft;
            paid = "a free token draw";
        }
        else
        {
            // The tokens must lie in one unworn stack, because takeItem is given a single uid.
            auto token = std::find_if(player.items.begin(), player.items.end(), [](const SampleItem& item) {
                return item.templateId == kToken && item.wearerUid == 0 && item.count >= kTokensPerDraw;
            });
            if (token == player.items.end())
                return {drawResult(kTokenShort)};
            frames.push_back(ItemMessages::takeItem(player.items, token->uid, kTokensPerDraw));
            paid = "a token";
        }
    }
    else if (kind == 1 && now >= state.nextFreeSingle)
    {
        state.nextFreeSingle = now + kFreeSinglePeriod;
        paid = "the free single draw";
    }
    else
    {
        count = kind == 1 ? 1 : kind == 2 ? 10 : 20;
        const uint32_t price = priceOf(kind, discount);
        // Widened to 64 bits so that the sum of both kinds of gold cannot wrap and look too small.
        if (uint64_t{player.gold} + player.goldBonus < price)
            return {drawResult(kGoldShort)};
        ItemMessages::spendGold(player, price, frames);
        paid = std::to_string(price) + " gold";
    }

    const std::vector<uint16_t> types = drawInto(player, state.seed, count, frames);
    // Built after payment, so it carries the lowered token count or the new free time.
    frames.push_back(freeTime(state, now));
    BodyWriter reply;
    reply.u8(kDrawn).u16(static_cast<uint16_t>(types.size()));
    for (uint16_t type : types)
        reply.u8(2).u16(type).u16(1);
    frames.push_back(reply.frame(kDrawReply));
    if (report)
    {
        std::string drawn;
        for (uint16_t type : types)
            drawn += (drawn.empty() ? "" : " ") + std::to_string(type);
        report("drew " + drawn + " for " + paid);
    }
    return frames;
}

void answerRecruit(GameServer& server, const PartnerMessages::RosterOf& rosterOf, const Report& report, Clock clock,
                   DiscountOf discountOf, std::function<std::vector<GameFrame>()> after)
{
    // The defaults are filled in before the handlers below copy these functions; an empty
    // std::function would throw when called.
    if (!clock)
        clock = [] { return static_cast<uint32_t>(std::time(nullptr)); };
    if (!discountOf)
        discountOf = [] { return Discount{}; };
    // The handlers hold this pointer by value, so the states outlive this call and both the
    // free-time and draw handlers see the same ones.
    const auto states = std::make_shared<PartnerMessages::PerRoster<State>>(rosterOf, stateOn);
    server.reply(kBoxInfo, [discountOf, after](const GameFrame&) {
        std::vector<GameFrame> frames{boxInfo(discountOf()), tokenPush()};
        if (after)
            for (GameFrame& frame : after())
                frames.push_back(std::move(frame));
        return frames;
    });
    server.reply(kFreeTime, [states, clock](const GameFrame&) {
        const std::shared_ptr<State> state = states->playing();
        std::lock_guard<std::mutex> lock(state->roster->mutex);
        return std::vector<GameFrame>{freeTime(*state, clock())};
    });
    server.reply(kDraw, [states, clock, report, discountOf](const GameFrame& request) {
        // The state is fetched before the lock is taken, because stateOn locks the same
        // non-recursive mutex when it makes a new state.
        const std::shared_ptr<State> state = states->playing();
        std::lock_guard<std::mutex> lock(state->roster->mutex);
        return draw(*state, request, clock(), report, discountOf());
    });
}
}
}
