/*
 * Keeps one formation slot: reads it from the wire, ties it to the player's stores and moves
 * partners and equipment in and out. For an own slot the partner uid and the worn uids are the
 * lasting state, and refresh() derives the partner and item pointers from them, so it has to
 * follow readMsgBuffer. Another player's slot gets its records straight from the buffer, and
 * refresh() and cleanReference() leave them alone. Putting on and taking off change the worn items
 * and the worn uids together, so that a later refresh() gives the same equipment.
 */
#include "partners/ZRN_TeamPartner.h"

#include <algorithm>

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_Attribute.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"

namespace
{
// The attribute types another player's slot carries after its partner record.
constexpr uint8_t kPhysicalDefence = 4;
constexpr uint8_t kMagicDefence = 6;

// Clears the item's position and wearer and drops it from both the worn items and the worn uids.
// If the uid stayed behind, the next refresh() would put the item back on.
void takeOff(engine::RefArray* worn, std::vector<uint64_t>& uids, ZRN_ItemData* item)
{
    // The array may hold the last reference; this one keeps the item alive for getUid() after the
    // removal.
    const engine::RefPtr<ZRN_ItemData> keep = item;
    item->setEquipPos(0);
    item->setTargetPartnerID(0);
    worn->removeObject(item);
    auto uid = std::find(uids.begin(), uids.end(), item->getUid());
    if (uid != uids.end())
        uids.erase(uid);
}
} // namespace

ZRN_TeamPartner::ZRN_TeamPartner(uint8_t position, uint64_t partnerUid, uint8_t standIndex)
    : m_nPartnerUid(partnerUid)
    , m_pWornItems(engine::RefArray::create())
    , m_nPosition(position)
    , m_nStandIndex(standIndex)
{
}

ZRN_TeamPartner::~ZRN_TeamPartner() = default;

// Reads the common head, then the tail that fits the uid just read. For an own slot only the
// position, stand index and uids are new afterwards; the partner and worn items still are the
// former ones until refresh().
bool ZRN_TeamPartner::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    reader.into(m_nPosition);
    reader.into(m_nStandIndex);
    reader.into(m_nPartnerUid);
    // Cleared first, so reading into a used slot replaces the uids and does not append to them.
    m_vWornUids.clear();
    reader.readList([this, &reader] {
        uint64_t uid = 0;
        if (reader.into(uid))
            m_vWornUids.push_back(uid);
    });
    if (getIsSelf())
    {
        // The values are dropped, but they have to be consumed so that the buffer stands at the
        // next slot record.
        reader.u16();
        reader.u16();
    }
    else if (reader.isComplete())
        readForeignTail(buffer);
    return true;
}

// u16 (not used), partner record, u32 physical defence, u32 magic defence, u16 m, m worn items.
void ZRN_TeamPartner::readForeignTail(ZRN_MsgBuffer& buffer)
{
    // A second reader on the same buffer goes on where the head ended. The partner and item
    // records below also read from that buffer, so the order of these calls is the wire order.
    ZRN_MsgFieldReader reader(buffer);
    reader.u16();
    // The former records go before anything is parsed: when the partner record fails, the slot is
    // left without partner and without items, not with a mix of old and new.
    m_pPartner = nullptr;
    m_pWornItems->removeAllObjects();
    auto partner = engine::RefPtr<ZRN_PartnerData>::adopt(new ZRN_PartnerData());
    if (!partner->readMsgBuffer(buffer))
        return;
    partner->fixData();
    // Someone else's partner: no detail request about it.
    partner->setIsInTeam(true, false);
    const uint32_t physical = reader.u32();
    const uint32_t magic = reader.u32();
    // The two numbers become attributes of the partner: 1200 and 800 on the wire give type 4 with
    // 1200 and type 6 with 800.
    for (const auto& [type, value] : {std::make_pair(kPhysicalDefence, physical), std::make_pair(kMagicDefence, magic)})
    {
        auto attribute = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute(type, static_cast<float>(value), false));
        partner->pushOnlineAttribute(attribute.get());
    }
    m_pPartner = partner;
    reader.readList([this, &buffer] {
        auto item = engine::RefPtr<ZRN_ItemData>::adopt(new ZRN_ItemData());
        if (item->readEquipMsg(buffer))
            m_pWornItems->addObject(item.get());
    });
}

void ZRN_TeamPartner::refresh()
{
    // The records of another player's slot came with its message and cannot be found again by uid,
    // so they must not be dropped here.
    if (!getIsSelf())
        return;
    m_pPartner = ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(m_nPartnerUid);
    if (m_pPartner)
        m_pPartner->setIsInTeam(true);
    m_pWornItems->removeAllObjects();
    ZRN_ItemDataCenter* items = ZRN_ItemDataCenter::getInstance();
    // With worn uids 11, 12 and 13 and no item 12 in the store, the slot shows 11 and 13; the uid
    // list keeps all three, so 12 appears on a later refresh() once the store has it.
    for (uint64_t uid : m_vWornUids)
        if (ZRN_ItemData* item = items->queryItemByUid(uid))
            m_pWornItems->addObject(item);
}

void ZRN_TeamPartner::cleanReference()
{
    // An own slot can get its pointers back through refresh(); another player's slot could not.
    if (!getIsSelf())
        return;
    m_pPartner = nullptr;
    m_pWornItems->removeAllObjects();
}

uint64_t ZRN_TeamPartner::getPower() const
{
    return m_pPartner ? m_pPartner->getFightPower() : 0;
}

ZRN_ItemData* ZRN_TeamPartner::getEquipDataByPos(uint8_t equipPos) const
{
    for (engine::Ref* object : *m_pWornItems)
    {
        auto* item = static_cast<ZRN_ItemData*>(object);
        if (item->getEquipPos() == equipPos)
            return item;
    }
    return nullptr;
}

bool ZRN_TeamPartner::hasEquip(uint16_t itemTypeId) const
{
    for (engine::Ref* object : *m_pWornItems)
        if (static_cast<ZRN_ItemData*>(object)->getTypeID() == itemTypeId)
            return true;
    return false;
}

// The result looks at the whole list, including what the caller had in it. To learn whether this
// slot wears a part of the suit, pass an empty list.
bool ZRN_TeamPartner::getSameSuitPartCount(uint16_t suitId, std::vector<uint16_t>& out) const
{
    for (engine::Ref* object : *m_pWornItems)
    {
        auto* item = static_cast<ZRN_ItemData*>(object);
        const ZRN_ItemTemplate* itemTemplate = item->getItemTemplate();
        if (itemTemplate && itemTemplate->getSuitID() == suitId)
            out.push_back(item->getTypeID());
    }
    return !out.empty();
}

// Only the partner pointer is cleared. The partner uid stays, so the slot still counts as own, and
// the worn items stay with it.
bool ZRN_TeamPartner::downPartner()
{
    if (!canDownPartner())
        return false;
    const engine::RefPtr<ZRN_PartnerData> partner = m_pPartner;
    // The server's values are zeroed before fixData, so that it works without them.
    partner->setServerValues(0, 0);
    partner->fixData();
    partner->setIsInTeam(false);
    m_pPartner = nullptr;
    return true;
}

void ZRN_TeamPartner::upPartner(ZRN_PartnerData* partner)
{
    if (!partner)
        return;
    // The partner may be the one already standing here; downPartner then lets go of the slot's
    // reference, and this one keeps it alive.
    const engine::RefPtr<ZRN_PartnerData> keep = partner;
    if (m_pPartner)
        downPartner();
    m_pPartner = partner;
    m_nPartnerUid = partner->getUid();
    // Comes after downPartner, which clears the mark; in the other order a partner put up again on
    // its own slot would end up outside the team.
    partner->setIsInTeam(true);
    // The equipment stays with the slot, so each worn item has to name the new partner: after 900
    // gives way to 901, they all carry 901.
    for (engine::Ref* object : *m_pWornItems)
        static_cast<ZRN_ItemData*>(object)->setTargetPartnerID(m_nPartnerUid);
}

bool ZRN_TeamPartner::equipUpItem(uint8_t equipPos, ZRN_ItemData* item)
{
    // Position 6 passes, 7 is refused.
    if (equipPos > kEquipPositions || !item)
        return false;
    const engine::RefPtr<ZRN_ItemData> keep = item;
    if (getEquipDataByPos(equipPos))
        equipDownItem(equipPos);
    // The wearer is found through the item's old partner uid, so this has to run before that uid
    // is overwritten.
    if (item->getTargetPartnerID() != 0)
    {
        ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
        if (ZRN_TeamPartner* wearer = formation ? formation->getTeamMemberByPartnerUid(item->getTargetPartnerID()) : nullptr)
            wearer->equipDownItem(equipPos);
    }
    // Set after the removals, since takeOff writes 0 to both: an item moved from partner 900 to
    // 901 at position 2 goes from (900, 2) through (0, 0) to (901, 2).
    item->setTargetPartnerID(m_nPartnerUid);
    item->setEquipPos(equipPos);
    m_pWornItems->addObject(item);
    m_vWornUids.push_back(item->getUid());
    return true;
}

bool ZRN_TeamPartner::equipDownItem(uint8_t equipPos)
{
    if (equipPos > kEquipPositions)
        return false;
    if (ZRN_ItemData* item = getEquipDataByPos(equipPos))
        takeOff(m_pWornItems.get(), m_vWornUids, item);
    return true;
}

bool ZRN_TeamPartner::equipDownItemUid(uint64_t itemUid)
{
    for (engine::Ref* object : *m_pWornItems)
    {
        auto* item = static_cast<ZRN_ItemData*>(object);
        if (item->getUid() == itemUid)
        {
            // takeOff changes the array being walked, so the loop must not go on after it.
            takeOff(m_pWornItems.get(), m_vWornUids, item);
            return true;
        }
    }
    return false;
}
