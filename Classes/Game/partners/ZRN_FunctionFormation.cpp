/*
 * Holds the team as an array of slots indexed by position and keeps it in line with the server.
 * The send methods only write requests; slots change when a reply arrives through onMsgDeliver(),
 * which hands the body to a recv method that checks it and then applies it. A full slot list
 * rebuilds the array, while stand-up and swap replies edit it in place. The windows made here
 * receive this controller as their function interface, and the queries scan positions 1 to 6, so
 * index 0 stays unused.
 */
#include "partners/ZRN_FunctionFormation.h"

#include <iterator>

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/functions/ZRN_RoleLevelSource.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_SuitActivateData.h"
#include "items/ZRN_SuitEquipmentData.h"
#include "items/ZRN_SuitTemplate.h"
#include "partners/ZRN_FormationConfigure.h"
#include "partners/ZRN_FormationLayerAdjust.h"
#include "partners/ZRN_FormationLayerMain.h"
#include "partners/ZRN_FormationLayerSelectItem.h"
#include "partners/ZRN_FormationLayerSelectPartner.h"
#include "partners/ZRN_FormationNodeEntrance.h"
#include "partners/ZRN_FormationPartnerDataSource.h"
#include "partners/ZRN_LayerTeamRound.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_TeamPartner.h"

ZRN_FunctionFormation* ZRN_FunctionFormation::s_pInstance = nullptr;

ZRN_FunctionFormation::ZRN_FunctionFormation()
{
    // The newest controller takes over the static pointer.
    s_pInstance = this;
    for (int number : {kSlotListReply, kStandUpReply, kMovePosReply, kViewOtherReply, kPowerPush, kOnekeyEquipReply})
        msgRegister(number);
}

ZRN_FunctionFormation::~ZRN_FunctionFormation()
{
    // The test matters when a second controller was built before this one is destroyed: the
    // pointer then already names the newer one and must not be cleared.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

void ZRN_FunctionFormation::onLoading()
{
    send_partner_pos_list();
}

void ZRN_FunctionFormation::onDestroy()
{
    releaseSlots();
}

void ZRN_FunctionFormation::releaseSlots()
{
    for (engine::RefPtr<ZRN_TeamPartner>& slot : m_pSlots)
        slot = nullptr;
}

void ZRN_FunctionFormation::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // The recv methods take a reference, so a message without a body has to stop here.
    if (!body)
        return;
    switch (number)
    {
    case kStandUpReply:
        recv_partner_standup(*body);
        break;
    case kMovePosReply:
        recv_partner_move_pos(*body);
        break;
    case kSlotListReply:
        recv_partner_pos_list(*body);
        break;
    case kPowerPush:
        recv_partner_refresh_power(*body);
        break;
    default:
        // 10420 and 10641 carry nothing the slots need.
        break;
    }
}

ZRN_Window* ZRN_FunctionFormation::createMainWindow(void* data)
{
    auto* window = new (std::nothrow) ZRN_FormationLayerMain();
    if (!window)
        return nullptr;
    // The level and the function interface are set before initialised() runs, and the slots are
    // synced and a partner chosen only once it has succeeded.
    window->setRoleLevel(ZRN_RoleLevelSource::level());
    window->setFunctionInterface(this);
    if (!ZRN_ResWindow::initialised(window))
        return nullptr;
    window->syncData();
    // The two calls take different numbers: with data it is a position, without data it is stand
    // index 1, which after a swap may be at another position.
    if (data)
        window->setShowPartnerPos(*static_cast<const uint8_t*>(data));
    else
        window->setShowPartner(1);
    return window;
}

ZRN_Window* ZRN_FunctionFormation::createTeamSetting(void*)
{
    auto* window = new (std::nothrow) ZRN_FormationLayerAdjust();
    if (window)
        window->setFunctionInterface(this);
    return ZRN_ResWindow::initialised(window);
}

ZRN_Window* ZRN_FunctionFormation::createSelectPartnerWindow(void* data)
{
    ZRN_FormationLayerSelectPartner* picker = ZRN_FormationLayerSelectPartner::create();
    if (!picker)
        return nullptr;
    picker->setFunctionInterface(this);
    // Missing data becomes 0, which passes the test below and is handed to the picker. A value
    // above 6 is not passed on, so the picker keeps the position it was created with.
    const uint8_t position = data ? *static_cast<const uint8_t*>(data) : 0;
    if (position <= kPositions)
        picker->setSourcePos(position);
    return picker;
}

ZRN_Window* ZRN_FunctionFormation::createSelectEquipWindow(void* data)
{
    // Unlike the other windows, this one cannot open without data, and it reads a 32-bit integer
    // where they read a single byte.
    if (!data)
        return nullptr;
    engine::RefPtr<ZRN_FormationLayerSelectItem> picker = ZRN_FormationLayerSelectItem::create();
    if (!picker)
        return nullptr;
    picker->setFunctionInterface(this);
    return picker->init(*static_cast<const int32_t*>(data)) ? picker.get() : nullptr;
}

ZRN_Window* ZRN_FunctionFormation::createTeamRound(void*)
{
    auto* carousel = new (std::nothrow) ZRN_LayerTeamRound();
    if (carousel)
        carousel->setFunctionInterface(this);
    return ZRN_ResWindow::initialised(carousel);
}

engine::Node* ZRN_FunctionFormation::createEntrance()
{
    return ZRN_FormationNodeEntrance::create(this);
}

const char* ZRN_FunctionFormation::standUpText(uint8_t result)
{
    static const char* const texts[] = {"请求数据错误", "伙伴不存在", "无法上阵相同的伙伴", "上阵伙伴不存在",
                                        "当前等级未开放更多的站位"};
    // Result 2 maps to the first text and 6 to the fifth; 0, 1 and 7 give null. Testing for at
    // least 2 first keeps the index from going negative.
    return result >= 2 && result - 2 < static_cast<int>(std::size(texts)) ? texts[result - 2] : nullptr;
}

void ZRN_FunctionFormation::send_partner_pos_list()
{
    ZRN_OutgoingRequest request(kSlotList, kSlotListReply);
    request.send(false);
}

// Nothing changes locally here; the partner takes its place in recv_partner_standup() once the
// server answers with result 1. The order of the writes is the message layout.
void ZRN_FunctionFormation::send_partner_standup(uint8_t pos, uint64_t uid)
{
    ZRN_OutgoingRequest request(kStandUp, kStandUpReply);
    request.buffer().writeU8(pos);
    request.buffer().writeU64(uid);
    request.send(false);
}

// The slots are exchanged only when the reply confirms it, in recv_partner_move_pos().
void ZRN_FunctionFormation::send_partner_move_pos(uint8_t from, uint8_t to)
{
    ZRN_OutgoingRequest request(kMovePos, kMovePosReply);
    request.buffer().writeU8(from);
    request.buffer().writeU8(to);
    request.send(false);
}

void ZRN_FunctionFormation::send_partner_view_other_dtl(uint32_t roleId, uint16_t key)
{
    ZRN_OutgoingRequest request(kViewOtherDetail, kViewOtherDetailReply);
    request.buffer().writeU32(roleId);
    request.buffer().writeU16(key);
    request.send(false);
}

void ZRN_FunctionFormation::send_patrner_view_other(uint32_t roleId, uint16_t key)
{
    ZRN_OutgoingRequest request(kViewOther, kViewOtherReply);
    request.buffer().writeU32(roleId);
    request.buffer().writeU16(key);
    request.send(false);
}

void ZRN_FunctionFormation::send_partner_onekey_equip(uint64_t uid)
{
    ZRN_OutgoingRequest request(kOnekeyEquip, kOnekeyEquipReply);
    request.buffer().writeU64(uid);
    request.send(false);
}

// The reply is the whole team, so the old slots go first; a position that the list does not
// mention ends up empty. The reader and read_partner_pos_info() work on the same body, so each
// call must consume exactly one record.
void ZRN_FunctionFormation::recv_partner_pos_list(ZRN_MsgBuffer& body)
{
    releaseSlots();
    ZRN_MsgFieldReader reader(body);
    reader.readList([this, &body] { read_partner_pos_info(body); });
}

void ZRN_FunctionFormation::read_partner_pos_info(ZRN_MsgBuffer& body)
{
    auto slot = engine::RefPtr<ZRN_TeamPartner>::adopt(new ZRN_TeamPartner());
    slot->readMsgBuffer(body);
    const uint8_t position = slot->getPos();
    // The range is tested only after the whole record has been read, so a skipped record still
    // leaves the body at the start of the next one.
    if (position < 1 || position > kPositions)
        return;
    // A later record for the position replaces the earlier one: let the earlier partner go.
    if (m_pSlots[position] && m_pSlots[position]->getPartnerData())
        m_pSlots[position]->getPartnerData()->setIsInTeam(false);
    // Runs after the earlier partner's flag was cleared. If both records name the same partner,
    // whatever refresh() sets on it is then not undone.
    slot->refresh();
    m_pSlots[position] = slot;
}

void ZRN_FunctionFormation::recv_partner_standup(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    // Only result 1 is followed by a position and a uid. Any other result leaves the slots as they
    // are.
    if (!body.readU8(result) || result != 1)
        return;
    ZRN_MsgFieldReader reader(body);
    const uint8_t position = reader.u8();
    uint64_t uid = 0;
    reader.into(uid);
    // A body that ends early is dropped as a whole, so a position is never applied with a uid that
    // was not fully read.
    if (reader.isComplete())
        partnerUpByPartnerUid(position, uid);
}

void ZRN_FunctionFormation::recv_partner_move_pos(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    if (!body.readU8(result) || result != 1)
        return;
    ZRN_MsgFieldReader reader(body);
    const uint8_t a = reader.u8();
    const uint8_t b = reader.u8();
    // Both positions must have been read before anything moves; exchangePartnerPos() then checks
    // their range itself.
    if (reader.isComplete())
        exchangePartnerPos(a, b);
}

void ZRN_FunctionFormation::recv_partner_refresh_power(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    reader.readList([this, &reader] {
        // Both fields are read before the slot is looked up, so an entry for an unknown or empty
        // position is passed over without shifting the entries after it.
        const uint8_t position = reader.u8();
        uint64_t power = 0;
        if (!reader.into(power))
            return;
        ZRN_TeamPartner* slot = getTeamMemberByPos(position);
        if (slot && slot->getPartnerData())
            slot->getPartnerData()->setFightPower(power);
    });
}

void ZRN_FunctionFormation::partnerUpByPartnerUid(uint8_t pos, uint64_t uid)
{
    if (pos < 1 || pos > kPositions)
        return;
    // The uid must belong to a partner in the data center; otherwise the position keeps what it
    // had and no empty slot is created.
    ZRN_PartnerData* partner = ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(uid);
    if (!partner)
        return;
    // A new slot gets the stand index after the highest in use: with 1, 2 and 4 taken it gets 5,
    // and the gap at 3 is not filled. An occupied position keeps its slot object and is only given
    // the new partner.
    if (!m_pSlots[pos])
        m_pSlots[pos] = engine::RefPtr<ZRN_TeamPartner>::adopt(
            new ZRN_TeamPartner(pos, 0, static_cast<uint8_t>(getMaxStandIndex() + 1)));
    m_pSlots[pos]->upPartner(partner);
}

bool ZRN_FunctionFormation::exchangePartnerPos(uint8_t a, uint8_t b)
{
    if (a < 1 || a > kPositions || b < 1 || b > kPositions)
        return false;
    std::swap(m_pSlots[a], m_pSlots[b]);
    // Each slot also stores its own position, which getPartnerPosByPartnerUid() returns, so it
    // must match the array index after the swap. Swapping 2 with an empty 5 moves the slot to 5,
    // sets its position to 5 and leaves 2 empty.
    if (m_pSlots[a])
        m_pSlots[a]->setPos(a);
    if (m_pSlots[b])
        m_pSlots[b]->setPos(b);
    return true;
}

bool ZRN_FunctionFormation::equipUpByItemUid(uint8_t position, uint64_t itemUid)
{
    ZRN_TeamPartner* slot = getTeamMemberByPos(position);
    // The item is looked up only when the slot exists, so a non-null item also proves that slot
    // can be used in the return line.
    ZRN_ItemData* item = slot ? ZRN_ItemDataCenter::getInstance()->queryItemByUid(itemUid) : nullptr;
    return item && slot->equipUpItem(item->getEquipPos(), item);
}

bool ZRN_FunctionFormation::equipDownByItemUid(uint8_t position, uint64_t itemUid)
{
    ZRN_TeamPartner* slot = getTeamMemberByPos(position);
    ZRN_ItemData* item = slot ? ZRN_ItemDataCenter::getInstance()->queryItemByUid(itemUid) : nullptr;
    return item && slot->equipDownItemUid(itemUid);
}

// Only the array entry changes. The slot's stored position is not touched, so the caller must pass
// a slot that already carries this position, or the two position queries will disagree.
void ZRN_FunctionFormation::setTeamMember(uint8_t position, ZRN_TeamPartner* slot)
{
    if (position >= 1 && position <= kPositions)
        m_pSlots[position] = slot;
}

ZRN_TeamPartner* ZRN_FunctionFormation::getTeamMemberByPos(uint8_t position) const
{
    return position >= 1 && position <= kPositions ? m_pSlots[position].get() : nullptr;
}

// The scan goes upward, so if two slots shared an index the one at the lower position would be
// returned.
ZRN_TeamPartner* ZRN_FunctionFormation::getTeamMemberByStandIndex(uint8_t index) const
{
    for (uint8_t position = 1; position <= kPositions; ++position)
        if (m_pSlots[position] && m_pSlots[position]->getStandIndex() == index)
            return m_pSlots[position].get();
    return nullptr;
}

ZRN_TeamPartner* ZRN_FunctionFormation::getTeamMemberByPartnerUid(uint64_t uid) const
{
    for (uint8_t position = 1; position <= kPositions; ++position)
        if (m_pSlots[position] && m_pSlots[position]->getPartnerUid() == uid)
            return m_pSlots[position].get();
    return nullptr;
}

// Returns the position stored in the slot, whereas getPosByPartnerData() returns the array index.
uint8_t ZRN_FunctionFormation::getPartnerPosByPartnerUid(uint64_t uid) const
{
    const ZRN_TeamPartner* slot = getTeamMemberByPartnerUid(uid);
    return slot ? slot->getPos() : 0;
}

uint8_t ZRN_FunctionFormation::getPosByPartnerData(const ZRN_PartnerData* partner) const
{
    if (!partner)
        return 0;
    // Compares record addresses, not uids, so a different object describing the same partner is
    // not found.
    for (uint8_t position = 1; position <= kPositions; ++position)
        if (m_pSlots[position] && m_pSlots[position]->getPartnerData() == partner)
            return position;
    return 0;
}

uint8_t ZRN_FunctionFormation::getMaxStandIndex() const
{
    uint8_t highest = 0;
    for (uint8_t position = 1; position <= kPositions; ++position)
        if (m_pSlots[position] && m_pSlots[position]->getStandIndex() > highest)
            highest = m_pSlots[position]->getStandIndex();
    return highest;
}

// Counts slot objects, so a slot whose partner record is null still counts as taken.
uint8_t ZRN_FunctionFormation::getPartnerCount() const
{
    uint8_t count = 0;
    for (uint8_t position = 1; position <= kPositions; ++position)
        if (m_pSlots[position])
            ++count;
    return count;
}

bool ZRN_FunctionFormation::checkSuitActivate(const ZRN_ItemData* item, const ZRN_TeamPartner* slot)
{
    const ZRN_ItemTemplate* kind = item ? item->getItemTemplate() : nullptr;
    if (!kind || !slot || kind->getSuitID() == 0)
        return false;
    const ZRN_SuitTemplate* suit = ZRN_SuitEquipmentData::getInstance()->getSuitTemplateBy(kind->getSuitID());
    if (!suit)
        return false;
    int parts = 0;
    // kPositions is the number of team positions but bounds the equipment positions here too, so
    // changing it would also change which equipment is counted.
    for (uint8_t position = 1; position <= kPositions; ++position)
        if (const ZRN_ItemData* worn = slot->getEquipDataByPos(position))
            parts += worn->getIsSuitPart(static_cast<uint16_t>(kind->getSuitID()));
    // Reaching any one step is enough: with steps at 2 and 4 parts, 3 worn parts return true. The
    // count comes from what the slot wears, so the given item itself need not be worn.
    for (const auto& step : suit->getActivateOptions())
        if (step && parts >= step->getNeedAmount())
            return true;
    return false;
}

uint8_t ZRN_FunctionFormation::getEmptyPos() const
{
    for (uint8_t position = 1; position <= kPositions; ++position)
        if (!m_pSlots[position])
            return position;
    return 0;
}

uint8_t ZRN_FunctionFormation::getUpablePos() const
{
    const int limit = ZRN_FormationConfigure::getInstance()->getLimitPartner();
    // At the limit there is no place for a newcomer, even when some of the six positions are still
    // empty.
    if (getPartnerCount() == limit)
        return 0;
    // The limit counts members, not positions: the highest empty position takes the newcomer.
    uint8_t last = 0;
    // With a limit of 4 and positions 1 to 3 taken, this ends at 6, while getEmptyPos() would
    // answer 4.
    for (uint8_t position = 1; position <= kPositions; ++position)
        if (!m_pSlots[position])
            last = position;
    return last;
}

bool ZRN_FunctionFormation::getIsEmptyTeam() const
{
    return getEmptyPos() == 0;
}

bool ZRN_FunctionFormation::getFightPower(uint64_t& out) const
{
    // Cleared first, so whatever the caller's variable held does not enter the sum.
    out = 0;
    for (uint8_t position = 1; position <= kPositions; ++position)
        if (m_pSlots[position])
            out += m_pSlots[position]->getPower();
    return true;
}

uint64_t ZRN_FunctionFormation::getFightPower() const
{
    uint64_t power = 0;
    getFightPower(power);
    return power;
}

bool ZRN_FunctionFormation::checkInTeamByType(uint16_t typeId) const
{
    const engine::RefPtr<ZRN_TeamPartner>* slots = m_pSlots;
    // Plain pointers without a reference of their own, which is enough because the array lives
    // only for this call. Index 0 stays null and is not read.
    ZRN_TeamPartner* raw[kPositions + 1] = {};
    for (uint8_t position = 1; position <= kPositions; ++position)
        raw[position] = slots[position].get();
    return checkInTeamByType(typeId, raw);
}

// Works on whatever array is passed, so a changed arrangement can be tested without touching the
// controller. Slots that are null or have no partner are skipped.
bool ZRN_FunctionFormation::checkInTeamByType(uint16_t typeId, ZRN_TeamPartner* const* slots)
{
    if (!slots)
        return false;
    for (uint8_t position = 1; position <= kPositions; ++position)
    {
        const ZRN_PartnerData* partner = slots[position] ? slots[position]->getPartnerData() : nullptr;
        if (partner && partner->getTypeId() == typeId)
            return true;
    }
    return false;
}

bool ZRN_FunctionFormation::partnerHasEquip(uint64_t uid, uint16_t itemTypeId) const
{
    const ZRN_TeamPartner* slot = getTeamMemberByPartnerUid(uid);
    return slot && slot->hasEquip(itemTypeId);
}

// Builds a temporary data source and fills it on each call, sorting included. The answer rests on
// each partner's in-team flag, not on the slots, so the flags have to be up to date.
bool ZRN_FunctionFormation::haveFriendOutOfTeam()
{
    ZRN_FormationPartnerDataSource source;
    source.refresh();
    return source.getCountOutOfTeam() > 0;
}

// Copies the references, not the slots: moving entries in the copy leaves the controller's order
// alone, but a change made inside a slot is seen by both.
void ZRN_FunctionFormation::copySlots(engine::RefPtr<ZRN_TeamPartner> (&slots)[kPositions + 1]) const
{
    for (uint8_t position = 0; position <= kPositions; ++position)
        slots[position] = position == 0 ? nullptr : m_pSlots[position];
}
