#ifndef ZRN_TESTS_GAME_SERVER_CHATMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_CHATMESSAGES_H

#include "GameFrame.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace zrntest
{
class BodyWriter;
class GameServer;

// Chat loading: the muted names (12606 -> 12607), a channel's recent messages (12608 u8
// channel -> 12609) and the private messages that waited (12612 -> 12613).
namespace ChatMessages
{
constexpr uint16_t kGagList = 12606;
constexpr uint16_t kGagListReply = 12607;
constexpr uint16_t kRecentList = 12608;
constexpr uint16_t kRecentListReply = 12609;
constexpr uint16_t kOffline = 12612;
constexpr uint16_t kOfflineReply = 12613;
constexpr uint16_t kPush = 12603;
constexpr uint16_t kTalkWorld = 12601;
constexpr uint16_t kTalkWorldReply = 12602;
constexpr uint16_t kTalkPerson = 12610;
constexpr uint16_t kTalkPersonReply = 12611;
// The longest text the server takes (bytes); longer ones answer "too long".
constexpr size_t kMaxText = 240;
constexpr size_t kWorldHistory = 50;

// One message entry: u8 channel, str sender, str text, u8 title, u64 time, u32 sender id,
// u8 family title, str location, u8 male flag, u32 head.
void writeEntry(BodyWriter& body, uint8_t channel, const SampleChatMessage& message);
// 12607: u16 n, n str.
GameFrame gagList(const std::vector<std::string>& names);
// 12609: u8 channel, u16 n, n entries.
GameFrame recentList(uint8_t channel, const std::vector<SampleChatMessage>& messages);
// 12613: u16 n, n private entries.
GameFrame offline(const std::vector<SampleChatMessage>& messages);
// 12603: one entry.
GameFrame push(uint8_t channel, const SampleChatMessage& message);

void answerChatLoading(GameServer& server, const SamplePlayer& player);

// Chat between the clients signed in to one server. A client joins when it asks for its
// offline messages (12612, at every login) as the player `playing` gives for its request.
// World messages (12601: u8 channel, str text -> 12602 u8 code) go to every client joined and
// still connected, the sender included (12603), and into the world history that 12608 lists
// (the 50 newest). Private messages (12610: u32 role id, str text -> 12611 u8 code) go to the
// addressee's client when it is connected, else wait for his next 12612. Codes: 1 sent, 4
// (world) / 3 (private) an empty or too long text. The seed player's world messages start the
// history and his offline messages wait for his role; his muted names answer 12606 for all.
class Relay
{
public:
    using Playing = std::function<SamplePlayer()>;
    using Clock = std::function<uint64_t()>;
    // Hears each message relayed: "world 700123: text", "private 700123 to 800001".
    using Report = std::function<void(const std::string&)>;

    // The clock defaults to the wall clock.
    Relay(GameServer& server, const SamplePlayer& seed, Playing playing, Clock clock = {}, Report report = {});
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    // What waits for a role, and the world history.
    std::vector<SampleChatMessage> waitingFor(uint32_t roleId) const;
    std::vector<SampleChatMessage> worldHistory() const;

private:
    std::vector<GameFrame> join(const GameFrame& request);
    std::vector<GameFrame> world(const GameFrame& request);
    std::vector<GameFrame> person(const GameFrame& request);
    SampleChatMessage from(const SamplePlayer& speaker, const std::string& text) const;

    GameServer& m_server;
    Playing m_playing;
    Clock m_clock;
    Report m_report;
    mutable std::mutex m_mutex;
    std::vector<SampleChatMessage> m_world;
    std::map<uint32_t, std::vector<SampleChatMessage>> m_waiting;
    // The connection each role joined from last.
    std::map<uint32_t, uint64_t> m_connections;
};
}
}

#endif
