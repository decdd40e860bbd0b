/*
 * Answers coin drawing requests from a cost table and a VIP limit table read from XML. A draw
 * settles the day, prices the requested drawings, takes the gold, rolls a multiplier for each and
 * only then raises the day's count, all under one mutex. The result frame comes last in the reply,
 * and answerCoinDrawing relies on that to tell a success from a refusal.
 */
#include "CoinDrawingMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

#include <tinyxml2.h>

#include <algorithm>

namespace zrntest
{
namespace
{
// Gives null when the file is missing or does not parse; the readers turn that into an empty
// table, with which draw refuses requests.
std::unique_ptr<tinyxml2::XMLDocument> load(const std::string& path)
{
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    if (document->LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS)
        return nullptr;
    return document;
}

GameFrame reply(uint8_t result)
{
    return BodyWriter().u8(result).frame(SampleCoinDrawing::kDrawReply);
}
} // namespace

std::vector<SampleCoinDrawing::CostRow> SampleCoinDrawing::readCosts(const std::string& configDir)
{
    std::vector<CostRow> rows;
    const auto document = load(configDir + "/coin_exchange.xml");
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    for (const tinyxml2::XMLElement* e = root ? root->FirstChildElement("item") : nullptr; e;
         e = e->NextSiblingElement("item"))
        rows.push_back(CostRow{e->IntAttribute("min"), e->IntAttribute("max"), e->IntAttribute("cost")});
    return rows;
}

std::vector<int> SampleCoinDrawing::readVipLimits(const std::string& configDir)
{
    std::vector<int> limits;
    const auto document = load(configDir + "/vip_limit.xml");
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    for (const tinyxml2::XMLElement* e = root ? root->FirstChildElement("vip") : nullptr; e;
         e = e->NextSiblingElement("vip"))
    {
        const int level = e->IntAttribute("level");
        // Levels are indexes into the list, and draw receives the level as one byte, so others are
        // skipped before the resize.
        if (level < 0 || level > 255)
            continue;
        // Levels without a row keep a limit of 0: a first row for level 3 makes four entries, the
        // first three 0. A repeated level takes its last row.
        if (limits.size() <= static_cast<size_t>(level))
            limits.resize(static_cast<size_t>(level) + 1, 0);
        limits[static_cast<size_t>(level)] = e->IntAttribute("coin_num");
    }
    return limits;
}

SampleCoinDrawing::SampleCoinDrawing(std::vector<CostRow> costs, std::vector<int> vipLimits,
                                     const SamplePlayer& player, Clock clock, uint32_t seed)
    : m_costs(std::move(costs)), m_vipLimits(std::move(vipLimits)), m_clock(std::move(clock)),
      m_drawings(player.coinBuyTimes), m_seed(seed)
{
    // Reads the member because the parameter has been moved from; the clock must hold a function
    // already.
    m_day = m_clock() / kDaySeconds;
}

// Callers hold m_mutex. Days are whole multiples of 86400 seconds: 86399 is day 0 and 86400 is day
// 1, where the count starts again.
void SampleCoinDrawing::settleDay()
{
    const uint32_t day = m_clock() / kDaySeconds;
    if (day != m_day)
    {
        m_day = day;
        m_drawings = 0;
    }
}

uint16_t SampleCoinDrawing::drawingsToday()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without this, a count from yesterday would show until the next draw.
    settleDay();
    return m_drawings;
}

void SampleCoinDrawing::applyTo(SamplePlayer& player)
{
    player.coinBuyTimes = drawingsToday();
}

// Each drawing is priced by its own number, so a request may span rows: with 1-5 at 10 gold and
// 6-10 at 20, drawings 5 to 6 cost 30. Where rows overlap, the first one counts.
int SampleCoinDrawing::costOf(int first, int last) const
{
    int sum = 0;
    for (int n = first; n <= last; ++n)
    {
        const auto row = std::find_if(m_costs.begin(), m_costs.end(),
                                      [n](const CostRow& r) { return r.min <= n && n <= r.max; });
        if (row == m_costs.end())
            return -1;
        sum += row->cost;
    }
    return sum;
}

// The same seed gives the same series. The upper bits are used because the low bits of such a
// generator repeat quickly. Rolls 0-69 give 1, 70-87 give 2, 88-96 give 4 and 97-99 give 8.
uint8_t SampleCoinDrawing::rollCrit()
{
    m_seed = m_seed * 1103515245u + 12345u;
    const uint32_t roll = (m_seed >> 16) % 100;
    return roll < 70 ? 1 : roll < 88 ? 2 : roll < 97 ? 4 : 8;
}

std::vector<GameFrame> SampleCoinDrawing::draw(const GameFrame& request, Purse& purse, uint8_t vipLevel,
                                               uint32_t coinsPerDrawing)
{
    BodyReader in(request.body);
    const uint16_t count = in.u16();
    if (!in.ok() || count == 0)
        return {reply(4)};
    std::lock_guard<std::mutex> lock(m_mutex);
    settleDay();
    const int limit = vipLevel < m_vipLimits.size() ? m_vipLimits[vipLevel] : 0;
    // After 3 drawings, a request for 2 covers numbers 4 and 5; int keeps the sum from wrapping at
    // 16 bits.
    const int first = m_drawings + 1;
    const int last = m_drawings + count;
    const int gold = costOf(first, last);
    // Reaching the limit exactly is allowed. A VIP level beyond the table has limit 0 and is
    // refused.
    if (last > limit || gold < 0)
        return {reply(3)};
    std::vector<GameFrame> frames;
    // Paid before any roll, so a refused request neither advances the generator nor changes the
    // count.
    if (!purse.spendGold(static_cast<uint32_t>(gold), &frames))
        return {reply(2)};
    std::vector<uint8_t> crits;
    uint32_t coins = 0;
    for (uint16_t i = 0; i < count; ++i)
    {
        crits.push_back(rollCrit());
        // At 1000 coins a drawing, multipliers 1, 2 and 1 add up to 4000.
        coins += coinsPerDrawing * crits.back();
    }
    m_drawings = static_cast<uint16_t>(last);
    frames.push_back(purse.addCoin(coins));
    frames.push_back(BodyWriter().u8(1).u8(0).u16(0).u16(m_drawings).frame(kCountPush));
    BodyWriter body;
    body.u8(1).u32(coins).u16(count);
    for (uint8_t crit : crits)
        body.u8(crit);
    frames.push_back(body.frame(kDrawReply));
    return frames;
}

void answerCoinDrawing(GameServer& server, std::function<std::shared_ptr<SampleCoinDrawing>()> state,
                       std::function<std::shared_ptr<Purse>()> purse, std::function<SamplePlayer()> player,
                       std::function<void(const std::string&)> done)
{
    server.reply(SampleCoinDrawing::kDraw, [state, purse, player, done](const GameFrame& request) {
        const SamplePlayer p = player();
        std::vector<GameFrame> frames = state()->draw(request, *purse(), p.vipLevel, p.buyCoinValue);
        // The first byte of the last frame is the result code, 1 for drawn. Calling drawingsToday
        // works here because draw has released the mutex.
        if (done && !frames.empty() && !frames.back().body.empty() && frames.back().body[0] == 1)
            done("coins drawn, " + std::to_string(state()->drawingsToday()) + " drawings today");
        return frames;
    });
}
}
