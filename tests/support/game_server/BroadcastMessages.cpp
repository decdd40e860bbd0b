/*
 * Builds the broadcast frames and passes them on to the signed-in accounts. A pushed frame goes to
 * the deliverer first and is queued per account when that does not reach it; take() empties the
 * queue and adds one piece of sample news when it is due. The listeners and the deliverer share
 * one mutex. The deliverer runs while that mutex is held, so it must not call back into this
 * object.
 */
#include "BroadcastMessages.h"

#include "BodyWriter.h"

#include <ctime>

namespace zrntest
{
namespace BroadcastMessages
{
namespace
{
constexpr uint8_t kParamU16 = 242;
constexpr uint8_t kParamString = 246;
constexpr uint16_t kRecordPartnerView = 10418;
} // namespace

GameFrame freeText(const std::string& text)
{
    return BodyWriter().str(text).frame(kFreeText);
}

GameFrame templateText(uint16_t key)
{
    return BodyWriter().u16(key).frame(kTemplateText);
}

GameFrame partnerRecruited(const std::string& player, uint16_t partnerType)
{
    // The second parameter has no u8 type in front: 10418 goes out as the bytes 40 and 178, then
    // the partner view follows with rank 0 and level 1.
    return BodyWriter()
        .u16(kPartnerRecruitedKey)
        .u16(2)
        .u8(kParamString)
        .str(player)
        .u16(kRecordPartnerView)
        .u16(0)
        .u16(1)
        .u16(partnerType)
        .frame(kTemplateWithParams);
}

GameFrame bossKilled(const std::string& player, const std::string& boss)
{
    return BodyWriter()
        .u16(kBossKilledKey)
        .u16(2)
        .u8(kParamString)
        .str(player)
        .u8(kParamString)
        .str(boss)
        .frame(kTemplateWithParams);
}

GameFrame rankTaken(const std::string& player, uint16_t rank)
{
    return BodyWriter()
        .u16(kRankTakenKey)
        .u16(2)
        .u8(kParamString)
        .str(player)
        .u8(kParamU16)
        .u16(rank)
        .frame(kTemplateWithParams);
}

GameFrame partnerPromoted(const std::string& player, uint16_t rank, uint16_t level, uint16_t partnerType)
{
    return BodyWriter().str(player).u16(rank).u16(level).u16(partnerType).frame(kPartnerPromoted);
}

GameFrame equipmentRefined(const std::string& player, uint16_t itemId, uint8_t level, uint8_t rank)
{
    // The trailing 1 is the item view's count.
    return BodyWriter().str(player).u16(itemId).u8(level).u8(rank).u16(1).frame(kEquipmentRefined);
}

GameFrame rareDrop(const std::string& player, uint32_t itemId, uint8_t count, uint32_t dungeonId, uint32_t chapterId)
{
    return BodyWriter().str(player).u32(itemId).u8(count).u32(dungeonId).u32(chapterId).frame(kRareDrop);
}
} // namespace BroadcastMessages

SampleBroadcasts::SampleBroadcasts(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock([] { return static_cast<uint32_t>(std::time(nullptr)); }))
    , m_news(sampleNews())
{
}

std::vector<GameFrame> SampleBroadcasts::sampleNews()
{
    using namespace BroadcastMessages;
    // Players of the sample world; partners, items and places of the shipped tables.
    return {
        freeText("{ffe4a0|江湖快讯:}新服开启,各位大侠一路顺风!"),
        partnerRecruited("林小溪", 1003),
        rareDrop("石青崖", 1101, 2, 100101, 101),
        rankTaken("白晓舟", 3),
        partnerPromoted("林小溪", 2, 20, 1002),
        bossKilled("石青崖", "赤焰魔君"),
        equipmentRefined("白晓舟", 1101, 5, 1),
        templateText(kGatheringKey),
    };
}

void SampleBroadcasts::setDeliver(Deliver deliver)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deliver = std::move(deliver);
}

void SampleBroadcasts::signIn(uint32_t accid, bool timed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Listener& listener = m_listeners[accid];
    listener.timed = timed;
    // Due at once, so the first take() already brings news. Signing in again keeps the account's
    // queue and its place in the news, because the existing entry is reused.
    listener.nextDue = m_clock();
}

void SampleBroadcasts::push(const GameFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& [accid, listener] : m_listeners)
    {
        // A frame the deliverer got through is not queued as well, or the account would hear it
        // twice.
        if (m_deliver && m_deliver(accid, frame))
            continue;
        // With 50 waiting, the oldest is dropped before the new one is added, so the queue stays
        // at 50.
        if (listener.waiting.size() >= kMostWaiting)
            listener.waiting.erase(listener.waiting.begin());
        listener.waiting.push_back(frame);
    }
}

std::vector<GameFrame> SampleBroadcasts::take(uint32_t accid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_listeners.find(accid);
    if (found == m_listeners.end())
        return {};
    Listener& listener = found->second;
    std::vector<GameFrame> frames;
    // The swap leaves the stored queue empty, so each waiting frame is handed out once.
    frames.swap(listener.waiting);
    const uint32_t now = m_clock();
    // One piece of news per heartbeat that finds it due, however long the client was away.
    if (listener.timed && !m_news.empty() && now >= listener.nextDue)
    {
        frames.push_back(m_news[listener.nextNews]);
        // The news starts over after its last entry.
        listener.nextNews = (listener.nextNews + 1) % m_news.size();
        // The interval counts from this call, not from the missed due time: news due at 100 but
        // taken at 500 is next due at 530.
        listener.nextDue = now + kInterval;
    }
    return frames;
}
} // namespace zrntest
