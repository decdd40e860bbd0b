/*
 * Builds the chat frames of a test server and answers its chat requests in two ways: as fixed
 * lists from one player record, or through a Relay that passes messages between connections. Every
 * message, whether listed or pushed, goes through writeEntry, so all share one entry layout. The
 * Relay's talk handlers check the body, build the message from the player that the callback gives,
 * then lock one mutex over the history, the waiting lists and the connections. A role is reached
 * by pushes only once join has recorded its connection.
 */
#include "ChatMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

#include <ctime>

namespace zrntest
{
namespace ChatMessages
{
namespace
{
constexpr uint8_t kWorld = 1;
constexpr uint8_t kPrivate = 2;
}

void writeEntry(BodyWriter& body, uint8_t channel, const SampleChatMessage& message)
{
    // The title, family title and location are fixed here and not taken from the message.
    body.u8(channel).str(message.sender).str(message.text).u8(0).u64(message.time).u32(message.senderId).u8(0)
        .str("").u8(message.isMale).u32(message.head);
}

GameFrame gagList(const std::vector<std::string>& names)
{
    BodyWriter body;
    // The count is 16 bits wide, so it matches the names that follow only up to 65535 of them.
    body.u16(static_cast<uint16_t>(names.size()));
    for (const std::string& name : names)
        body.str(name);
    return body.frame(kGagListReply);
}

GameFrame recentList(uint8_t channel, const std::vector<SampleChatMessage>& messages)
{
    BodyWriter body;
    body.u8(channel).u16(static_cast<uint16_t>(messages.size()));
    for (const SampleChatMessage& message : messages)
        writeEntry(body, channel, message);
    return body.frame(kRecentListReply);
}

GameFrame offline(const std::vector<SampleChatMessage>& messages)
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(messages.size()));
    for (const SampleChatMessage& message : messages)
        writeEntry(body, kPrivate, message);
    return body.frame(kOfflineReply);
}

GameFrame push(uint8_t channel, const SampleChatMessage& message)
{
    BodyWriter body;
    writeEntry(body, channel, message);
    return body.frame(kPush);
}

void answerChatLoading(GameServer& server, const SamplePlayer& player)
{
    // This frame and the offline one are built now, so later changes to the player do not reach
    // them.
    server.reply(kGagList, {gagList(player.mutedNames)});
    // Only the world channel has messages; the third channel's list is empty.
    const std::vector<SampleChatMessage> world = player.worldMessages;
    // The script holds its own copy of the messages and needs neither the player nor this call to
    // live on.
    server.reply(kRecentList, GameServer::Script([world](const GameFrame& request) -> std::vector<GameFrame> {
        BodyReader reader(request.body);
        const uint8_t channel = reader.u8();
        return {recentList(channel, channel == kWorld ? world : std::vector<SampleChatMessage>{})};
    }));
    server.reply(kOffline, {offline(player.offlineMessages)});
}

// The handlers registered here capture this, so the Relay must outlive any request the server may
// still hand them.
Relay::Relay(GameServer& server, const SamplePlayer& seed, Playing playing, Clock clock, Report report)
    : m_server(server)
    , m_playing(std::move(playing))
    , m_clock(clock ? std::move(clock) : Clock([] { return static_cast<uint64_t>(std::time(nullptr)); }))
    , m_report(std::move(report))
    , m_world(seed.worldMessages)
{
    // Filled before the handlers are registered, so the first join already finds the messages.
    m_waiting[seed.roleId] = seed.offlineMessages;
    server.reply(kGagList, {gagList(seed.mutedNames)});
    server.reply(kRecentList, [this](const GameFrame& request) -> std::vector<GameFrame> {
        BodyReader reader(request.body);
        const uint8_t channel = reader.u8();
        std::lock_guard<std::mutex> lock(m_mutex);
        return {recentList(channel, channel == kWorld ? m_world : std::vector<SampleChatMessage>{})};
    });
    server.reply(kOffline, [this](const GameFrame& request) { return join(request); });
    server.reply(kTalkWorld, [this](const GameFrame& request) { return world(request); });
    server.reply(kTalkPerson, [this](const GameFrame& request) { return person(request); });
}

std::vector<SampleChatMessage> Relay::waitingFor(uint32_t roleId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A lookup with find leaves no empty entry behind for a role that has nothing waiting.
    const auto found = m_waiting.find(roleId);
    return found == m_waiting.end() ? std::vector<SampleChatMessage>{} : found->second;
}

std::vector<SampleChatMessage> Relay::worldHistory() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_world;
}

// The sender's name and id come from the player record, not from the request body.
SampleChatMessage Relay::from(const SamplePlayer& speaker, const std::string& text) const
{
    return {speaker.roleName, text, speaker.roleId, m_clock(), speaker.isMale, speaker.head};
}

std::vector<GameFrame> Relay::join(const GameFrame&)
{
    const SamplePlayer speaker = m_playing();
    std::lock_guard<std::mutex> lock(m_mutex);
    // A later login replaces the role's earlier connection, so pushes go to the newest one.
    m_connections[speaker.roleId] = m_server.requestConnection();
    std::vector<SampleChatMessage> waiting;
    // Emptied under the same lock that records the connection: a private message handled earlier
    // is in this reply, and one handled later finds the connection.
    waiting.swap(m_waiting[speaker.roleId]);
    return {offline(waiting)};
}

std::vector<GameFrame> Relay::world(const GameFrame& request)
{
    BodyReader reader(request.body);
    // The channel byte is read only to reach the text; the push below uses the world channel
    // whatever it held.
    reader.u8();
    const std::string text = reader.str();
    if (!reader.ok() || text.empty() || text.size() > kMaxText)
        return {GameFrame{kTalkWorldReply, 0, {4}}};
    const SampleChatMessage message = from(m_playing(), text);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_world.push_back(message);
    // With 50 messages stored, the new one makes 51 and the oldest, at the front, is dropped.
    if (m_world.size() > kWorldHistory)
        m_world.erase(m_world.begin());
    // Runs with the mutex held, so the callback must not call waitingFor or worldHistory, which
    // lock it again.
    if (m_report)
        m_report("world " + std::to_string(message.senderId) + ": " + text);
    const GameFrame pushed = push(kWorld, message);
    for (const auto& joined : m_connections)
        if (m_server.isConnectionOpen(joined.second))
            m_server.sendToConnection(joined.second, pushed);
    return {GameFrame{kTalkWorldReply, 0, {1}}};
}

std::vector<GameFrame> Relay::person(const GameFrame& request)
{
    BodyReader reader(request.body);
    const uint32_t target = reader.u32();
    const std::string text = reader.str();
    if (!reader.ok() || text.empty() || text.size() > kMaxText)
        return {GameFrame{kTalkPersonReply, 0, {3}}};
    const SampleChatMessage message = from(m_playing(), text);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_report)
        m_report("private " + std::to_string(message.senderId) + " to " + std::to_string(target));
    const auto joined = m_connections.find(target);
    // The sender gets code 1 whether the message is pushed or stored, and a role that never joined
    // simply gathers a waiting list.
    if (joined != m_connections.end() && m_server.isConnectionOpen(joined->second))
        m_server.sendToConnection(joined->second, push(kPrivate, message));
    else
        m_waiting[target].push_back(message);
    return {GameFrame{kTalkPersonReply, 0, {1}}};
}
}
}
