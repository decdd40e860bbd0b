#ifndef ZRN_TESTS_GAME_SERVER_FRIENDMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_FRIENDMESSAGES_H

#include "GainSinks.h"
#include "GameFrame.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zrntest
{
class BodyWriter;
class GameServer;

// One player as the friend messages describe it: a friend, a request's sender or a stranger.
struct SampleFriend
{
    uint32_t roleId = 0;
    uint8_t isMale = 1;
    uint8_t level = 1;
    uint8_t title = 0;
    std::string name;
    uint64_t power = 0;
    // 0 while online.
    uint32_t logoutTime = 0;
    uint32_t head = 0;
    uint32_t guardTid = 0;
    uint16_t guardRank = 0;
    // 1 energy waits to be drawn, 2 drawn; 1 energy can be given, 2 given.
    uint8_t drawState = 0;
    uint8_t giveState = 0;
    uint32_t sendTime = 0;
    uint8_t challenged = 0;
    // A request's time, a stranger's add state (1 can be asked, 2 asked).
    uint32_t requestTime = 0;
    uint8_t addState = 1;
};

// The friend messages' bodies (client requests 11701-11747, replies and pushes 11702-11749).
namespace FriendMessages
{
constexpr uint16_t kFriendList = 11701;
constexpr uint16_t kFriendListReply = 11702;
constexpr uint16_t kChallenge = 11704;
constexpr uint16_t kChallengeReply = 11705;
constexpr uint16_t kStrangerList = 11706;
constexpr uint16_t kStrangerListReply = 11707;
constexpr uint16_t kAdd = 11708;
constexpr uint16_t kAddReply = 11709;
constexpr uint16_t kAddList = 11711;
constexpr uint16_t kAddListReply = 11712;
constexpr uint16_t kAddListPush = 11713;
constexpr uint16_t kAgree = 11714;
constexpr uint16_t kAgreeReply = 11715;
constexpr uint16_t kRefuse = 11716;
constexpr uint16_t kRefuseReply = 11717;
constexpr uint16_t kRefusedPush = 11718;
constexpr uint16_t kLogoutPush = 11719;
constexpr uint16_t kExplore = 11720;
constexpr uint16_t kExploreReply = 11721;
constexpr uint16_t kRemove = 11730;
constexpr uint16_t kRemoveReply = 11731;
constexpr uint16_t kRemovedPush = 11732;
constexpr uint16_t kNewFriendPush = 11740;
constexpr uint16_t kGive = 11741;
constexpr uint16_t kGiveReply = 11742;
constexpr uint16_t kGivenPush = 11743;
constexpr uint16_t kDraw = 11744;
constexpr uint16_t kDrawReply = 11745;
constexpr uint16_t kGiveStatePush = 11746;
constexpr uint16_t kDrawAll = 11747;
constexpr uint16_t kRenamePush = 11749;

// u32 role id, u8 sex, u8 level, u8 title, str name, u64 power, u32 logout time, str "",
// u32 head, u32 0, u32 guard tid, u16 guard rank, u8 draw state, u8 give state, u32 send time,
// 4 x u32 0, u8 challenged.
void writeFriend(BodyWriter& body, const SampleFriend& player);
// u32 role id, u32 time, u8 sex, u8 level, u8 title, str name, u64 power, u32 head.
void writeRequest(BodyWriter& body, const SampleFriend& player);
// u32 role id, u8 sex, u8 level, u8 title, str name, u64 power, u32 logout time, str "",
// u32 head, u8 add state.
void writeStranger(BodyWriter& body, const SampleFriend& player);

// 11702: u8 1, u16 n, n friends, u8 left draws, u8 all draws, u8 left challenges.
GameFrame friendList(const std::vector<SampleFriend>& friends, uint8_t leftDraws, uint8_t allDraws,
                     uint8_t leftChallenges);
// 11712 or 11713: u16 n, n requests.
GameFrame requests(uint16_t number, const std::vector<SampleFriend>& senders);
// 11707 or 11721: u16 n, n strangers.
GameFrame strangers(uint16_t number, const std::vector<SampleFriend>& players);
// 11740: u8 1, one friend.
GameFrame newFriend(const SampleFriend& player);
// 11745: u8 result, u8 left draws, u16 n, n x u32 role id.
GameFrame drawReply(uint8_t result, uint8_t leftDraws, const std::vector<uint32_t>& ids);
}

// The friendships of the stand-in game server's players: the signed-in accounts' roles (added
// as they play) and a few generated players who never sign in. A request waits until the
// other player agrees or refuses; a player online hears of it at once (pushes to its
// connection). Between two friends energy can be given once a day each way; the receiver
// draws it (kEnergyPerDraw energy, 10 draws a day), which also returns the gift. Each player
// has 5 challenges a day, one per friend, each a battle of both formations from the seeded
// record generator; a won challenge pays coins. A new day by the clock resets the counters.
class FriendCircle
{
public:
    static constexpr uint8_t kDrawsPerDay = 10;
    static constexpr uint8_t kChallengesPerDay = 5;
    static constexpr uint32_t kEnergyPerDraw = 2;
    static constexpr uint32_t kChallengeCoins = 500;
    static constexpr uint32_t kChallengeReputation = 5;
    static constexpr size_t kFriendLimit = 100;

    using Clock = std::function<uint32_t()>;
    // A frame for another player's connection.
    using Push = std::pair<uint64_t, GameFrame>;

    // The clock defaults to the wall clock.
    explicit FriendCircle(Clock clock = {});

    // The generated players: three of the sample's other side's team, under their own names.
    static std::vector<SamplePlayer> generatedPlayers();

    // Adds the player or takes its new record (name, level, formation); a connection other than
    // 0 is where its pushes go.
    void play(const SamplePlayer& player, uint64_t connection);
    // Answers one friend request of the player; frames for other players go to `pushes`.
    // Energy drawn and coins won go through the sinks.
    std::vector<GameFrame> answer(uint32_t roleId, const GameFrame& request, std::vector<Push>& pushes,
                                  const GainSinks& sinks, const std::function<std::vector<GameFrame>(uint32_t)>& energy);
    using EnergySink = std::function<std::vector<GameFrame>(uint32_t energy)>;

    bool areFriends(uint32_t a, uint32_t b) const;
    std::vector<uint32_t> requestsTo(uint32_t roleId) const;

    using PlayerOf = std::function<SamplePlayer()>;
    using Report = std::function<void(const std::string&)>;
    // Answers 11701-11747 as the player of the connection asking (`playing`), pushing to the
    // other players' connections. Reports "friend request A to B", "friend A agreed B", ...
    static void answer(GameServer& server, const std::shared_ptr<FriendCircle>& circle, const PlayerOf& playing,
                       const GainSinks& sinks = {}, const EnergySink& energy = {}, const Report& report = {});

private:
    struct Player
    {
        SamplePlayer record;
        uint64_t connection = 0;
        // 0 while online.
        uint32_t logoutTime = 0;
        // By role id, in arrival order: who asked this player.
        std::vector<std::pair<uint32_t, uint32_t>> requests;
        uint8_t drawsLeft = kDrawsPerDay;
        uint8_t challengesLeft = kChallengesPerDay;
        std::set<uint32_t> challenged;
    };
    Player* find(uint32_t roleId);
    // Resets the daily counters and gifts on a new day.
    void settleDay();
    SampleFriend describe(const Player& player, uint32_t viewer) const;
    std::vector<SampleFriend> friendsOf(uint32_t roleId) const;
    void befriend(uint32_t a, uint32_t b, std::vector<Push>& pushes);
    void pushTo(uint32_t roleId, const GameFrame& frame, std::vector<Push>& pushes) const;

    mutable std::mutex m_mutex;
    Clock m_clock;
    uint32_t m_day = 0;
    std::map<uint32_t, Player> m_players;
    std::set<std::pair<uint32_t, uint32_t>> m_friends;
    // (giver, receiver): 1 given and waiting, 2 drawn.
    std::map<std::pair<uint32_t, uint32_t>, uint8_t> m_gifts;
    uint32_t m_battles = 0;
};
}

#endif
