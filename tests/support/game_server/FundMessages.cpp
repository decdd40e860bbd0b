/*
 * Keeps one purchase flag and two sets of claim flags for each account, and turns client requests
 * into reply frames. The tier table is read from XML once and then stays fixed; a tier's position
 * in it is also the position of its flag in an account's record. Requests reach the fund through
 * the handlers registered at the end, which ask for the player's current state each time.
 * Purchases feed back into claims, since welfare tiers open on the number of buyers. One mutex
 * guards the records, and gain pushes come before the result frame.
 */
#include "FundMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

#include <tinyxml2.h>

namespace zrntest
{
namespace FundMessages
{
namespace
{
constexpr uint8_t kRewardItem = 1;
constexpr uint16_t kGoldItem = 2;

// The list element and its tiers share one tag name, so the same string finds the holder and then
// its children. A missing root or holder gives an empty list, and an absent attribute reads as 0.
std::vector<Tier> readTiers(const tinyxml2::XMLElement* root, const char* list, const char* need)
{
    std::vector<Tier> tiers;
    const tinyxml2::XMLElement* holder = root ? root->FirstChildElement(list) : nullptr;
    for (const tinyxml2::XMLElement* e = holder ? holder->FirstChildElement(list) : nullptr; e;
         e = e->NextSiblingElement(list))
        tiers.push_back(Tier{e->IntAttribute("id"), e->IntAttribute("res"), e->IntAttribute(need), e->IntAttribute("gold")});
    return tiers;
}

// The count goes first, then a byte per flag: {true, false} is written as 2, 1, 0.
void writeFlags(BodyWriter& body, const std::vector<bool>& flags)
{
    body.u16(static_cast<uint16_t>(flags.size()));
    for (bool flag : flags)
        body.u8(flag ? 1 : 0);
}

// The position of the tier of that id; -1 for none.
int positionOf(const std::vector<Tier>& tiers, int id)
{
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i].id == id)
            return static_cast<int>(i);
    return -1;
}
} // namespace

Table Table::shipped()
{
    Table table;
    tinyxml2::XMLDocument document;
    if (document.LoadFile((std::string(ZRN_RESOURCES_DIR) + "/config/activitys/openservice.xml").c_str()) !=
        tinyxml2::XML_SUCCESS)
        return table;
    const tinyxml2::XMLElement* root = document.RootElement();
    table.needVip = root->IntAttribute("need_vip");
    table.price = root->IntAttribute("need_gold");
    table.funds = readTiers(root, "funds", "lv");
    table.welfares = readTiers(root, "welfares", "num");
    return table;
}

Fund::Fund(Table table, uint16_t generatedBuyers) : m_table(std::move(table)), m_generated(generatedBuyers) {}

// Creates the record on first use and sizes its flags to the table, so a tier position is a valid
// index. Flags already set survive the resize. The caller must hold m_mutex.
Fund::Record& Fund::recordOf(uint32_t account)
{
    Record& record = m_records[account];
    record.funds.resize(m_table.funds.size(), false);
    record.welfares.resize(m_table.welfares.size(), false);
    return record;
}

// Takes no lock because its callers already hold the non-recursive mutex. The sum is made in 32
// bits and capped: 65530 generated buyers and 10 real ones give 65535, not a wrapped 4.
uint16_t Fund::buyersLocked() const
{
    uint32_t count = m_generated;
    for (const auto& entry : m_records)
        count += entry.second.bought ? 1 : 0;
    return static_cast<uint16_t>(std::min<uint32_t>(count, 0xFFFF));
}

bool Fund::bought(uint32_t account) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_records.find(account);
    return found != m_records.end() && found->second.bought;
}

GameFrame Fund::info(uint32_t account) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_records.find(account);
    // A const lookup can't add a record, so an unknown account gets a temporary one with cleared
    // flags of the table's sizes.
    const Record record = found != m_records.end()
                              ? found->second
                              : Record{false, std::vector<bool>(m_table.funds.size()),
                                       std::vector<bool>(m_table.welfares.size())};
    BodyWriter body;
    body.u8(record.bought ? 1 : 0);
    writeFlags(body, record.welfares);
    writeFlags(body, record.funds);
    return body.frame(kInfoReply);
}

GameFrame Fund::buyers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return BodyWriter().u16(buyersLocked()).frame(kBuyersReply);
}

std::vector<GameFrame> Fund::buy(const Asker& asker)
{
    const auto result = [](uint8_t code) { return BodyWriter().u8(code).frame(kBuyReply); };
    std::lock_guard<std::mutex> lock(m_mutex);
    Record& record = recordOf(asker.account);
    if (record.bought)
        return {result(1)};
    if (asker.vipLevel < m_table.needVip)
        return {result(3)};
    std::vector<GameFrame> frames;
    // Spending comes last, so an account refused for an earlier purchase or its VIP level is not
    // charged.
    if (!asker.purse || !asker.purse->spendGold(static_cast<uint32_t>(m_table.price), &frames))
        return {result(2)};
    record.bought = true;
    frames.push_back(result(0));
    return frames;
}

// The lock is held while the purse and the item sink run, so neither may call back into this fund.
std::vector<GameFrame> Fund::claim(const Asker& asker, const GameFrame& request, const GainSinks& sinks)
{
    BodyReader in(request.body);
    const uint8_t page = in.u8();
    const uint8_t id = in.u8();
    const auto refused = [](uint8_t code) { return std::vector<GameFrame>{BodyWriter().u8(code).frame(kClaimReply)}; };
    std::lock_guard<std::mutex> lock(m_mutex);
    Record& record = recordOf(asker.account);
    const bool welfare = page == kPageWelfare;
    if (!welfare && page != kPageFund)
        return refused(3);
    const std::vector<Tier>& tiers = welfare ? m_table.welfares : m_table.funds;
    const int position = positionOf(tiers, id);
    if (position < 0)
        return refused(3);
    std::vector<bool>& flags = welfare ? record.welfares : record.funds;
    if (flags[static_cast<std::size_t>(position)])
        return refused(2);
    const Tier& tier = tiers[static_cast<std::size_t>(position)];
    // A welfare tier needs no purchase by the asker: with a need of 10, 8 generated and 2 real
    // buyers open it for everyone.
    const bool reached = welfare ? buyersLocked() >= tier.need : record.bought && asker.level >= tier.need;
    if (!reached || !asker.purse)
        return refused(3);
    flags[static_cast<std::size_t>(position)] = true;
    std::vector<GameFrame> frames;
    BodyWriter body;
    body.u8(1).u16(1);
    if (welfare)
    {
        // Without an item sink there is no push, but the tier still counts as claimed and the
        // reply still lists the item.
        GainSinks::into(frames, sinks.item, static_cast<uint16_t>(tier.res), 1u);
        body.u8(kRewardItem).u16(static_cast<uint16_t>(tier.res)).u16(1);
    }
    else
    {
        frames.push_back(asker.purse->addGold(static_cast<uint32_t>(tier.gold)));
        body.u8(kRewardItem).u16(kGoldItem).u16(static_cast<uint16_t>(tier.gold));
    }
    frames.push_back(body.frame(kClaimReply));
    return frames;
}

// The handlers hold copies of the shared pointer, which keeps the fund alive as long as they
// exist.
void answerFund(GameServer& server, std::shared_ptr<Fund> fund, AskerOf askerOf, GainSinks sinks, Report report)
{
    server.reply(kInfo, [fund, askerOf](const GameFrame&) { return std::vector<GameFrame>{fund->info(askerOf().account)}; });
    server.reply(kBuyers, [fund](const GameFrame&) { return std::vector<GameFrame>{fund->buyers()}; });
    server.reply(kBuy, [fund, askerOf, report](const GameFrame&) {
        std::vector<GameFrame> frames = fund->buy(askerOf());
        // The result is the last frame, after any gold pushes, and 0 means success here, whereas a
        // claim succeeds with 1.
        if (report && frames.back().body.at(0) == 0)
            report("fund bought");
        return frames;
    });
    server.reply(kClaim, [fund, askerOf, sinks, report](const GameFrame& request) {
        std::vector<GameFrame> frames = fund->claim(askerOf(), request, sinks);
        if (report && frames.back().body.at(0) == 1 && request.body.size() >= 2)
            report("fund tier " + std::to_string(request.body[1]) + " of page " + std::to_string(request.body[0]) +
                   " claimed");
        return frames;
    });
}
}
}
