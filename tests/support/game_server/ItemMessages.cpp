#include "ItemMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "PartnerMessages.h"

#include <algorithm>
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
    uint8_t type;
    uint16_t product;
    uint16_t composeCount;
};
const Kind kKinds[] = {
    {101, 1, 0, 0},      {102, 1, 0, 0},      {103, 34, 0, 0},     {104, 2, 0, 0},     {105, 33, 0, 0},
    {106, 36, 0, 0},     {107, 35, 0, 0},     {1101, 11, 102, 20}, {1201, 12, 103, 10}, {1301, 13, 104, 20},
    {1401, 14, 105, 15}, {1501, 15, 106, 15}, {1601, 16, 107, 30}, {1701, 17, 1005, 30}, {1001, 19, 0, 0},
    {1002, 19, 0, 0},    {1003, 19, 0, 0},    {1901, 19, 0, 0},    {1902, 19, 0, 0},    {2401, 24, 0, 0},
    {2402, 24, 0, 0},    {3801, 38, 0, 0},    {3802, 38, 0, 0},    {3901, 39, 0, 0},    {3902, 39, 0, 0},
    {3903, 39, 0, 0},
};
// What one box gives.
constexpr uint16_t kBoxReward = 1901;
constexpr uint16_t kBoxRewardCount = 2;
constexpr uint8_t kMaxLevel = 80;

bool isEquipType(uint8_t type)
{
    return type == 1 || type == 2 || (type >= 33 && type <= 36);
}

const Kind* kindOf(uint16_t templateId)
{
    for (const Kind& kind : kKinds)
        if (kind.templateId == templateId)
            return &kind;
    return nullptr;
}

void writeAttributes(BodyWriter& body, const SampleItem& item)
{
    body.u16(static_cast<uint16_t>(item.attributes.size()));
    for (const auto& [type, value] : item.attributes)
        body.u8(type).u32(static_cast<uint32_t>(value));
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
    explicit Inventory(std::shared_ptr<PartnerMessages::Roster> roster)
        : m_roster(std::move(roster))
        , m_items(m_roster->player.items)
    {
    }

    std::mutex& mutex() { return m_roster->mutex; }

    std::vector<GameFrame> bag() const { return {bagList(m_items)}; }
    std::vector<GameFrame> equip() const { return {equipList(m_items)}; }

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
        std::vector<GameFrame> frames = {take(*item, count)};
        frames.push_back(BodyWriter().u8(1).u64(uid).u8(count).frame(kUseReply));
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
        if (!in.ok() || !box || !kind || kind->type != 24 || count == 0)
            return {result(kOpenBoxReply, 3)};
        if (box->count < count)
            return {result(kOpenBoxReply, 2)};
        std::vector<GameFrame> frames = {take(*box, count)};
        const uint16_t gained = static_cast<uint16_t>(kBoxRewardCount * count);
        frames.push_back(give(kBoxReward, gained));
        // u8 result, u16 n, n reward views (u8 6, u16 template id, u16 amount).
        frames.push_back(BodyWriter().u8(1).u16(1).u8(6).u16(kBoxReward).u16(gained).frame(kOpenBoxReply));
        return frames;
    }

    // 10631: u16 debris template id. Equipment debris become one piece of their product.
    std::vector<GameFrame> combine(const GameFrame& request)
    {
        BodyReader in(request.body);
        const uint16_t templateId = in.u16();
        SampleItem* debris = findByTemplate(templateId);
        const Kind* kind = kindOf(templateId);
        if (!in.ok() || !debris || !kind || kind->type < 11 || kind->type > 16 || debris->count < kind->composeCount)
            return {result(kCombineReply, 0)};
        std::vector<GameFrame> frames = {take(*debris, static_cast<uint8_t>(kind->composeCount))};
        frames.push_back(give(kind->product, 1));
        frames.push_back(BodyWriter().u8(1).u16(templateId).frame(kCombineReply));
        return frames;
    }

    // 10620: u64 item uid, u64 wearer uid. One level up.
    std::vector<GameFrame> reinforce(const GameFrame& request)
    {
        BodyReader in(request.body);
        SampleItem* item = find(in.u64());
        if (!in.ok() || !item || item->level >= kMaxLevel)
            return {result(kReinforceReply, 0)};
        ++item->level;
        return {BodyWriter().u8(1).u64(item->uid).u16(item->level).frame(kReinforceReply)};
    }

    // 10622: u64 item uid, u64 wearer uid. Up to three levels, one step each.
    std::vector<GameFrame> maxReinforce(const GameFrame& request)
    {
        BodyReader in(request.body);
        SampleItem* item = find(in.u64());
        if (!in.ok() || !item || item->level >= kMaxLevel)
            return {result(kMaxReinforceReply, 0)};
        std::vector<uint16_t> levels;
        for (int step = 0; step < 3 && item->level < kMaxLevel; ++step)
            levels.push_back(++item->level);
        BodyWriter body;
        body.u8(1).u64(item->uid).u16(static_cast<uint16_t>(levels.size()));
        for (uint16_t level : levels)
            body.u16(level);
        return {body.frame(kMaxReinforceReply)};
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
        if (!in.ok() || partnerUid == 0 || worn == m_items.end())
            return {result(kEquipDownReply, 0)};
        worn->wearerUid = 0;
        worn->equipPos = 0;
        return {BodyWriter().u8(1).u64(partnerUid).u8(position).frame(kEquipDownReply)};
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
        for (SampleItem& other : m_items)
            if (other.wearerUid == partnerUid && other.equipPos == position)
            {
                other.wearerUid = 0;
                other.equipPos = 0;
            }
        item->wearerUid = partnerUid;
        item->equipPos = position;
        return {BodyWriter().u8(1).u64(partnerUid).u8(position).u64(item->uid).frame(kEquipUpReply)};
    }

    // 10642: u64 item uid, u64 wearer uid, u8 mode. The pending result adds the mode to
    // every attribute of the item.
    std::vector<GameFrame> refine(const GameFrame& request)
    {
        BodyReader in(request.body);
        SampleItem* item = find(in.u64());
        in.u64();
        const uint8_t mode = in.u8();
        if (!in.ok() || !item)
            return {result(kRefineReply, 0)};
        m_pending = *item;
        for (auto& attribute : m_pending.attributes)
            attribute.second += mode;
        BodyWriter body;
        body.u8(1).u64(item->uid);
        writeAttributes(body, m_pending);
        return {body.frame(kRefineReply)};
    }

    // 10646: u64 item uid, u64 wearer uid. Accepts the pending result.
    std::vector<GameFrame> refineReplace(const GameFrame& request)
    {
        BodyReader in(request.body);
        SampleItem* item = find(in.u64());
        if (!in.ok() || !item || m_pending.uid != item->uid)
            return {result(kRefineReplaceReply, 0)};
        item->attributes = m_pending.attributes;
        m_pending = SampleItem{};
        BodyWriter body;
        body.u8(1).u64(item->uid);
        writeAttributes(body, *item);
        return {body.frame(kRefineReplaceReply)};
    }

private:
    SampleItem* find(uint64_t uid)
    {
        auto found = std::find_if(m_items.begin(), m_items.end(), [uid](const SampleItem& i) { return i.uid == uid; });
        return found == m_items.end() ? nullptr : &*found;
    }

    SampleItem* findByTemplate(uint16_t templateId)
    {
        auto found = std::find_if(m_items.begin(), m_items.end(),
                                  [templateId](const SampleItem& i) { return i.templateId == templateId; });
        return found == m_items.end() ? nullptr : &*found;
    }

    // 10614 (u16 1, u64 uid, u16 count) or, when nothing is left, 10619 (u16 1, u64 uid).
    GameFrame take(SampleItem& item, uint16_t n)
    {
        const uint64_t uid = item.uid;
        if (item.count > n)
        {
            item.count = static_cast<uint16_t>(item.count - n);
            return BodyWriter().u16(1).u64(uid).u16(item.count).frame(kCountsChanged);
        }
        m_items.erase(std::find_if(m_items.begin(), m_items.end(), [uid](const SampleItem& i) { return i.uid == uid; }));
        return BodyWriter().u16(1).u64(uid).frame(kItemsRemoved);
    }

    // Adds to a stack of the template (10614) or makes a new item (10613).
    GameFrame give(uint16_t templateId, uint16_t n)
    {
        const Kind* kind = kindOf(templateId);
        SampleItem* stack = kind && !isEquipType(kind->type) ? findByTemplate(templateId) : nullptr;
        if (stack)
        {
            stack->count = static_cast<uint16_t>(stack->count + n);
            return BodyWriter().u16(1).u64(stack->uid).u16(stack->count).frame(kCountsChanged);
        }
        SampleItem item;
        item.uid = m_nextUid++;
        item.templateId = templateId;
        item.count = n;
        m_items.push_back(item);
        BodyWriter body;
        body.u16(1);
        writeBagRecord(body, item);
        return body.frame(kItemsAdded);
    }

    std::shared_ptr<PartnerMessages::Roster> m_roster;
    std::vector<SampleItem>& m_items;
    SampleItem m_pending;
    uint64_t m_nextUid = 995001;
};
} // namespace

uint8_t typeOf(uint16_t templateId)
{
    const Kind* kind = kindOf(templateId);
    return kind ? kind->type : 0;
}

bool isEquipTemplate(uint16_t templateId)
{
    return isEquipType(typeOf(templateId));
}

GameFrame bagList(const std::vector<SampleItem>& items)
{
    BodyWriter body;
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
    roster->player = player;
    answerItems(server, roster);
}

void answerItems(GameServer& server, const std::shared_ptr<PartnerMessages::Roster>& roster)
{
    auto inventory = std::make_shared<Inventory>(roster);
    using Handler = std::vector<GameFrame> (Inventory::*)(const GameFrame&);
    const std::pair<uint16_t, Handler> handlers[] = {
        {kUse, &Inventory::use},
        {kOpenBox, &Inventory::openBox},
        {kCombine, &Inventory::combine},
        {kReinforce, &Inventory::reinforce},
        {kMaxReinforce, &Inventory::maxReinforce},
        {kEquipDown, &Inventory::equipDown},
        {kEquipUp, &Inventory::equipUp},
        {kRefine, &Inventory::refine},
        {kRefineReplace, &Inventory::refineReplace},
    };
    server.reply(kBag, [inventory](const GameFrame&) {
        std::lock_guard<std::mutex> lock(inventory->mutex());
        return inventory->bag();
    });
    server.reply(kEquip, [inventory](const GameFrame&) {
        std::lock_guard<std::mutex> lock(inventory->mutex());
        return inventory->equip();
    });
    for (const auto& [number, handler] : handlers)
        server.reply(number, [inventory, handler = handler](const GameFrame& f) {
            std::lock_guard<std::mutex> lock(inventory->mutex());
            return ((*inventory).*handler)(f);
        });
}
}
}
