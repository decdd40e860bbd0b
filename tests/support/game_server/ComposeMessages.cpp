/*
 * Answers compose requests, in which five owned partners or pieces of equipment of one star are
 * used up for one of the next star. A Furnace checks the whole request before it changes anything,
 * then takes gold for a sure success or rolls for a free attempt. It next removes the materials,
 * adds the product or the returned materials, and describes each change in a frame. The player
 * record belongs to a shared roster, whose mutex answerCompose holds around each compose; the info
 * and rate replies are fixed frames.
 */
#include "ComposeMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "ItemMessages.h"
#include "PartnerCatalog.h"

#include <algorithm>
#include <map>

namespace zrntest
{
namespace ComposeMessages
{
namespace
{
constexpr uint8_t kKindPartner = 1;
constexpr uint8_t kKindEquip = 2;
constexpr uint8_t kModeGold = 1;
constexpr uint8_t kModeNormal = 2;
constexpr uint16_t kMaterials = 5;
constexpr uint8_t kMaxStar = 5;
// Materials a failed compose gives back.
constexpr size_t kReturned = 2;
constexpr uint16_t kItemsRemoved = 10619;
constexpr uint16_t kGoldPush = 10111;
constexpr uint16_t kGoldBonusPush = 10112;
// The equipment templates of the sample item table.
constexpr uint16_t kEquipTemplates[] = {101, 102, 103, 104, 105, 106, 107};

// Codes used here: 0 composed or failed by the roll, 1 malformed request or no product, 2 unusable
// material, 5 gold short, 6 wrong number of materials, 7 mixed stars, 8 already at the top star.
GameFrame result(uint8_t code)
{
    return BodyWriter().u8(code).frame(kComposeReply);
}

// The first template of the kind with that star; 0 when none.
uint16_t productOf(uint8_t kind, uint8_t star)
{
    if (kind == kKindEquip)
    {
        // The order of the table decides, so a given star yields the same product each time.
        for (uint16_t id : kEquipTemplates)
            if (ItemMessages::starOf(id) == star)
                return id;
        return 0;
    }
    for (const CatalogPartner& partner : PartnerCatalog::partners())
        if (partner.star == star)
            return partner.typeId;
    return 0;
}

// Composes for one roster, with its own generator state and uid counter. It reads and changes the
// player without locking, so the caller must hold mutex() for the whole of compose.
class Furnace
{
public:
    Furnace(std::shared_ptr<PartnerMessages::Roster> roster, Report report, uint32_t seed)
        : m_roster(std::move(roster))
        , m_report(std::move(report))
        , m_seed(seed)
    {
    }

    // The roster's own mutex, so that other holders of the same roster can be kept out too.
    std::mutex& mutex() { return m_roster->mutex; }

    // 13201: u8 mode, u8 kind, u16 count, count x u64 uid.
    std::vector<GameFrame> compose(const GameFrame& request)
    {
        BodyReader in(request.body);
        const uint8_t mode = in.u8();
        const uint8_t kind = in.u8();
        const uint16_t count = in.u16();
        std::vector<uint64_t> uids;
        // Stops as soon as a read fails, so a large count with a short body does not run through
        // all its turns.
        for (uint16_t i = 0; i < count && in.ok(); ++i)
            uids.push_back(in.u64());
        if (!in.ok() || (kind != kKindPartner && kind != kKindEquip) || (mode != kModeGold && mode != kModeNormal))
            return {result(1)};
        // Tested before the materials are looked up; the calls to front() and the two returned
        // templates below depend on there being five.
        if (count != kMaterials)
            return {result(6)};
        std::vector<uint16_t> templates;
        // Fills templates in the order of the uids, which later decides what a failure gives back.
        const uint8_t refused = materials(kind, uids, templates);
        if (refused != 0)
            return {result(refused)};
        const uint8_t star = starOf(kind, templates.front());
        // The first material sets the star, and a single differing one refuses the request.
        if (std::any_of(templates.begin(), templates.end(), [&](uint16_t id) { return starOf(kind, id) != star; }))
            return {result(7)};
        if (star >= kMaxStar)
            return {result(8)};
        const uint16_t product = productOf(kind, static_cast<uint8_t>(star + 1));
        if (product == 0)
            return {result(1)};

        // The record is still untouched here. The gold test below is the last refusal and also
        // comes before the first change.
        std::vector<GameFrame> frames;
        bool success = true;
        if (mode == kModeGold)
        {
            const uint32_t cost = goldCost(kind, star);
            SamplePlayer& player = m_roster->player;
            if (player.gold + player.goldBonus < cost)
                return {result(5)};
            // Bonus gold is spent first. For a cost of 80 with 50 bonus and 100 gold, the bonus
            // drops to 0 and the gold to 70. The test above ensures that the gold covers the rest.
            const uint32_t fromBonus = std::min(cost, player.goldBonus);
            player.goldBonus -= fromBonus;
            player.gold -= cost - fromBonus;
            // Both balances are sent even when only one of them changed.
            frames.push_back(BodyWriter().u32(player.gold).frame(kGoldPush));
            frames.push_back(BodyWriter().u32(player.goldBonus).frame(kGoldBonusPush));
        }
        else
        {
            // This mode costs no gold. The roll is 0 to 99 and must lie below the rate, so a rate
            // of 80 succeeds on 0 to 79. Gold mode leaves the generator where it was.
            m_seed = m_seed * 1103515245u + 12345u;
            success = (m_seed >> 16) % 100 < rateOf(kind, star);
        }
        // All five go even when the roll fails; what comes back is added afterwards as new entries
        // with new uids.
        frames.push_back(remove(kind, uids));
        // A failure returns the templates of the first two materials named in the request.
        const std::vector<uint16_t> returned =
            success ? std::vector<uint16_t>{} : std::vector<uint16_t>(templates.begin(), templates.begin() + kReturned);
        if (success)
            frames.push_back(add(kind, {product}));
        else
            frames.push_back(add(kind, returned));
        // A failed roll also answers 0; the products frame that follows tells it apart, with no
        // product and a returned block.
        frames.push_back(result(0));
        frames.push_back(products(kind, success ? product : 0, returned));
        // Called with the roster's mutex held, so the callback must not lock it again.
        if (m_report)
            m_report(std::string(kind == kKindPartner ? "partners" : "equipment") + " of star " + std::to_string(star) +
                     (success ? " made " + std::to_string(product) : std::string(" failed")));
        return frames;
    }

private:
    static uint8_t starOf(uint8_t kind, uint16_t templateId)
    {
        if (kind == kKindEquip)
            return ItemMessages::starOf(templateId);
        const CatalogPartner* partner = PartnerCatalog::find(templateId);
        // A template that the catalogue lacks counts as star 0.
        return partner ? partner->star : 0;
    }

    static uint32_t rateOf(uint8_t kind, uint8_t star)
    {
        for (const Rate& rate : sampleRates())
            if (rate.kind == kind && rate.star == star)
                return rate.percent;
        // A kind and star without a row in the table succeed on every roll.
        return 100;
    }

    // 0 with the materials' templates, or 2 when one is not owned, worn, in the formation,
    // not equipment or named twice.
    uint8_t materials(uint8_t kind, const std::vector<uint64_t>& uids, std::vector<uint16_t>& templates)
    {
        SamplePlayer& player = m_roster->player;
        for (size_t i = 0; i < uids.size(); ++i)
        {
            // Searches only the uids before this one. For 7, 8, 7 the third finds the first and is
            // refused; otherwise one partner or item could count as two materials.
            if (std::find(uids.begin(), uids.begin() + static_cast<long>(i), uids[i]) != uids.begin() + static_cast<long>(i))
                return 2;
            if (kind == kKindPartner)
            {
                const SamplePartner* partner = player.partner(uids[i]);
                if (!partner || player.inFormation(uids[i]))
                    return 2;
                templates.push_back(partner->typeId);
                continue;
            }
            auto item = std::find_if(player.items.begin(), player.items.end(),
                                     [&](const SampleItem& it) { return it.uid == uids[i]; });
            // The end test comes first because the other two read the item.
            if (item == player.items.end() || item->wearerUid != 0 || !ItemMessages::isEquipTemplate(item->templateId))
                return 2;
            templates.push_back(item->templateId);
        }
        return 0;
    }

    // Expects uids that materials has accepted: each is owned and named once, so the frame lists
    // exactly what is erased.
    GameFrame remove(uint8_t kind, const std::vector<uint64_t>& uids)
    {
        SamplePlayer& player = m_roster->player;
        const auto named = [&uids](uint64_t uid) { return std::find(uids.begin(), uids.end(), uid) != uids.end(); };
        if (kind == kKindPartner)
        {
            player.partners.erase(std::remove_if(player.partners.begin(), player.partners.end(),
                                                 [&](const SamplePartner& p) { return named(p.uid); }),
                                  player.partners.end());
            return PartnerMessages::partnersRemoved(uids);
        }
        player.items.erase(std::remove_if(player.items.begin(), player.items.end(),
                                          [&](const SampleItem& item) { return named(item.uid); }),
                           player.items.end());
        BodyWriter body;
        body.u16(static_cast<uint16_t>(uids.size()));
        for (uint64_t uid : uids)
            body.u64(uid);
        return body.frame(kItemsRemoved);
    }

    // New partners (10429) or items (10613) of the templates.
    GameFrame add(uint8_t kind, const std::vector<uint16_t>& templates)
    {
        SamplePlayer& player = m_roster->player;
        if (kind == kKindPartner)
        {
            std::vector<SamplePartner> added;
            // Two returned partners of the same template still get separate uids.
            for (uint16_t id : templates)
                added.push_back(SamplePartner::of(m_nextUid++, id, 0, 1, 0, 0));
            player.partners.insert(player.partners.end(), added.begin(), added.end());
            return PartnerMessages::partnerList(added, PartnerMessages::kPartnersAdded);
        }
        std::vector<SampleItem> added;
        for (uint16_t id : templates)
        {
            SampleItem item;
            item.uid = m_nextUid++;
            item.templateId = id;
            added.push_back(item);
        }
        player.items.insert(player.items.end(), added.begin(), added.end());
        GameFrame frame = ItemMessages::bagList(added);
        // The bag list layout serves for additions too; only the message number is changed.
        frame.number = ItemMessages::kItemsAdded;
        return frame;
    }

    // 13203/13204: u16 n, n products; u16 r; with r, the reward block of what came back.
    static GameFrame products(uint8_t kind, uint16_t product, const std::vector<uint16_t>& returned)
    {
        BodyWriter body;
        body.u16(product != 0 ? 1 : 0);
        if (product != 0)
        {
            // Partner: u16 template id, u8 level, u8 rank; item: u16 template id, u16 count, u8
            // level, u8 rank.
            body.u16(product);
            // Only equipment carries an amount here, so the partner entry is two bytes shorter.
            if (kind == kKindEquip)
                body.u16(1);
            body.u8(1).u8(0);
        }
        body.u16(returned.empty() ? 0 : 1);
        // On success the frame ends after the zero, with no reward block.
        if (returned.empty())
            return body.frame(kind == kKindPartner ? kPartnerProducts : kEquipProducts);
        // u32 coins, u32 experience, u32, u32 gold, u32 reputation; item views (u16 id, u16,
        // u16 amount); partner views (u32, u16 id).
        body.u32(0).u32(0).u32(0).u32(0).u32(0);
        // Equal templates are merged for the item views: 102 twice gives one entry of amount 2,
        // while 102 and 101 give two entries, in ascending order of id.
        std::map<uint16_t, uint16_t> amounts;
        for (uint16_t id : returned)
            ++amounts[id];
        if (kind == kKindEquip)
        {
            body.u16(static_cast<uint16_t>(amounts.size()));
            for (const auto& [id, amount] : amounts)
                body.u16(id).u16(0).u16(amount);
            // The partner list must still be announced as empty, just as the partner branch first
            // writes an empty item list.
            body.u16(0);
        }
        else
        {
            body.u16(0);
            body.u16(static_cast<uint16_t>(returned.size()));
            // Partners are listed one by one, since their view has no field for an amount.
            for (uint16_t id : returned)
                body.u32(0).u16(id);
        }
        return body.frame(kind == kKindPartner ? kPartnerProducts : kEquipProducts);
    }

    std::shared_ptr<PartnerMessages::Roster> m_roster;
    Report m_report;
    uint32_t m_seed;
    // Goes up with each partner or item added and never back, so a removed uid is not given out
    // again by this furnace.
    uint64_t m_nextUid = 996001;
};
} // namespace

// Both the roll in compose and the rates frame read this table, so the client is told the same
// rates that are applied.
const std::vector<Rate>& sampleRates()
{
    static const std::vector<Rate> kRates = {
        {kKindPartner, 1, 80}, {kKindPartner, 2, 60}, {kKindPartner, 3, 40}, {kKindPartner, 4, 20},
        {kKindEquip, 1, 90},   {kKindEquip, 2, 70},   {kKindEquip, 3, 50},   {kKindEquip, 4, 30},
    };
    return kRates;
}

// The star is that of the materials, not of the product: partners of star 4 cost the fourth entry,
// 500. A star outside 1 to 4 or an unknown kind costs 0, and the range test also guards the index.
uint32_t goldCost(uint8_t kind, uint8_t star)
{
    static const uint32_t kPartner[] = {30, 80, 200, 500};
    static const uint32_t kEquip[] = {20, 50, 120, 300};
    if (star < 1 || star > 4)
        return 0;
    return kind == kKindPartner ? kPartner[star - 1] : kind == kKindEquip ? kEquip[star - 1] : 0;
}

// Depends on no state, so answerCompose can build the frame once.
GameFrame luckyInfo()
{
    return BodyWriter().u32(0).u32(0).u16(0).u16(0).u16(0).u16(0).frame(kInfoReply);
}

GameFrame rates()
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(sampleRates().size()));
    for (const Rate& rate : sampleRates())
        body.u8(rate.kind).u8(rate.star).u8(rate.percent);
    return body.frame(kPropReply);
}

void answerCompose(GameServer& server, const PartnerMessages::RosterOf& rosterOf, const Report& report, uint32_t seed)
{
    server.reply(kInfo, std::vector<GameFrame>{luckyInfo()});
    server.reply(kProp, std::vector<GameFrame>{rates()});
    // The handler below shares ownership of the furnaces, which keeps generator states and uid
    // counters alive between requests. Each furnace starts from the same seed, so each roster sees
    // the same series of rolls.
    auto furnaces = std::make_shared<PartnerMessages::PerRoster<Furnace>>(
        rosterOf, [report, seed](const std::shared_ptr<PartnerMessages::Roster>& roster) {
            return std::make_shared<Furnace>(roster, report, seed);
        });
    server.reply(kCompose, [furnaces](const GameFrame& request) {
        // Declared before the lock so that the furnace, and through it the roster's mutex, is
        // still held when the lock is released.
        const std::shared_ptr<Furnace> furnace = furnaces->playing();
        std::lock_guard<std::mutex> lock(furnace->mutex());
        return furnace->compose(request);
    });
}
}
}
