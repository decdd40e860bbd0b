#ifndef ZRN_TESTS_GAME_SERVER_BROADCASTMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_BROADCASTMESSAGES_H

#include "GameFrame.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace zrntest
{
// The server's broadcasts to every player: free texts, numbered texts of the client's
// "config/head_notice.xml" with typed parameters, and three fixed announcements.
namespace BroadcastMessages
{
constexpr uint16_t kPartnerPromoted = 30002;
constexpr uint16_t kEquipmentRefined = 30003;
constexpr uint16_t kFreeText = 10301;
constexpr uint16_t kTemplateText = 10307;
constexpr uint16_t kTemplateWithParams = 10308;
constexpr uint16_t kRareDrop = 10212;

// Keys of the shipped templates.
constexpr uint16_t kPartnerRecruitedKey = 1; // "[r]" player, "[p]" partner view
constexpr uint16_t kBossKilledKey = 2;       // "[r]" player, "[s]" boss name
constexpr uint16_t kRankTakenKey = 3;        // "[r]" player, "[s]" rank
constexpr uint16_t kGatheringKey = 4;        // no parameters

// 10301: str text.
GameFrame freeText(const std::string& text);
// 10307: u16 key.
GameFrame templateText(uint16_t key);
// 10308 of the keys above: u16 key, u16 count, then typed parameters (u8 type and its body:
// 246 str, 242 u16, record 10418 as two bytes and a partner view u16 rank, u16 level, u16 type).
GameFrame partnerRecruited(const std::string& player, uint16_t partnerType);
GameFrame bossKilled(const std::string& player, const std::string& boss);
GameFrame rankTaken(const std::string& player, uint16_t rank);
// 30002: str player, partner view (u16 rank, u16 level, u16 type id).
GameFrame partnerPromoted(const std::string& player, uint16_t rank, uint16_t level, uint16_t partnerType);
// 30003: str player, item view (u16 template id, u8 level, u8 rank, u16 count).
GameFrame equipmentRefined(const std::string& player, uint16_t itemId, uint8_t level, uint8_t rank);
// 10212: str player, u32 item template id, u8 count, u32 dungeon id, u32 chapter id.
GameFrame rareDrop(const std::string& player, uint32_t itemId, uint8_t count, uint32_t dungeonId, uint32_t chapterId);
} // namespace BroadcastMessages

// What the signed-in players hear. A feature pushes a broadcast when something happens (a
// partner recruited, a boss killed, a rank taken): every signed-in account hears it at once
// where the deliverer reaches it, else with its next heartbeat. An account signed in with the
// sample's timer also hears the sample's world news, one every kInterval seconds of the clock,
// the first with the first heartbeat after its sign-in.
class SampleBroadcasts
{
public:
    using Clock = std::function<uint32_t()>;
    // Sends the frame to the account's open connections; false when it has none.
    using Deliver = std::function<bool(uint32_t accid, const GameFrame& frame)>;
    static constexpr uint32_t kInterval = 30;
    // The most broadcasts that wait for one account; older ones make room.
    static constexpr size_t kMostWaiting = 50;

    // The clock defaults to the wall clock.
    explicit SampleBroadcasts(Clock clock = {});

    // How pushed broadcasts reach the accounts at once (none: with their heartbeats).
    void setDeliver(Deliver deliver);
    // The account hears broadcasts from now on; with the timer, the sample's too.
    void signIn(uint32_t accid, bool timed);
    // Every signed-in account hears it. On the thread the deliverer may run on (the game
    // server's, in a script).
    void push(const GameFrame& frame);
    // What waits for the account: the pushed broadcasts, then the sample's that fell due.
    std::vector<GameFrame> take(uint32_t accid);

    // The sample's news, in the order it comes.
    static std::vector<GameFrame> sampleNews();

private:
    struct Listener
    {
        std::vector<GameFrame> waiting;
        bool timed = false;
        uint32_t nextDue = 0;
        size_t nextNews = 0;
    };

    Clock m_clock;
    Deliver m_deliver;
    std::vector<GameFrame> m_news;
    std::mutex m_mutex;
    std::map<uint32_t, Listener> m_listeners;
};
} // namespace zrntest

#endif
