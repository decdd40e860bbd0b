#include "PartnerMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "PartnerCatalog.h"

#include <algorithm>

namespace zrntest
{
namespace PartnerMessages
{
namespace
{
void record(BodyWriter& body, const SamplePartner& p)
{
    body.u64(p.uid).u16(p.typeId).u16(p.rank).u16(p.level).u16(p.fateLevel).u32(p.attack).u32(p.maxHp).u64(
        p.fightPower).u64(p.exp);
}

uint8_t starOf(const SamplePartner& p)
{
    const CatalogPartner* kind = PartnerCatalog::find(p.typeId);
    return kind ? kind->star : 0;
}

// The uid at the start of a request body.
uint64_t uidOf(const GameFrame& request)
{
    BodyReader reader(request.body);
    const uint64_t uid = reader.u64();
    return reader.ok() ? uid : 0;
}

uint32_t& fateOf(Roster& roster, uint64_t uid)
{
    for (auto& entry : roster.fates)
        if (entry.first == uid)
            return entry.second;
    roster.fates.emplace_back(uid, 0);
    return roster.fates.back().second;
}

GameFrame resultOnly(uint16_t number, uint8_t result)
{
    return BodyWriter().u8(result).frame(number);
}

// 10422 [u64 uid, u8 mode] -> 10405 and 10423 [u8 result, u64 uid]. Mode 2 one level, mode 1
// up to the player's level; each level costs its coins.
std::vector<GameFrame> levelUp(Roster& roster, const GameFrame& request)
{
    BodyReader reader(request.body);
    const uint64_t uid = reader.u64();
    const uint8_t mode = reader.u8();
    SamplePlayer& player = roster.player;
    SamplePartner* partner = reader.ok() ? player.partner(uid) : nullptr;
    if (partner == nullptr)
        return {resultOnly(kLevelUpReply, 2)};
    const uint16_t cap = std::min<uint16_t>(player.level, PartnerCatalog::kMaxLevel);
    if (partner->level >= cap)
        return {resultOnly(kLevelUpReply, 4)};
    const uint16_t target = mode == 1 ? cap : static_cast<uint16_t>(partner->level + 1);
    uint32_t coins = 0;
    uint64_t exp = 0;
    for (uint16_t level = partner->level; level < target; ++level)
    {
        coins += PartnerCatalog::coinsOfLevel(level, starOf(*partner));
        exp += PartnerCatalog::expOfLevel(level, starOf(*partner));
    }
    if (coins > player.coin)
        return {resultOnly(kLevelUpReply, 7)};
    player.coin -= coins;
    partner->level = target;
    partner->exp += exp;
    partner->regrow();
    return {partnerChanged(*partner), BodyWriter().u8(0).u64(uid).frame(kLevelUpReply)};
}

// 10424 [u64 uid] -> 10405 and 10425 [u8 1, u64 uid, u16 n, n u64 consumed, u16 reward flag 0]
// or 10425 [u8 result].
std::vector<GameFrame> rankUp(Roster& roster, const GameFrame& request)
{
    SamplePlayer& player = roster.player;
    SamplePartner* partner = player.partner(uidOf(request));
    if (partner == nullptr)
        return {resultOnly(kRankUpReply, 6)};
    const uint16_t rank = static_cast<uint16_t>(partner->rank + 1);
    if (rank > PartnerCatalog::maxRank(starOf(*partner)))
        return {resultOnly(kRankUpReply, 2)};
    if (partner->level < PartnerCatalog::rankNeedLevel(rank))
        return {resultOnly(kRankUpReply, 7)};
    if (player.coin < PartnerCatalog::rankCoins(rank))
        return {resultOnly(kRankUpReply, 3)};
    std::vector<uint64_t> spares;
    for (const SamplePartner& other : player.partners)
        if (spares.size() < PartnerCatalog::rankCards(rank) && other.typeId == partner->typeId &&
            other.uid != partner->uid && !player.inFormation(other.uid))
            spares.push_back(other.uid);
    if (spares.size() < PartnerCatalog::rankCards(rank))
        return {resultOnly(kRankUpReply, 9)};
    player.coin -= PartnerCatalog::rankCoins(rank);
    partner->rank = rank;
    partner->regrow();
    const uint64_t uid = partner->uid;
    const GameFrame changed = partnerChanged(*partner);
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
    return {changed, reply.frame(kRankUpReply)};
}

// 10475 [u64 uid] -> 10405 and 10476 (empty).
std::vector<GameFrame> rankDown(Roster& roster, const GameFrame& request)
{
    SamplePartner* partner = roster.player.partner(uidOf(request));
    if (partner == nullptr || partner->rank == 0)
        return {BodyWriter().frame(kRankDownReply)};
    --partner->rank;
    partner->regrow();
    return {partnerChanged(*partner), BodyWriter().frame(kRankDownReply)};
}

// One polish of kFateGain points; a completed level raises the fate level. False when the
// level is at its maximum.
bool polishOnce(Roster& roster, SamplePartner& partner, bool& rose)
{
    if (partner.fateLevel >= PartnerCatalog::kMaxFateLevel)
        return false;
    uint32_t& value = fateOf(roster, partner.uid);
    value += kFateGain;
    rose = value >= PartnerCatalog::fateLevelValue(partner.fateLevel);
    if (rose)
    {
        value -= PartnerCatalog::fateLevelValue(partner.fateLevel);
        ++partner.fateLevel;
    }
    return true;
}

// 10480 [u64 uid] -> (10405 when the level rose) 10481 [u8 1, u64 uid, u32 points, u16 gain]
// or [u8 result].
std::vector<GameFrame> fate(Roster& roster, const GameFrame& request)
{
    SamplePartner* partner = roster.player.partner(uidOf(request));
    if (partner == nullptr)
        return {resultOnly(kFateReply, 2)};
    bool rose = false;
    if (!polishOnce(roster, *partner, rose))
        return {resultOnly(kFateReply, 3)};
    std::vector<GameFrame> frames;
    if (rose)
        frames.push_back(partnerChanged(*partner));
    frames.push_back(BodyWriter().u8(1).u64(partner->uid).u32(fateOf(roster, partner->uid)).u16(kFateGain).frame(kFateReply));
    return frames;
}

// 10482 [u64 uid] -> polishes until the level rises: (10405) 10483 [u8 result, u64 uid,
// u32 points, u16 n, n u16 gains]; result 1 the level rose, 2 unknown partner, 7 at maximum.
std::vector<GameFrame> onekeyFate(Roster& roster, const GameFrame& request)
{
    const uint64_t uid = uidOf(request);
    SamplePartner* partner = roster.player.partner(uid);
    if (partner == nullptr)
        return {BodyWriter().u8(2).u64(uid).u32(0).u16(0).frame(kOnekeyFateReply)};
    std::vector<uint16_t> gains;
    bool rose = false;
    while (!rose && polishOnce(roster, *partner, rose))
        gains.push_back(kFateGain);
    BodyWriter reply;
    reply.u8(rose ? 1 : 7).u64(uid).u32(fateOf(roster, uid)).u16(static_cast<uint16_t>(gains.size()));
    for (uint16_t gain : gains)
        reply.u16(gain);
    std::vector<GameFrame> frames;
    if (rose)
        frames.push_back(partnerChanged(*partner));
    frames.push_back(reply.frame(kOnekeyFateReply));
    return frames;
}

using Handler = std::vector<GameFrame> (*)(Roster&, const GameFrame&);

void answer(GameServer& server, uint16_t number, const std::shared_ptr<Roster>& roster, Handler handler)
{
    server.reply(number, [roster, handler](const GameFrame& request) {
        std::lock_guard<std::mutex> lock(roster->mutex);
        return handler(*roster, request);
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
GameFrame detail(const SamplePartner& p)
{
    BodyWriter body;
    body.u64(p.uid);
    for (uint16_t i = 0; i < 16; ++i)
        body.u16(static_cast<uint16_t>(10 * (i + 1) + p.level));
    return body.frame(kDetailReply);
}

std::shared_ptr<Roster> answerPartners(GameServer& server, const SamplePlayer& player)
{
    auto roster = std::make_shared<Roster>();
    roster->player = player;
    answer(server, kPartnerList, roster, [](Roster& r, const GameFrame&) {
        return std::vector<GameFrame>{partnerList(r.player)};
    });
    answer(server, kDetail, roster, [](Roster& r, const GameFrame& request) {
        const SamplePartner* partner = r.player.partner(uidOf(request));
        return partner ? std::vector<GameFrame>{detail(*partner)} : std::vector<GameFrame>{};
    });
    answer(server, kLevelUp, roster, levelUp);
    answer(server, kRankUp, roster, rankUp);
    answer(server, kRankDown, roster, rankDown);
    answer(server, kFate, roster, fate);
    answer(server, kOnekeyFate, roster, onekeyFate);
    return roster;
}

void answerPartnerList(GameServer& server, const SamplePlayer& player)
{
    server.reply(kPartnerList, {partnerList(player)});
}
}
}
