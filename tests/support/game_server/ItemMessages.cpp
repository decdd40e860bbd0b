/*
 * Plays the server's side of bag and equipment: each request number is bound to a method of
 * Inventory, which checks the request, changes the roster's player in place and returns the frames
 * to send. Changes to coins, item counts and partners are pushed ahead of the reply that confirms
 * the action. Items live in the same roster the partner messages use, so the handlers run under
 * that roster's mutex. Gear totals on partners are derived data and are recomputed from the worn
 * items whenever these change. The free functions at the end do the list editing and frame writing
 * that Inventory builds on.
 */
#include "ItemMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "PartnerMessages.h"
#include "ShopMessages.h"

#include <algorithm>
#include <string>
#include <memory>

namespace zrntest
{
namespace ItemMessages
{
namespace
{
// What the stand-in knows of the sample item table (Resources: config/item.cb).
struct Kind
{
    uint16_t templateId;
    // The number the rules below go by: 1, 2 and 33 to 36 are equipment, 11 to 17 debris and 24
    // boxes.
    uint8_t type;
    // What debris become: an item template for types 11 to 16, a partner type for 17. It is 0 in
    // rows that do not compose.
    uint16_t product;
    uint16_t composeCount;
    // Scales both the strengthening cost and the value a worn piece adds to its partner.
    uint8_t star;
};
// A template missing here counts as type 0 and star 0: it is not equipment, cannot be opened or
// combined, and giveItem adds it as a new record instead of stacking it.
const Kind kKinds[] = {
    {101, 1, 0, 0, 2},       {102, 1, 0, 0, 5},       {103, 34, 0, 0, 2},      {104, 2, 0, 0, 4},
    {105, 33, 0, 0, 3},      {106, 36, 0, 0, 3},      {107, 35, 0, 0, 6},      {1101, 11, 102, 20, 5},
    {1201, 12, 103, 10, 2},  {1301, 13, 104, 20, 4},  {1401, 14, 105, 15, 3},  {1501, 15, 106, 15, 3},
    {1601, 16, 107, 30, 6},  {1701, 17, 1005, 30, 4}, {1001, 19, 0, 0, 4},     {1002, 19, 0, 0, 3},
    {1003, 19, 0, 0, 3},     {1901, 19, 0, 0, 3},     {1902, 19, 0, 0, 4},     {2401, 24, 0, 0, 2},
    {2402, 24, 0, 0, 5},     {3801, 38, 0, 0, 3},     {3802, 38, 0, 0, 3},     {3901, 39, 0, 0, 2},
    {3902, 39, 0, 0, 3},     {3903, 39, 0, 0, 4},     {20001, 19, 0, 0, 4},    {30010, 19, 0, 0, 4},
};
// The refine costs of the sample refine configuration (config/strengthen_cost.xml): stones
// 1901 per mode, and the coins of mode 2 and the gold of mode 3.
constexpr uint16_t kRefineStone = 1901;
// Indexed by mode - 1, so the mode must be checked to be 1 to 3 before the lookup.
constexpr uint32_t kRefineStones[] = {1, 2, 3};
constexpr uint32_t kRefineCoins = 10000;
constexpr uint32_t kRefineGold = 20;
// What one box gives.
constexpr uint16_t kBoxReward = 1901;
constexpr uint16_t kBoxRewardCount = 2;
// A ceiling of its own: a piece stops at this level even when the player's level is higher.
constexpr uint8_t kMaxLevel = 80;
constexpr uint16_t kCoinPush = 10109;
constexpr uint16_t kGoldPush = 10111;
constexpr uint16_t kGoldBonusPush = 10112;
// Items the server makes get uids from here on.
constexpr uint64_t kFirstNewUid = 995001;

bool isEquipType(uint8_t type)
{
    return type == 1 || type == 2 || (type >= 33 && type <= 36);
}

// Null for a template the table lacks; callers test for it before using the row. The rows are
// static, so the pointer stays valid while items come and go.
const Kind* kindOf(uint16_t templateId)
{
    for (const Kind& kind : kKinds)
        if (kind.templateId == templateId)
            return &kind;
    return nullptr;
}

// u16 n, n x (u8 type, s32 value).
void writeAttributeList(BodyWriter& body, const std::vector<std::pair<uint8_t, int32_t>>& list)
{
    body.u16(static_cast<uint16_t>(list.size()));
    // The signed value travels as its 32-bit two's complement pattern, so a change of -4 is
    // written as 0xFFFFFFFC.
    for (const auto& [type, value] : list)
        body.u8(type).u32(static_cast<uint32_t>(value));
}

void writeAttributes(BodyWriter& body, const SampleItem& item)
{
    writeAttributeList(body, item.attributes);
}

void writeBagRecord(BodyWriter& body, const SampleItem& item)
{
    body.u64(item.uid).u16(item.templateId).u8(item.level).u8(item.rank).u16(item.count).u32(0).u16(item.exp);
    writeAttributes(body, item);
}

GameFrame result(uint16_t number, uint8_t code)
{
    return BodyWriter().u8(code).frame(number);
}

// The session's items; scripts run on the server's thread, one at a time.
class Inventory
{
public:
    // The item list is bound as a reference into the roster, so m_roster must be declared, and
    // thus initialised, before m_items. The initialiser reads the member because the parameter has
    // already been moved from.
    Inventory(std::shared_ptr<PartnerMessages::Roster> roster, PartnerMessages::Report report)
        : m_roster(std::move(roster))
        , m_items(m_roster->player.items)
        , m_report(std::move(report))
    {
        // Brings the partners' gear totals in line with the worn items before the first request is
        // answered.
        regearAll(m_roster->player);
    }

    // The handlers do not lock by themselves; answerItems takes this mutex around each call. It is
    // not recursive, so locking it again inside a handler would deadlock.
    std::mutex& mutex() { return m_roster->mutex; }
    // The player the partners' requests change too: coins, gold, level.
    SamplePlayer& player() { return m_roster->player; }
    const SamplePlayer& player() const { return m_roster->player; }

    std::vector<GameFrame> bag(const GameFrame&) { return {bagList(m_items)}; }
    std::vector<GameFrame> equip(const GameFrame&) { return {equipList(m_items)}; }

    // 10617: u64 item uid, u8 count.
    std::vector<GameFrame> use(const GameFrame& request)
    {
        BodyReader in(request.body);
        const uint64_t uid = in.u64();
        const uint8_t count = in.u8();
        SampleItem* item = find(uid);
        if (!in.ok() || !item || count == 0)
            return {result(kUseReply, 0)};
        if (item->count < count)
            return {result(kUseReply, 2)};
        std::vector<GameFrame> frames;
        // Asked before anything is taken, so a refusal here returns with the stack still whole.
        const uint8_t refused = ShopMessages::useSupplement(player(), item->templateId, count, frames);
        if (refused != 0)
            return {BodyWriter().u8(refused).u64(uid).frame(kUseReply)};
        // Copied out because take may erase the item, after which the pointer must not be read.
        const uint16_t templateId = item->templateId;
        // The count change goes in front of the frames the supplement produced, and the reply
        // comes last.
        frames.insert(frames.begin(), take(*item, count));
        frames.push_back(BodyWriter().u8(1).u64(uid).u8(count).frame(kUseReply));
        if (m_report)
            m_report("used " + std::to_string(count) + " of " + std::to_string(templateId) + ", stamina " +
                     std::to_string(player().discoveryTimes) + ", energy " + std::to_string(player().energy));
        return frames;
    }

    // 12001: u16 box template id, u8 count. Each box gives two refine stones.
    std::vector<GameFrame> openBox(const GameFrame& request)
    {
        BodyReader in(request.body);
        const uint16_t templateId = in.u16();
        const uint8_t count = in.u8();
        SampleItem* box = findByTemplate(templateId);
        const Kind* kind = kindOf(templateId);
        // The order matters: box and kind are known to be non-null before the type and, further
        // down, the count are read.
        if (!in.ok() || !box || !kind || kind->type != 24 || count == 0)
            return {result(kOpenBoxReply, 3)};
        if (box->count < count)
            return {result(kOpenBoxReply, 2)};
        std::vector<GameFrame> frames = {take(*box, count)};
        // Cannot overflow: 255 boxes give 510 stones. Five boxes give 10.
        const uint16_t gained = static_cast<uint16_t>(kBoxRewardCount * count);
        frames.push_back(give(kBoxReward, gained));
        // u8 result, u16 n, n reward views (u8 6, u16 template id, u16 amount).
        frames.push_back(BodyWriter().u8(1).u16(1).u8(6).u16(kBoxReward).u16(gained).frame(kOpenBoxReply));
        return frames;
    }

    // 10631: u16 debris template id. Equipment debris become one piece of their product,
    // partner debris (type 17) a new partner of their product's type at level 1 (10406).
    std::vector<GameFrame> combine(const GameFrame& request)
    {
        BodyReader in(request.body);
        const uint16_t templateId = in.u16();
        SampleItem* debris = findByTemplate(templateId);
        const Kind* kind = kindOf(templateId);
        // Types 11 to 17 are the debris. Only rows in that range have a compose count above 0, so
        // the take below has a real amount.
        if (!in.ok() || !debris || !kind || kind->type < 11 || kind->type > 17 || debris->count < kind->composeCount)
            return {result(kCombineReply, 0)};
        // For template 1101 this takes 20 pieces and one item 102 is given. The debris pointer is
        // not used afterwards because the stack may be gone, while kind still points into the
        // static table.
        std::vector<GameFrame> frames = {take(*debris, static_cast<uint8_t>(kind->composeCount))};
        if (kind->type == 17)
        {
            std::vector<SamplePartner>& partners = m_roster->player.partners;
            // The lowest uid a composed partner gets. With a partner 880005 in the roster the loop
            // raises it to 880006, so it is above every uid held.
            uint64_t uid = 880001;
            for (const SamplePartner& p : partners)
                uid = std::max(uid, p.uid + 1);
            partners.push_back(SamplePartner::of(uid, kind->product, 0, 1, 0, 0));
            frames.push_back(PartnerMessages::partnerAdded(partners.back()));
            if (m_report)
                m_report("debris " + std::to_string(templateId) + " composed into partner " + std::to_string(uid));
        }
        else
            frames.push_back(give(kind->product, 1));
        frames.push_back(BodyWriter().u8(1).u16(templateId).frame(kCombineReply));
        return frames;
    }

    // 10620: u64 item uid, u64 wearer uid. One level up for its coins, up to the player's level.
    std::vector<GameFrame> reinforce(const GameFrame& request)
    {
        BodyReader in(request.body);
        SampleItem* item = find(in.u64());
        // A body too short for the item uid gives 5, a code strengthenRefusal does not use. The
        // wearer uid in the request is not read; the item's own record decides who gets updates.
        const uint8_t refused = in.ok() ? strengthenRefusal(item) : 5;
        if (refused != 0)
            return {result(kReinforceReply, refused)};
        // Paid before the level rises, since the cost depends on the current level. A star 5
        // weapon, template 102, at level 10 costs 20 x 50 + 60 = 1060.
        player().coin -= strengthenCost(*item);
        ++item->level;
        std::vector<GameFrame> frames{coinsPush()};
        // An item in the bag has wearer 0, for which no updates come back, so the reply then
        // follows the coin push directly.
        for (GameFrame& update : wearerUpdates(player(), item->wearerUid))
            frames.push_back(std::move(update));
        frames.push_back(BodyWriter().u8(1).u64(item->uid).u16(item->level).frame(kReinforceReply));
        return frames;
    }

    // 10622: u64 item uid, u64 wearer uid. One level per step while the coins last, up to the
    // player's level.
    std::vector<GameFrame> maxReinforce(const GameFrame& request)
    {
        BodyReader in(request.body);
        SampleItem* item = find(in.u64());
        // Passing this check means the loop below makes at least one step, so a reply with code 1
        // never carries an empty level list.
        const uint8_t refused = in.ok() ? strengthenRefusal(item) : 5;
        if (refused != 0)
            return {result(kMaxReinforceReply, refused)};
        std::vector<uint16_t> levels;
        // Coins and level are checked anew for each step. A star 2 weapon at level 1 with 250
        // coins pays 100 and 140, then stops at level 3 because 180 exceeds the 10 left; the reply
        // lists 2 and 3.
        while (strengthenRefusal(item) == 0)
        {
            player().coin -= strengthenCost(*item);
            levels.push_back(++item->level);
        }
        BodyWriter body;
        body.u8(1).u64(item->uid).u16(static_cast<uint16_t>(levels.size()));
        for (uint16_t level : levels)
            body.u16(level);
        std::vector<GameFrame> frames{coinsPush()};
        for (GameFrame& update : wearerUpdates(player(), item->wearerUid))
            frames.push_back(std::move(update));
        frames.push_back(body.frame(kMaxReinforceReply));
        return frames;
    }

    // 10650: u64 partner uid. Every piece the partner wears, as far as the coins allow.
    std::vector<GameFrame> onekeyStrengthen(const GameFrame& request)
    {
        BodyReader in(request.body);
        const uint64_t partnerUid = in.u64();
        if (!in.ok() || !player().partner(partnerUid))
            return {result(kOnekeyStrengthenReply, 2)};
        // Pointers into the item list are fine here because nothing in this method adds or erases
        // items.
        std::vector<SampleItem*> pieces;
        for (SampleItem& item : m_items)
            if (item.wearerUid == partnerUid && isEquip(item))
                pieces.push_back(&item);
        if (pieces.empty())
            return {result(kOnekeyStrengthenReply, 3)};
        // Collected apart from the body because their count comes first and is known only after
        // the loop.
        BodyWriter records;
        uint16_t n = 0;
        for (SampleItem* piece : pieces)
        {
            const uint8_t start = piece->level;
            uint32_t spent = 0;
            // Each piece is raised as far as it goes before the next one, so earlier pieces in the
            // list can use up the coins.
            while (strengthenRefusal(piece) == 0)
            {
                const uint32_t cost = strengthenCost(*piece);
                player().coin -= cost;
                spent += cost;
                ++piece->level;
            }
            // A piece that gained no level gets no record. If none did, the reply is still code 1,
            // with a count of 0.
            if (piece->level == start)
                continue;
            // u8 result (1 capped, 0 coins ran out), u64 uid, u16 start, u16 now, u32 coins, u16 crit.
            records.u8(strengthenRefusal(piece) == 3 ? 1 : 0).u64(piece->uid).u16(start).u16(piece->level).u32(spent).u16(0);
            ++n;
        }
        BodyWriter body;
        body.u8(1).u16(n);
        body.raw(records.bytes());
        std::vector<GameFrame> frames{coinsPush()};
        for (GameFrame& update : wearerUpdates(player(), partnerUid))
            frames.push_back(std::move(update));
        frames.push_back(body.frame(kOnekeyStrengthenReply));
        return frames;
    }

    // 10609: u64 wearing partner uid, u8 position.
    std::vector<GameFrame> equipDown(const GameFrame& request)
    {
        BodyReader in(request.body);
        const uint64_t partnerUid = in.u64();
        const uint8_t position = in.u8();
        auto worn = std::find_if(m_items.begin(), m_items.end(), [&](const SampleItem& item) {
            return item.wearerUid == partnerUid && item.equipPos == position;
        });
        // Partner 0 is refused because bag items carry wearer 0 and could otherwise match as worn.
        if (!in.ok() || partnerUid == 0 || worn == m_items.end())
            return {result(kEquipDownReply, 0)};
        worn->wearerUid = 0;
        worn->equipPos = 0;
        // Computed after the piece is released, so the partner's totals no longer include it.
        std::vector<GameFrame> frames = wearerUpdates(player(), partnerUid);
        frames.push_back(BodyWriter().u8(1).u64(partnerUid).u8(position).frame(kEquipDownReply));
        return frames;
    }

    // 10611: u64 target partner uid, u8 position, u64 item uid, u64 current wearer uid.
    std::vector<GameFrame> equipUp(const GameFrame& request)
    {
        BodyReader in(request.body);
        const uint64_t partnerUid = in.u64();
        const uint8_t position = in.u8();
        SampleItem* item = find(in.u64());
        if (!in.ok() || partnerUid == 0 || !item || position < 1 || position > 6)
            return {result(kEquipUpReply, 0)};
        // Empties the position first, so a partner wears at most one piece there. If the item
        // itself was already in it, it is cleared as well and the former wearer read below is 0.
        for (SampleItem& other : m_items)
            if (other.wearerUid == partnerUid && other.equipPos == position)
            {
                other.wearerUid = 0;
                other.equipPos = 0;
            }
        // Taken from the item's record, not from the request, and before the new wearer overwrites
        // it.
        const uint64_t formerWearer = item->wearerUid;
        item->wearerUid = partnerUid;
        item->equipPos = position;
        std::vector<GameFrame> frames = wearerUpdates(player(), partnerUid);
        // A piece moved between partners changes both, so the former wearer gets updates too. For
        // wearer 0 the list is empty.
        if (formerWearer != partnerUid)
            for (GameFrame& update : wearerUpdates(player(), formerWearer))
                frames.push_back(std::move(update));
        frames.push_back(BodyWriter().u8(1).u64(partnerUid).u8(position).u64(item->uid).frame(kEquipUpReply));
        return frames;
    }

    // 10642: u64 item uid, u64 wearer uid, u8 mode. The costs are paid and the pending changes
    // rolled from the session's seeded generator.
    std::vector<GameFrame> refine(const GameFrame& request)
    {
        BodyReader in(request.body);
        SampleItem* item = find(in.u64());
        // The wearer uid is read only to reach the mode byte behind it.
        in.u64();
        const uint8_t mode = in.u8();
        std::vector<GameFrame> frames;
        const uint8_t refused = in.ok() ? payRefine(item, mode, 1, frames) : 9;
        if (refused != 0)
            return {result(kRefineReply, refused)};
        // One pending result is kept for the whole inventory, so a further refine, even of another
        // item, replaces it. The item's attributes stay as they were until refineReplace.
        m_pendingUid = item->uid;
        m_pending = roll(*item, mode);
        BodyWriter body;
        body.u8(1).u64(item->uid);
        writeAttributeList(body, m_pending);
        frames.push_back(body.frame(kRefineReply));
        return frames;
    }

    // 10646: u64 item uid, u64 wearer uid. Adds the pending changes.
    std::vector<GameFrame> refineReplace(const GameFrame& request)
    {
        BodyReader in(request.body);
        SampleItem* item = find(in.u64());
        // Pending changes can go only to the item they were rolled for.
        if (!in.ok() || !item || m_pendingUid != item->uid)
            return {result(kRefineReplaceReply, 2)};
        apply(*item, m_pending);
        // Cleared so the same changes cannot be added a second time.
        m_pendingUid = 0;
        BodyWriter body;
        body.u8(1).u64(item->uid);
        writeAttributes(body, *item);
        return {body.frame(kRefineReplaceReply)};
    }

    // 10648: u64 item uid, u64 wearer uid, u8 mode, u16 count, u8 mask. Refines count times and
    // keeps a step's changes when none of the ticked attributes (8 the first by type, 4, 2, 1)
    // falls.
    std::vector<GameFrame> onekeyRefine(const GameFrame& request)
    {
        BodyReader in(request.body);
        SampleItem* item = find(in.u64());
        in.u64();
        const uint8_t mode = in.u8();
        const uint16_t count = in.u16();
        const uint8_t mask = in.u8();
        std::vector<GameFrame> frames;
        // The whole run is paid for up front, whether its steps are kept or not. A count of 0 or a
        // short body is answered with 8.
        const uint8_t refused = in.ok() && count > 0 ? payRefine(item, mode, count, frames) : 8;
        if (refused != 0)
        {
            // The item's values as they stay, no flags and no steps.
            BodyWriter body;
            body.u8(refused).u64(item ? item->uid : 0).u64(0);
            writeAttributeList(body, item ? item->attributes : Attributes());
            return {body.u16(0).u16(0).frame(kOnekeyRefineReply)};
        }
        // Drops any result still waiting from a single refine, so it cannot be added on top of
        // this run.
        m_pendingUid = 0;
        std::vector<Attributes> steps;
        std::vector<uint8_t> kept;
        for (uint16_t i = 0; i < count; ++i)
        {
            Attributes changes = roll(*item, mode);
            bool keep = true;
            // Pairs sort by type first, which gives the mask bits their meaning whatever order the
            // item stores its attributes in.
            Attributes sorted = item->attributes;
            std::sort(sorted.begin(), sorted.end());
            // Bit 8 >> k guards the attribute at index k: mask 10 is 8 + 2 and guards the first
            // and the third. Attributes after the fourth cannot be guarded.
            for (size_t k = 0; k < sorted.size() && k < 4; ++k)
                if ((mask & (8 >> k)) != 0)
                    for (const auto& change : changes)
                        if (change.first == sorted[k].first && change.second < 0)
                            keep = false;
            // A kept step changes the item at once, so the next roll is limited by the new values.
            if (keep)
                apply(*item, changes);
            // Dropped steps are reported too, with flag 0, so flags and steps have the same
            // length.
            kept.push_back(keep ? 1 : 0);
            steps.push_back(changes);
        }
        // 0: every refine was made (1 would say the refine cap stopped the run early).
        BodyWriter body;
        body.u8(0).u64(item->uid).u64(0);
        writeAttributes(body, *item);
        body.u16(static_cast<uint16_t>(kept.size()));
        for (uint8_t flag : kept)
            body.u8(flag);
        body.u16(static_cast<uint16_t>(steps.size()));
        for (const Attributes& changes : steps)
        {
            body.u64(0);
            writeAttributeList(body, changes);
        }
        frames.push_back(body.frame(kOnekeyRefineReply));
        return frames;
    }

private:
    using Attributes = std::vector<std::pair<uint8_t, int32_t>>;

    static bool isEquip(const SampleItem& item)
    {
        const Kind* kind = kindOf(item.templateId);
        return kind && isEquipType(kind->type);
    }

    // The coins of the next level (config/strengthen_cost.xml): rings and amulets
    // 25 x star x level + 75, other types 20 x star x level + 60.
    static uint32_t strengthenCost(const SampleItem& item)
    {
        // Not checked for null: strengthenRefusal turns away non-equipment before it asks for the
        // cost, and the handlers call it before paying.
        const Kind* kind = kindOf(item.templateId);
        const uint32_t step = kind->star * static_cast<uint32_t>(item.level);
        // At level 10 a star 3 item of type 36 costs 25 x 30 + 75 = 825, and a star 2 item of type
        // 1 costs 20 x 20 + 60 = 460.
        return kind->type == 35 || kind->type == 36 ? 25 * step + 75 : 20 * step + 60;
    }

    // 0 when the item can go up a level, else the reply's code: 2 coins short, 3 at the
    // player's level, 4 no such item, 6 not equipment.
    uint8_t strengthenRefusal(const SampleItem* item) const
    {
        if (!item)
            return 4;
        if (!isEquip(*item))
            return 6;
        // Tested before the coins, so a piece at its cap reports 3 even when the coins are short
        // too. onekeyStrengthen relies on this to tell capped pieces from unpaid ones.
        if (item->level >= player().level || item->level >= kMaxLevel)
            return 3;
        return player().coin < strengthenCost(*item) ? 2 : 0;
    }

    GameFrame coinsPush() const { return BodyWriter().u32(player().coin).frame(kCoinPush); }

    // Pays count refines of the mode, pushing what changed; 0, or the refusal's code: 2 not
    // equipment, 3 coins, 4 gold, 6 stones short, 8 no such mode, 9 no such item.
    uint8_t payRefine(SampleItem* item, uint8_t mode, uint16_t count, std::vector<GameFrame>& frames)
    {
        if (!item)
            return 9;
        if (!isEquip(*item))
            return 2;
        if (mode < 1 || mode > 3)
            return 8;
        // From here on every check comes before the first payment, so a refusal takes no stones,
        // coins or gold and adds no frames.
        SampleItem* stones = findByTemplate(kRefineStone);
        const uint32_t needStones = kRefineStones[mode - 1] * count;
        if (!stones || stones->count < needStones)
            return 6;
        if (mode == 2 && player().coin < kRefineCoins * count)
            return 3;
        if (mode == 3 && player().gold + player().goldBonus < kRefineGold * count)
            return 4;
        // The cast loses nothing: the check above has shown needStones to be no more than the
        // stack's own 16-bit count.
        frames.push_back(take(*stones, static_cast<uint16_t>(needStones)));
        if (mode == 2)
        {
            player().coin -= kRefineCoins * count;
            frames.push_back(coinsPush());
        }
        if (mode == 3)
        {
            spendGold(player(), kRefineGold * count, frames);
        }
        return 0;
    }

    // One change per refine attribute, from -4 x mode to +8 x mode, never below 0 in total.
    Attributes roll(const SampleItem& item, uint8_t mode)
    {
        Attributes changes;
        const int32_t low = -4 * mode, high = 8 * mode;
        for (const auto& [type, value] : item.attributes)
        {
            // The multiplication wraps modulo 2^32, which is well defined for unsigned values.
            // Each attribute advances the seed once, so the order of requests and attributes fixes
            // the results.
            m_seed = m_seed * 1103515245u + 12345u;
            // For mode 1 the range is -4 to 8: the remainder by 13 is 0 to 12, and adding -4
            // shifts it into place.
            const int32_t change = low + static_cast<int32_t>((m_seed >> 16) % static_cast<uint32_t>(high - low + 1));
            // Limits a fall to what is there: a value of 3 with a change of -4 yields -3.
            changes.emplace_back(type, std::max(change, -value));
        }
        return changes;
    }

    static void apply(SampleItem& item, const Attributes& changes)
    {
        // Matches by type, not by position; an attribute without a change keeps its value.
        for (auto& attribute : item.attributes)
            for (const auto& change : changes)
                if (change.first == attribute.first)
                    attribute.second = std::max(0, attribute.second + change.second);
    }

    // The result points into the item list and holds only until an item is added or erased.
    SampleItem* find(uint64_t uid)
    {
        auto found = std::find_if(m_items.begin(), m_items.end(), [uid](const SampleItem& i) { return i.uid == uid; });
        return found == m_items.end() ? nullptr : &*found;
    }

    // Returns the first match in list order, whether it is worn or in the bag; later stacks of the
    // template are not added together.
    SampleItem* findByTemplate(uint16_t templateId)
    {
        auto found = std::find_if(m_items.begin(), m_items.end(),
                                  [templateId](const SampleItem& i) { return i.templateId == templateId; });
        return found == m_items.end() ? nullptr : &*found;
    }

    GameFrame take(SampleItem& item, uint16_t n) { return takeItem(m_items, item.uid, n); }

    GameFrame give(uint16_t templateId, uint16_t n) { return giveItem(m_items, templateId, n); }

    std::shared_ptr<PartnerMessages::Roster> m_roster;
    std::vector<SampleItem>& m_items;
    PartnerMessages::Report m_report;
    // 0 means that nothing is pending.
    uint64_t m_pendingUid = 0;
    Attributes m_pending;
    // A fixed start, so the same requests in the same order roll the same changes in every run.
    uint32_t m_seed = 20150101;
};
} // namespace

uint8_t typeOf(uint16_t templateId)
{
    const Kind* kind = kindOf(templateId);
    return kind ? kind->type : 0;
}

void regearAll(SamplePlayer& player)
{
    for (SamplePartner& partner : player.partners)
    {
        // The totals are rebuilt from zero, so calling this repeatedly does not add the gear
        // twice.
        partner.gearAttack = 0;
        partner.gearHp = 0;
        for (const SampleItem& item : player.items)
        {
            if (item.wearerUid != partner.uid || !isEquipTemplate(item.templateId))
                continue;
            // A star 5 piece at level 10 is worth 5 x (20 + 40) = 300.
            const uint32_t value = starOf(item.templateId) * (20u + 4u * item.level);
            const uint8_t type = typeOf(item.templateId);
            // These types add their value to attack. The other equipment types, 2, 33 and 35, add
            // five times the value to HP, so 300 becomes 1500.
            if (type == 1 || type == 34 || type == 36)
                partner.gearAttack += value;
            else
                partner.gearHp += 5 * value;
        }
        partner.regrow();
    }
}

std::vector<GameFrame> wearerUpdates(SamplePlayer& player, uint64_t wearerUid)
{
    // Runs for wearer 0 as well, so the totals are right even when there is no partner to report
    // on.
    regearAll(player);
    const SamplePartner* wearer = wearerUid ? player.partner(wearerUid) : nullptr;
    return wearer ? PartnerMessages::partnerUpdates(player, *wearer) : std::vector<GameFrame>{};
}

uint8_t starOf(uint16_t templateId)
{
    const Kind* kind = kindOf(templateId);
    return kind ? kind->star : 0;
}

bool isEquipTemplate(uint16_t templateId)
{
    return isEquipType(typeOf(templateId));
}

GameFrame giveItem(std::vector<SampleItem>& items, uint16_t templateId, uint16_t n)
{
    const Kind* kind = kindOf(templateId);
    auto stack = std::find_if(items.begin(), items.end(), [templateId](const SampleItem& i) {
        return i.templateId == templateId && i.wearerUid == 0;
    });
    // Only known items that are not equipment stack, and only onto an unworn record. Each piece of
    // equipment stays a record with its own uid, level and wearer.
    if (kind && !isEquipType(kind->type) && stack != items.end())
    {
        stack->count = static_cast<uint16_t>(stack->count + n);
        return BodyWriter().u16(1).u64(stack->uid).u16(stack->count).frame(kCountsChanged);
    }
    SampleItem item;
    item.uid = kFirstNewUid;
    // New uids start at 995001 or one above the highest uid in the list, so the new item cannot
    // clash with one held.
    for (const SampleItem& owned : items)
        item.uid = std::max(item.uid, owned.uid + 1);
    item.templateId = templateId;
    item.count = n;
    items.push_back(item);
    BodyWriter body;
    body.u16(1);
    writeBagRecord(body, item);
    return body.frame(kItemsAdded);
}

void spendGold(SamplePlayer& player, uint32_t gold, std::vector<GameFrame>& frames)
{
    // Bonus gold goes first: a price of 20 with 15 bonus gold takes all 15 and then 5 ordinary
    // gold.
    const uint32_t fromBonus = std::min(gold, player.goldBonus);
    player.goldBonus -= fromBonus;
    // The minimum stops the unsigned balance at 0 instead of letting it wrap when the price
    // exceeds both balances.
    player.gold -= std::min(player.gold, gold - fromBonus);
    frames.push_back(BodyWriter().u32(player.gold).frame(kGoldPush));
    frames.push_back(BodyWriter().u32(player.goldBonus).frame(kGoldBonusPush));
}

GameFrame takeItem(std::vector<SampleItem>& items, uint64_t uid, uint16_t n)
{
    auto item = std::find_if(items.begin(), items.end(), [uid](const SampleItem& i) { return i.uid == uid; });
    // A stack is reduced only if something remains. Taking 5 of 5 erases the record and announces
    // a removal, so no item is left with a count of 0.
    if (item != items.end() && item->count > n)
    {
        item->count = static_cast<uint16_t>(item->count - n);
        return BodyWriter().u16(1).u64(uid).u16(item->count).frame(kCountsChanged);
    }
    if (item != items.end())
        items.erase(item);
    // Also the answer for a uid that is not in the list.
    return BodyWriter().u16(1).u64(uid).frame(kItemsRemoved);
}

uint32_t expOf(uint16_t templateId)
{
    switch (templateId)
    {
    case 3901:
        return 500;
    case 3902:
        return 2000;
    case 3903:
        return 8000;
    default:
        return 0;
    }
}

GameFrame bagList(const std::vector<SampleItem>& items)
{
    BodyWriter body;
    // The count precedes the records, so this condition has to stay the same as the one in the
    // loop below.
    const auto n = std::count_if(items.begin(), items.end(), [](const SampleItem& i) { return i.wearerUid == 0; });
    body.u16(static_cast<uint16_t>(n));
    for (const SampleItem& item : items)
        if (item.wearerUid == 0)
            writeBagRecord(body, item);
    return body.frame(kBagReply);
}

GameFrame equipList(const std::vector<SampleItem>& items)
{
    BodyWriter body;
    // The complement of the bag's condition: each item appears in exactly one of the two lists.
    const auto n = std::count_if(items.begin(), items.end(), [](const SampleItem& i) { return i.wearerUid != 0; });
    body.u16(static_cast<uint16_t>(n));
    for (const SampleItem& item : items)
        if (item.wearerUid != 0)
        {
            body.u64(item.uid).u16(item.templateId).u8(item.level).u8(item.rank).u64(item.wearerUid).u8(item.equipPos)
                .u32(0).u16(item.exp);
            writeAttributes(body, item);
        }
    return body.frame(kEquipReply);
}

void answerItems(GameServer& server, const SamplePlayer& player)
{
    auto roster = std::make_shared<PartnerMessages::Roster>();
    // Works on a copy, so requests do not change the caller's player.
    roster->player = player;
    answerItems(server, roster);
}

void answerItems(GameServer& server, const PartnerMessages::RosterOf& rosterOf, const PartnerMessages::Report& report)
{
    auto inventories = std::make_shared<PartnerMessages::PerRoster<Inventory>>(
        rosterOf, [report](const std::shared_ptr<PartnerMessages::Roster>& roster) {
            return std::make_shared<Inventory>(roster, report);
        });
    using Handler = std::vector<GameFrame> (Inventory::*)(const GameFrame&);
    // A request number without a row here gets no handler from this function.
    const std::pair<uint16_t, Handler> handlers[] = {
        {kBag, &Inventory::bag},
        {kEquip, &Inventory::equip},
        {kUse, &Inventory::use},
        {kOpenBox, &Inventory::openBox},
        {kCombine, &Inventory::combine},
        {kReinforce, &Inventory::reinforce},
        {kMaxReinforce, &Inventory::maxReinforce},
        {kEquipDown, &Inventory::equipDown},
        {kEquipUp, &Inventory::equipUp},
        {kRefine, &Inventory::refine},
        {kRefineReplace, &Inventory::refineReplace},
        {kOnekeyRefine, &Inventory::onekeyRefine},
        {kOnekeyStrengthen, &Inventory::onekeyStrengthen},
    };
    // The init-capture of handler is needed because C++17 does not let a lambda capture a
    // structured binding by name.
    for (const auto& [number, handler] : handlers)
        server.reply(number, [inventories, handler = handler](const GameFrame& f) {
            // Looked up for each request, so the answer follows whichever account is playing at
            // that moment.
            const std::shared_ptr<Inventory> inventory = inventories->playing();
            // Covers the whole handler, as one request can change items, coins and partners
            // together.
            std::lock_guard<std::mutex> lock(inventory->mutex());
            return ((*inventory).*handler)(f);
        });
}
}
}
