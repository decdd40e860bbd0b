/*
 * Keeps the player's items in one array per item type and follows the server's changes to them.
 * The send methods leave the store untouched; onMsgDeliver hands each handled message to a recv
 * method, which finds items by uid and edits, adds or removes them. New records become items
 * through ZRN_ItemData, and storeItem picks the container by the template's type. Worn and unworn
 * equipment share containers and are told apart by the wearer uid. Wearing and taking off go
 * through the formation. Bag data must be processed before worn data, because the bag reply
 * empties every container first.
 */
#include "items/ZRN_ItemDataCenter.h"

#include "base/Log.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_TeamPartner.h"

namespace
{
// Every container, created empty at construction.
constexpr int kContainerTypes[] = {1, 2, 11, 12, 13, 14, 15, 16, 17, 19, 24, 33, 34, 35, 36, 37, 38, 39};
// Item type of equipment positions 1..6.
constexpr uint8_t kEquipTypeByPos[] = {1, 34, 2, 33, 36, 35};
// Runs by type number, not by equipment position, and so fixes the order in which getEquips
// appends.
constexpr int kEquipOrder[] = {1, 2, 33, 34, 35, 36};
// Type 17 has a container but is not listed, so getDebris and hasComposeEquip do not look at it.
constexpr int kDebrisOrder[] = {11, 12, 13, 14, 15, 16};
constexpr int kTreasureOrder[] = {24, 39, 38, 19};
constexpr uint8_t kMaxStar = 6;
constexpr uint8_t kSuccess = 1;

// Replies and pushes, in the order the store registers them.
enum Message : int
{
    kBagReply = 10602,
    kEquipReply = 10605,
    kItemsAdded = 10613,
    kCountsChanged = 10614,
    kEquipUpReply = 10612,
    kEquipDownReply = 10610,
    kUseReply = 10618,
    kItemsRemoved = 10619,
    kReinforceReply = 10621,
    kMaxReinforceReply = 10623,
    kRankChanged = 10624,
    kUpRankReply = 10626,
    kItemsGained = 10627,
    kRefineReply = 10645,
    kRefineReplaceReply = 10647,
    kOnekeyStrengthenReply = 10651,
    kRefinePush = 10649,
};
// Replies 10632 and 12002, awaited by send_item_combine and send_box_item, are not registered
// here.
constexpr int kRegistered[] = {kBagReply,         kEquipReply,          kItemsAdded,     kCountsChanged,
                               kEquipUpReply,     kEquipDownReply,      kUseReply,       kItemsRemoved,
                               kReinforceReply,   kMaxReinforceReply,   kRankChanged,    kUpRankReply,
                               kItemsGained,      kRefineReply,         kRefineReplaceReply,
                               kOnekeyStrengthenReply, kRefinePush};

// Reads the result byte; true when it is success.
bool succeeded(ZRN_MsgBuffer& body)
{
    // The start value 0 makes an empty body count as a failure; on success the body is left just
    // past the result byte, where the callers' readers go on.
    uint8_t result = 0;
    return body.readU8(result) && result == kSuccess;
}

uint64_t readU64(ZRN_MsgFieldReader& reader)
{
    // A field the message lacks keeps its value, so a message cut short gives 0.
    uint64_t value = 0;
    reader.into(value);
    return value;
}

void sendEmpty(uint16_t number, uint16_t reply)
{
    ZRN_OutgoingRequest request(number, reply);
    request.send(false);
}

void sendUids(uint16_t number, uint16_t reply, std::initializer_list<uint64_t> uids)
{
    // The list order is the wire order, so callers must pass the uids in the sequence the message
    // defines.
    ZRN_OutgoingRequest request(number, reply);
    for (uint64_t uid : uids)
        request.buffer().writeU64(uid);
    request.send(false);
}
} // namespace

ZRN_ItemDataCenter::ZRN_ItemDataCenter()
{
    for (int type : kContainerTypes)
        m_mContainers.emplace(type, engine::RefArray::create());
    for (int number : kRegistered)
        msgRegister(number);
}

ZRN_ItemDataCenter::~ZRN_ItemDataCenter()
{
    m_mContainers.clear();
    removeAllProtocol();
}

void ZRN_ItemDataCenter::onLoading()
{
    // The bag goes first: its reply empties all containers, worn equipment included, and would
    // wipe the result of an equipment reply handled before it.
    send_item_bag();
    send_item_equip();
}

void ZRN_ItemDataCenter::onDestroy()
{
    // The arrays themselves stay, so the store can be filled again by the next onLoading.
    cleanAllItems();
}

ZRN_ItemData* ZRN_ItemDataCenter::createItemData(uint16_t templateId, uint8_t level, uint8_t rank)
{
    // The item is not put into a container, so no query returns it; a caller that wants to keep it
    // must hold a reference.
    ZRN_ItemData* item = ZRN_ItemData::create(templateId, level, rank);
    if (item)
        item->setUid(0);
    return item;
}

// ---- Queries -------------------------------------------------------------------------------

engine::RefArray* ZRN_ItemDataCenter::queryItemsByType(int type) const
{
    auto found = m_mContainers.find(type);
    // Hands out the store's own array, so changes to it change the inventory; a type outside
    // kContainerTypes gives null.
    return found == m_mContainers.end() ? nullptr : found->second.get();
}

bool ZRN_ItemDataCenter::getItemsByType(engine::RefArray* array, int type) const
{
    const engine::RefArray* container = queryItemsByType(type);
    if (!container || !array)
        return false;
    // Appends without emptying the target, which lets getEquips and its siblings collect several
    // types in one array.
    array->addObjectsFromArray(container);
    return true;
}

void ZRN_ItemDataCenter::getEquips(engine::RefArray* array) const
{
    for (int type : kEquipOrder)
        getItemsByType(array, type);
}

void ZRN_ItemDataCenter::getDebris(engine::RefArray* array) const
{
    for (int type : kDebrisOrder)
        getItemsByType(array, type);
}

void ZRN_ItemDataCenter::getTreasures(engine::RefArray* array) const
{
    for (int type : kTreasureOrder)
        getItemsByType(array, type);
}

ZRN_ItemData* ZRN_ItemDataCenter::queryItemByUid(uint64_t uid) const
{
    for (int type : kContainerTypes)
        if (ZRN_ItemData* item = queryItemByTypeAndUid(type, uid))
            return item;
    return nullptr;
}

ZRN_ItemData* ZRN_ItemDataCenter::queryItemByTypeAndUid(int type, uint64_t uid) const
{
    const engine::RefArray* container = queryItemsByType(type);
    if (!container)
        return nullptr;
    for (engine::Ref* object : *container)
    {
        // The unchecked cast relies on the containers holding ZRN_ItemData objects; addItemByType
        // accepts nothing else.
        auto* item = static_cast<ZRN_ItemData*>(object);
        if (item->getUid() == uid)
            return item;
    }
    return nullptr;
}

uint32_t ZRN_ItemDataCenter::getItemCountByTid(uint8_t type, uint16_t templateId) const
{
    const engine::RefArray* container = queryItemsByType(type);
    // Stacks of one template are added up, for example 99 and 30 give 129; the wider type holds
    // sums above 65535. Items read from worn records start with count 0 and add nothing until one
    // is set.
    uint32_t count = 0;
    if (container)
        for (engine::Ref* object : *container)
        {
            auto* item = static_cast<ZRN_ItemData*>(object);
            if (item->getTypeID() == templateId)
                count += item->getCount();
        }
    return count;
}

uint32_t ZRN_ItemDataCenter::getItemCountOnlyByTid(uint16_t templateId) const
{
    // The template supplies the container type, so a single container is searched; an unknown id
    // gives 0.
    const ZRN_ItemTemplate* kind = ZRN_ItemTemplateData::getInstance()->getItemTemplate(templateId);
    return kind ? getItemCountByTid(kind->getType(), templateId) : 0;
}

ZRN_ItemData* ZRN_ItemDataCenter::pickItemByTid(uint16_t templateId, int type) const
{
    const engine::RefArray* container = queryItemsByType(type);
    if (container)
        for (engine::Ref* object : *container)
        {
            auto* item = static_cast<ZRN_ItemData*>(object);
            if (item->getTypeID() == templateId)
                return item;
        }
    return nullptr;
}

uint8_t ZRN_ItemDataCenter::getTypeByEquipPos(uint8_t position)
{
    // Position 2 gives type 34, and getEquipPosByType turns 34 back into 2; 0 answers positions
    // outside 1 to 6.
    return position >= 1 && position <= 6 ? kEquipTypeByPos[position - 1] : 0;
}

uint8_t ZRN_ItemDataCenter::getEquipPosByType(uint8_t type)
{
    for (uint8_t position = 1; position <= 6; ++position)
        if (kEquipTypeByPos[position - 1] == type)
            return position;
    return 0;
}

bool ZRN_ItemDataCenter::hasComposeEquipType(int type) const
{
    const engine::RefArray* container = queryItemsByType(type);
    if (container)
        for (engine::Ref* object : *container)
        {
            auto* item = static_cast<ZRN_ItemData*>(object);
            const ZRN_ItemTemplate* kind = item->getItemTemplate();
            // Each stack is compared by itself: with a need of 10, stacks of 6 and 7 do not count,
            // one of 10 does.
            if (kind && item->getCount() >= kind->getComposeNeedCount())
                return true;
        }
    return false;
}

bool ZRN_ItemDataCenter::hasComposeEquip() const
{
    for (int type : kDebrisOrder)
        if (hasComposeEquipType(type))
            return true;
    return false;
}

bool ZRN_ItemDataCenter::queryBetterEquip(uint8_t type, uint8_t star) const
{
    if (star >= kMaxStar)
        return false;
    const engine::RefArray* container = queryItemsByType(type);
    if (container)
        for (engine::Ref* object : *container)
        {
            auto* item = static_cast<ZRN_ItemData*>(object);
            const ZRN_ItemTemplate* kind = item->getItemTemplate();
            // The piece must be unworn and of a strictly higher star: for star 3, a free star 4
            // piece answers true, a free star 3 or a worn star 5 does not.
            if (item->getTargetPartnerID() == 0 && kind && kind->getItemStar() > star)
                return true;
        }
    return false;
}

bool ZRN_ItemDataCenter::getItemDataByCondition(const engine::RefArray* source, engine::RefArray* target,
                                                const ItemPredicate& predicate)
{
    if (!source || !target || !predicate)
        return false;
    for (engine::Ref* object : *source)
    {
        auto* item = dynamic_cast<ZRN_ItemData*>(object);
        // The source comes from the caller, so the type is checked here, and the walk ends at the
        // first object that is not an item.
        if (!item)
            break;
        if (predicate(item))
            target->addObject(item);
    }
    // The answer covers everything in the target, also what it held before the call, so pass an
    // empty array to learn whether anything matched.
    return target->count() > 0;
}

bool ZRN_ItemDataCenter::getEquipDataByCondition(engine::RefArray* target, const ItemPredicate& predicate) const
{
    const engine::RefPtr<engine::RefArray> equips = engine::RefArray::create();
    getEquips(equips.get());
    return getItemDataByCondition(equips.get(), target, predicate);
}

// ---- Changes -------------------------------------------------------------------------------

void ZRN_ItemDataCenter::addItemByType(int type, ZRN_ItemData* item)
{
    engine::RefArray* container = queryItemsByType(type);
    // A type without a container is ignored without a message, and the store then holds no
    // reference to the item.
    if (container && item)
        container->addObject(item);
}

void ZRN_ItemDataCenter::removeItemByUid(uint64_t uid)
{
    for (int type : kContainerTypes)
        if (ZRN_ItemData* item = queryItemByTypeAndUid(type, uid))
        {
            // The method returns right after the removal, since the container may have held the
            // last reference to the item.
            queryItemsByType(type)->removeObject(item);
            return;
        }
}

void ZRN_ItemDataCenter::removeItem(uint64_t uid, uint8_t n)
{
    ZRN_ItemData* item = queryItemByUid(uid);
    if (!item)
        return;
    // With n = 2, a stack of 5 becomes 3 and a stack of 2 is removed. An item whose count is 0, as
    // after a fresh worn record, is removed for any n.
    if (item->getCount() > n)
        item->setCount(static_cast<uint16_t>(item->getCount() - n));
    else
        removeItemByUid(uid);
}

void ZRN_ItemDataCenter::cleanItemsByType(int type)
{
    if (engine::RefArray* container = queryItemsByType(type))
        container->removeAllObjects();
}

void ZRN_ItemDataCenter::cleanAllItems()
{
    // The map entries stay, so queryItemsByType still returns an array, now empty, for the known
    // types.
    for (auto& [type, container] : m_mContainers)
        container->removeAllObjects();
}

// ---- Requests ------------------------------------------------------------------------------

// 10601 (no body), awaits 10602.
void ZRN_ItemDataCenter::send_item_bag()
{
    sendEmpty(10601, kBagReply);
}

// 10604 (no body), awaits 10605.
void ZRN_ItemDataCenter::send_item_equip()
{
    sendEmpty(10604, kEquipReply);
}

// 10617, awaits 10618: u64 item uid, u8 count.
void ZRN_ItemDataCenter::send_item_use(uint64_t itemUid, uint8_t count)
{
    ZRN_OutgoingRequest request(10617, kUseReply);
    request.buffer().writeU64(itemUid);
    request.buffer().writeU8(count);
    request.send(false);
}

// 10609, awaits 10610: u64 wearing partner uid, u8 equipment position.
void ZRN_ItemDataCenter::send_item_down_equip(uint64_t partnerUid, uint8_t position)
{
    // The item stays on its wearer until recvEquipDown handles a successful reply.
    ZRN_OutgoingRequest request(10609, kEquipDownReply);
    request.buffer().writeU64(partnerUid);
    request.buffer().writeU8(position);
    request.send(false);
}

// 10611, awaits 10612: u64 target partner uid, u8 equipment position, u64 item uid, u64 uid of
// the partner now wearing the item (0 from the bag).
void ZRN_ItemDataCenter::send_item_up_equip(uint64_t partnerUid, uint8_t position, uint64_t itemUid,
                                            uint64_t wearerUid)
{
    ZRN_OutgoingRequest request(10611, kEquipUpReply);
    request.buffer().writeU64(partnerUid);
    request.buffer().writeU8(position);
    request.buffer().writeU64(itemUid);
    request.buffer().writeU64(wearerUid);
    request.send(false);
}

// 10620, awaits 10621: u64 item uid, u64 wearer uid.
void ZRN_ItemDataCenter::send_item_reinforce(uint64_t itemUid, uint64_t wearerUid)
{
    sendUids(10620, kReinforceReply, {itemUid, wearerUid});
}

// 10622, awaits 10623: u64 item uid, u64 wearer uid.
void ZRN_ItemDataCenter::send_item_max_reinforce(uint64_t itemUid, uint64_t wearerUid)
{
    sendUids(10622, kMaxReinforceReply, {itemUid, wearerUid});
}

// 10625, awaits 10626: four u64.
void ZRN_ItemDataCenter::send_item_up_rank(uint64_t first, uint64_t second, uint64_t third, uint64_t fourth)
{
    sendUids(10625, kUpRankReply, {first, second, third, fourth});
}

// 10631, awaits 10632: u16 debris template id.
void ZRN_ItemDataCenter::send_item_combine(uint16_t debrisTemplateId)
{
    ZRN_OutgoingRequest request(10631, 10632);
    request.buffer().writeU16(debrisTemplateId);
    request.send(false);
}

// 12001, awaits 12002: u16 box template id, u8 count.
void ZRN_ItemDataCenter::send_box_item(uint16_t boxTemplateId, uint8_t count)
{
    ZRN_OutgoingRequest request(12001, 12002);
    request.buffer().writeU16(boxTemplateId);
    request.buffer().writeU8(count);
    request.send(false);
}

// 10642, awaits 10645: u64 item uid, u64 wearer uid, u8 refine mode.
void ZRN_ItemDataCenter::send_item_refine(uint64_t itemUid, uint64_t wearerUid, uint8_t mode)
{
    // The trailing mode byte is why this request is built by hand instead of through sendUids.
    ZRN_OutgoingRequest request(10642, kRefineReply);
    request.buffer().writeU64(itemUid);
    request.buffer().writeU64(wearerUid);
    request.buffer().writeU8(mode);
    request.send(false);
}

// 10646, awaits 10647: u64 item uid, u64 wearer uid.
void ZRN_ItemDataCenter::send_item_refine_replace(uint64_t itemUid, uint64_t wearerUid)
{
    sendUids(10646, kRefineReplaceReply, {itemUid, wearerUid});
}

// ---- Replies and pushes --------------------------------------------------------------------

void ZRN_ItemDataCenter::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kBagReply:
        // The reply is taken as the full bag, so old items go first; otherwise a repeated request
        // would leave duplicates.
        cleanAllItems();
        recvItemRecords(*body, false);
        break;
    case kEquipReply:
        // Nothing is cleared here: these records join the bag items already in the same
        // containers.
        recvItemRecords(*body, true);
        break;
    case kItemsAdded:
    case kItemsGained:
        recvItemRecords(*body, false);
        break;
    case kCountsChanged:
        recvCountUpdates(*body);
        break;
    case kItemsRemoved:
        recvRemovals(*body);
        break;
    case kEquipDownReply:
        recvEquipDown(*body);
        break;
    case kEquipUpReply:
        recvEquipUp(*body);
        break;
    case kReinforceReply:
        recvReinforce(*body);
        break;
    case kMaxReinforceReply:
        recvMaxReinforce(*body);
        break;
    case kOnekeyStrengthenReply:
        recvOnekeyStrengthen(*body);
        break;
    case kRankChanged:
        recvRankChange(*body);
        break;
    case kUpRankReply:
        recvRankUpgrade(*body);
        break;
    case kRefineReply:
        recvRefine(*body);
        break;
    case kRefineReplaceReply:
        recvRefineReplace(*body);
        break;
    case kRefinePush:
        recvRefinePush(*body);
        break;
    default:
        // 10618 is read by the windows that sent it: counts change through 10614 and 10619.
        break;
    }
}

// 10602, 10605, 10613, 10627: u16 n, n bag records (worn records for 10605).
void ZRN_ItemDataCenter::recvItemRecords(ZRN_MsgBuffer& body, bool worn)
{
    ZRN_MsgFieldReader reader(body);
    // The reader that walks the list and the reader inside each item share the body's read
    // position, so a record must consume exactly its own bytes.
    reader.readList([this, &body, worn] {
        auto item = engine::RefPtr<ZRN_ItemData>::adopt(new ZRN_ItemData());
        // A record cut short is discarded, while complete records before it are already stored.
        // The local pointer lets go after each pass, so the container's reference keeps the item
        // alive.
        if (worn ? item->readEquipMsg(body) : item->readMsgBuffer(body))
            storeItem(item.get());
    });
}

void ZRN_ItemDataCenter::storeItem(ZRN_ItemData* item)
{
    // The container follows the template's type, so an item without a template has no place to go.
    const ZRN_ItemTemplate* kind = item->getItemTemplate();
    if (!kind)
    {
        engine::logf(engine::LogLevel::Warning, "item %llu of template %u has no template: dropped",
                     static_cast<unsigned long long>(item->getUid()), item->getTypeID());
        return;
    }
    addItemByType(kind->getType(), item);
}

// 10614: u16 n, n x (u64 uid, u16 count).
void ZRN_ItemDataCenter::recvCountUpdates(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    reader.readList([this, &reader] {
        // Both fields are read before the lookup, so an unknown uid does not shift the entries
        // that follow.
        const uint64_t uid = readU64(reader);
        const uint16_t count = reader.u16();
        if (ZRN_ItemData* item = queryItemByUid(uid))
        {
            item->setCount(count);
            // The count decides the combinable digit of the weight, so the key is renewed with it.
            item->updateWeightValue();
        }
    });
}

// 10619: u16 n, n x u64 uid.
void ZRN_ItemDataCenter::recvRemovals(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    reader.readList([this, &reader] { removeItemByUid(readU64(reader)); });
}

// 10610: u8 result; when 1: u64 partner uid, u8 position.
void ZRN_ItemDataCenter::recvEquipDown(ZRN_MsgBuffer& body)
{
    if (!succeeded(body))
        return;
    ZRN_MsgFieldReader reader(body);
    const uint64_t partnerUid = readU64(reader);
    const uint8_t position = reader.u8();
    ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
    ZRN_TeamPartner* slot = formation ? formation->getTeamMemberByPartnerUid(partnerUid) : nullptr;
    // The store itself changes nothing here; the team slot carries out the removal, and a partner
    // without a slot is skipped.
    if (slot)
        slot->equipDownItem(position);
}

// 10612: u8 result; when 1: u64 partner uid, u8 position, u64 item uid.
void ZRN_ItemDataCenter::recvEquipUp(ZRN_MsgBuffer& body)
{
    if (!succeeded(body))
        return;
    ZRN_MsgFieldReader reader(body);
    const uint64_t partnerUid = readU64(reader);
    const uint8_t position = reader.u8();
    const uint64_t itemUid = readU64(reader);
    ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
    ZRN_TeamPartner* slot = formation ? formation->getTeamMemberByPartnerUid(partnerUid) : nullptr;
    ZRN_ItemData* item = queryItemByUid(itemUid);
    // Both the slot and the item must be known; if either is missing the reply has no local
    // effect.
    if (slot && item)
        slot->equipUpItem(position, item);
}

// 10621: u8 result; when 1: u64 item uid, u16 new level. The gain list is emptied first,
// whatever the result.
void ZRN_ItemDataCenter::recvReinforce(ZRN_MsgBuffer& body)
{
    m_vEnhanceLevels.clear();
    if (!succeeded(body))
        return;
    ZRN_MsgFieldReader reader(body);
    const uint64_t uid = readU64(reader);
    const uint16_t level = reader.u16();
    m_vEnhanceLevels.push_back(level);
    if (ZRN_ItemData* item = queryItemByUid(uid))
    {
        // The gain is taken before setLevel overwrites the old level: level 10 raised to 13 stores
        // 3. For an unknown uid the list keeps the new level itself.
        m_vEnhanceLevels[0] = static_cast<uint16_t>(level - item->getLevel());
        item->setLevel(static_cast<uint8_t>(level));
        item->updateWeightValue();
    }
}

// 10623: u8 result; when 1: u64 item uid, u16 n, n x u16 level after each step. The list ends
// as the gain of each step.
void ZRN_ItemDataCenter::recvMaxReinforce(ZRN_MsgBuffer& body)
{
    m_vEnhanceLevels.clear();
    if (!succeeded(body))
        return;
    ZRN_MsgFieldReader reader(body);
    const uint64_t uid = readU64(reader);
    reader.readList([this, &reader] { m_vEnhanceLevels.push_back(reader.u16()); });
    ZRN_ItemData* item = queryItemByUid(uid);
    // Without the item there is no start level, and the list keeps the absolute levels.
    if (!item)
        return;
    if (!m_vEnhanceLevels.empty())
    {
        // The last level is saved first, because the loop turns the entries into differences.
        const uint16_t last = m_vEnhanceLevels.back();
        // Going backwards keeps each predecessor unchanged until it has been subtracted. From
        // level 10, the list 12, 15, 16 becomes 2, 3, 1, and the item ends at level 16.
        for (size_t i = m_vEnhanceLevels.size() - 1; i > 0; --i)
            m_vEnhanceLevels[i] = static_cast<uint16_t>(m_vEnhanceLevels[i] - m_vEnhanceLevels[i - 1]);
        m_vEnhanceLevels[0] = static_cast<uint16_t>(m_vEnhanceLevels[0] - item->getLevel());
        item->setLevel(static_cast<uint8_t>(last));
    }
    item->updateWeightValue();
}

// 10651: u8 result; when 1: u16 n, n x (u8 result, u64 equipment uid, u16 start level,
// u16 new level, u32 coins spent, u16 critical level).
void ZRN_ItemDataCenter::recvOnekeyStrengthen(ZRN_MsgBuffer& body)
{
    if (!succeeded(body))
        return;
    ZRN_MsgFieldReader reader(body);
    reader.readList([this, &reader] {
        // The entry's own result byte is read past without a test, as are start level, coins and
        // critical level; all must be consumed to reach the next entry. m_vEnhanceLevels is left
        // as it was.
        reader.u8();
        const uint64_t uid = readU64(reader);
        reader.u16();
        const uint16_t level = reader.u16();
        reader.u32();
        reader.u16();
        if (ZRN_ItemData* item = queryItemByUid(uid))
        {
            item->setLevel(static_cast<uint8_t>(level));
            item->updateWeightValue();
        }
    });
}

// 10624: u64 item uid, u8 rank.
void ZRN_ItemDataCenter::recvRankChange(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint64_t uid = readU64(reader);
    ZRN_ItemData* item = queryItemByUid(uid);
    if (!item)
        return;
    // Starting from the current rank keeps it when the message ends before the rank byte.
    uint8_t rank = item->getRank();
    reader.into(rank);
    item->setRank(rank);
    item->updateWeightValue();
}

// 10626: u8 result; when 1: u64 upgraded item uid, u64 consumed item uid, u8 level, u8 rank
// of the upgraded item. The walk goes over a copy of the equipment, so removing the consumed
// item never skips the next one.
void ZRN_ItemDataCenter::recvRankUpgrade(ZRN_MsgBuffer& body)
{
    if (!succeeded(body))
        return;
    ZRN_MsgFieldReader reader(body);
    const uint64_t upgradedUid = readU64(reader);
    const uint64_t consumedUid = readU64(reader);
    // The temporary array also holds a reference to each item, so the consumed one stays valid
    // until the walk ends.
    const engine::RefPtr<engine::RefArray> equips = engine::RefArray::create();
    getEquips(equips.get());
    bool upgradedMet = false;
    bool consumedMet = false;
    for (engine::Ref* object : *equips)
    {
        if (upgradedMet && consumedMet)
            break;
        auto* item = static_cast<ZRN_ItemData*>(object);
        if (!upgradedMet && item->getUid() == upgradedUid)
        {
            upgradedMet = true;
            // Level and rank follow the two uids in the message and are read when the upgraded
            // item turns up; the current values stand in for missing bytes.
            uint8_t level = item->getLevel();
            uint8_t rank = item->getRank();
            reader.into(level);
            reader.into(rank);
            item->setLevel(level);
            item->setRank(rank);
            item->updateWeightValue();
        }
        else if (!consumedMet && item->getUid() == consumedUid)
        {
            consumedMet = true;
            // The item comes off its wearer while it is still in the store and its wearer uid can
            // still be read.
            takeOffWearer(item);
            // One piece is used up: an item with count 0 or 1 leaves the store, a larger stack
            // shrinks by one.
            removeItem(consumedUid, 1);
        }
    }
}

void ZRN_ItemDataCenter::takeOffWearer(ZRN_ItemData* item)
{
    if (item->getTargetPartnerID() == 0)
        return;
    ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
    if (!formation || !formation->getTeamMemberByPartnerUid(item->getTargetPartnerID()))
        return;
    // The formation takes a position here, not a partner uid, so the uid is translated; the check
    // above makes sure that the partner has a team slot.
    const uint8_t position = formation->getPartnerPosByPartnerUid(item->getTargetPartnerID());
    formation->equipDownByItemUid(position, item->getUid());
}

// 10645: u8 result; when 1: u64 item uid, attribute list (the pending refine).
void ZRN_ItemDataCenter::recvRefine(ZRN_MsgBuffer& body)
{
    if (!succeeded(body))
        return;
    ZRN_MsgFieldReader reader(body);
    // The result replaces the pending list alone; the item's accepted attributes stay until 10647
    // or 10649 arrives.
    if (ZRN_ItemData* item = queryItemByUid(readU64(reader)))
        ZRN_ItemData::readRepeatedAttribute(reader, item->getPendingAttributes());
}

// 10647: u8 result; when 1: u64 item uid, attribute list (the accepted attributes).
void ZRN_ItemDataCenter::recvRefineReplace(ZRN_MsgBuffer& body)
{
    if (!succeeded(body))
        return;
    ZRN_MsgFieldReader reader(body);
    if (ZRN_ItemData* item = queryItemByUid(readU64(reader)))
    {
        // The pending result is used up by the acceptance, so it is emptied along with the
        // replacement of the accepted list.
        item->getPendingAttributes()->removeAllObjects();
        ZRN_ItemData::readRepeatedAttribute(reader, item->getAttributes());
    }
}

// 10649: u8 result (not tested), u64 item uid, u64 (not used), attribute list, then the
// refine steps (read by the refine panel).
void ZRN_ItemDataCenter::recvRefinePush(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    // The result byte and the second u64 are read just to reach the fields behind them.
    reader.u8();
    const uint64_t uid = readU64(reader);
    readU64(reader);
    if (ZRN_ItemData* item = queryItemByUid(uid))
    {
        // This push writes straight to the accepted list and drops a waiting result, without a
        // 10647.
        item->getPendingAttributes()->removeAllObjects();
        ZRN_ItemData::readRepeatedAttribute(reader, item->getAttributes());
    }
}
