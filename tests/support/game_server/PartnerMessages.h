#ifndef ZRN_TESTS_GAME_SERVER_PARTNERMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_PARTNERMESSAGES_H

#include "GameFrame.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

namespace zrntest
{
class GameServer;

// The partner store's requests and the stand-in server's answers for one player's roster.
// Partner record (40 bytes): u64 uid, u16 type id, u16 rank, u16 level, u16 fate level,
// u32 attack, u32 max hp, u64 fight power, u64 exp.
namespace PartnerMessages
{
constexpr uint16_t kPartnerList = 10401;
constexpr uint16_t kPartnerListReply = 10402;
constexpr uint16_t kPartnerChanged = 10405;
constexpr uint16_t kPartnerAdded = 10406;
constexpr uint16_t kDetail = 10416;
constexpr uint16_t kDetailReply = 10417;
constexpr uint16_t kExpChanged = 10421;
constexpr uint16_t kLevelUp = 10422;
constexpr uint16_t kLevelUpReply = 10423;
constexpr uint16_t kRankUp = 10424;
constexpr uint16_t kRankUpReply = 10425;
constexpr uint16_t kPartnersAdded = 10429;
constexpr uint16_t kPartnersRemoved = 10430;
constexpr uint16_t kFormationPowers = 10440;
constexpr uint16_t kPartnersGained = 10474;
constexpr uint16_t kRankDown = 10475;
constexpr uint16_t kRankDownReply = 10476;
constexpr uint16_t kFateList = 10478;
constexpr uint16_t kFateListCleared = 10479;
constexpr uint16_t kFate = 10480;
constexpr uint16_t kFateReply = 10481;
constexpr uint16_t kOnekeyFate = 10482;
constexpr uint16_t kOnekeyFateReply = 10483;

// Fate points one polish gains.
constexpr uint16_t kFateGain = 40;

// The roster the server answers from; its scripts change it as a real server would.
struct Roster
{
    std::mutex mutex;
    SamplePlayer player;
    // Fate points collected towards the next fate level, by uid.
    std::vector<std::pair<uint64_t, uint32_t>> fates;
};

// The roster a script answers from, asked at each request: one roster for every request, or
// the roster of the account playing.
class RosterOf
{
public:
    RosterOf(std::shared_ptr<Roster> roster)
        : m_playing([roster = std::move(roster)] { return roster; })
    {
    }
    template <class Playing,
              class = std::enable_if_t<!std::is_same_v<std::decay_t<Playing>, RosterOf> &&
                                       std::is_invocable_r_v<std::shared_ptr<Roster>, Playing&>>>
    RosterOf(Playing playing)
        : m_playing(std::move(playing))
    {
    }

    std::shared_ptr<Roster> operator()() const { return m_playing(); }

private:
    std::function<std::shared_ptr<Roster>()> m_playing;
};

// A feature's own state of each roster the RosterOf gives (a pending refine, a generator),
// made by `make` on the roster's first request.
template <class T>
class PerRoster
{
public:
    using Make = std::function<std::shared_ptr<T>(const std::shared_ptr<Roster>&)>;

    PerRoster(RosterOf rosterOf, Make make)
        : m_rosterOf(std::move(rosterOf))
        , m_make(std::move(make))
    {
    }

    std::shared_ptr<T> playing()
    {
        std::shared_ptr<Roster> roster = m_rosterOf();
        std::lock_guard<std::mutex> lock(m_mutex);
        auto& made = m_made[roster.get()];
        if (!made.second)
            made = {roster, m_make(roster)};
        return made.second;
    }

private:
    RosterOf m_rosterOf;
    Make m_make;
    std::mutex m_mutex;
    // The roster is kept with its state, so no other roster takes its address.
    std::map<const Roster*, std::pair<std::shared_ptr<Roster>, std::shared_ptr<T>>> m_made;
};

// 10402: u16 n, n partner records.
GameFrame partnerList(const SamplePlayer& player);
GameFrame partnerList(const std::vector<SamplePartner>& partners, uint16_t number = kPartnerListReply);
// 10405: the record's fields after the type id.
GameFrame partnerChanged(const SamplePartner& partner);
// What follows a change of the partner's values: 10405, and for a member of the formation the
// formation's powers (10440: u16 n, n x (u8 position, u64 power)) and its detail (10417).
std::vector<GameFrame> partnerUpdates(const SamplePlayer& player, const SamplePartner& partner);
// 10406: one partner record, a partner the player gained.
GameFrame partnerAdded(const SamplePartner& partner);
// 10430: u16 n, n u64 uids.
GameFrame partnersRemoved(const std::vector<uint64_t>& uids);
// 10417: u64 uid, 16 u16 detail values.
GameFrame detail(const SamplePartner& partner);
// The detail value at that place of 10417 for a partner of the level; the places of the
// physical and the magic defence are named.
constexpr size_t kPhysicalDefencePlace = 11;
constexpr size_t kMagicDefencePlace = 13;
uint16_t detailValue(uint16_t level, size_t place);

// What a successful request changed, e.g. "880002 levelled up to 21".
using Report = std::function<void(const std::string&)>;

// Answers 10401, 10416, 10422, 10424, 10475, 10480 and 10482 from a roster of the player.
std::shared_ptr<Roster> answerPartners(GameServer& server, const SamplePlayer& player, const Report& report = {});
// The same from the roster each request finds.
void answerPartners(GameServer& server, const RosterOf& rosterOf, const Report& report = {});
// The answer to 10401 alone.
void answerPartnerList(GameServer& server, const SamplePlayer& player);
}
}

#endif
