/*
 * Stores the player's partners and fate records and keeps them in step with server messages. The
 * static senders only issue requests; the stored data changes when the reply or push reaches
 * onMsgDeliver, which picks a reader by message number. Records read whole pass through
 * addPartner, which derives their values before storing them, while smaller updates find the
 * partner by uid and change it in place. Lookups scan the lists in order and hand out pointers the
 * store owns. The last functions calculate values or build records without touching the store.
 */
#include "partners/ZRN_PartnerDataCenter.h"

#include <algorithm>
#include <cmath>

#include "base/RefPtr.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "partners/ZRN_PartnerTemplate.h"

namespace
{
void sendUid(uint16_t number, uint64_t uid)
{
    ZRN_OutgoingRequest request(number, static_cast<uint16_t>(number + 1));
    request.buffer().writeU64(uid);
    request.send(false);
}

// Windows holding partners register later and read the store after it changed.
const int kNumbers[] = {10402, 10405, 10421, 10406, 10425, 10430, 10474, 10476,
                        10429, 10423, 10417, 10483, 10479, 10478, 10481};
} // namespace

ZRN_PartnerDataCenter::ZRN_PartnerDataCenter()
{
    // Registration happens in the constructor, so the instance must exist before the first of
    // these messages arrives.
    for (int number : kNumbers)
        msgRegister(number);
}

ZRN_PartnerDataCenter::~ZRN_PartnerDataCenter() = default;

void ZRN_PartnerDataCenter::onLoading()
{
    send_pet_info();
}

void ZRN_PartnerDataCenter::onDestroy()
{
    m_vPartners.clear();
}

void ZRN_PartnerDataCenter::send_pet_info()
{
    ZRN_OutgoingRequest(10401, 10402).send(false);
}

void ZRN_PartnerDataCenter::send_partner_detail(uint64_t uid)
{
    sendUid(10416, uid);
}

void ZRN_PartnerDataCenter::send_partner_levelup(uint64_t uid, uint8_t mode)
{
    ZRN_OutgoingRequest request(10422, 10423);
    request.buffer().writeU64(uid);
    request.buffer().writeU8(mode);
    request.send(false);
}

void ZRN_PartnerDataCenter::send_pet_up_rank(uint64_t uid, uint64_t)
{
    sendUid(10424, uid);
}

void ZRN_PartnerDataCenter::send_pet_down_rank(uint64_t uid)
{
    sendUid(10475, uid);
}

void ZRN_PartnerDataCenter::send_partner_fate(uint64_t uid)
{
    sendUid(10480, uid);
}

void ZRN_PartnerDataCenter::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    uint8_t result = 0;
    uint64_t uid = 0;
    uint32_t value = 0;
    switch (number)
    {
    case 10402:
        // This message carries the full list, so the old one goes first. 10429 and 10474 use the
        // same reader without clearing and therefore merge into the store.
        m_vPartners.clear();
        readPartners(*body);
        break;
    case 10405:
        recv_partner_update(*body);
        break;
    case 10406:
        // The record is added only when all of it could be read; a short body leaves the store as
        // it was.
        if (auto partner = engine::RefPtr<ZRN_PartnerData>::adopt(new ZRN_PartnerData()); partner->readMsgBuffer(*body))
            addPartner(partner.get());
        break;
    case 10417:
        // The uid is consumed here, leaving the buffer at the 16 values resetProperty expects.
        if (body->readU64(uid))
            if (ZRN_PartnerData* partner = getPartnerDataByUid(uid))
                partner->resetProperty(*body);
        break;
    case 10421:
        if (ZRN_PartnerData* partner = body->readU64(uid) ? getPartnerDataByUid(uid) : nullptr)
        {
            uint64_t exp = 0;
            if (body->readU64(exp))
                partner->setExp(exp);
        }
        break;
    case 10425:
        // The uid is not used afterwards, but it has to be read to bring the buffer to the count
        // of removed partners.
        if (body->readU8(result) && result == 1 && body->readU64(uid))
            recv_partner_removed(*body);
        break;
    case 10429:
    case 10474:
        readPartners(*body);
        break;
    case 10430:
        recv_partner_removed(*body);
        break;
    case 10478:
        recv_fate_list(*body);
        break;
    case 10479:
        m_vFates.clear();
        break;
    case 10481:
        if (body->readU8(result) && result == 1 && body->readU64(uid) && body->readU32(value))
            updateFate(uid, value);
        break;
    case 10483:
        // Result 2 means a wrong partner id, so its value is not stored; every other result
        // updates the fate value, even when the run stopped short. The gains that follow are left
        // unread here.
        if (body->readU8(result) && result != 2 && body->readU64(uid) && body->readU32(value))
            updateFate(uid, value);
        break;
    default: // 10423 and 10476 are read by the culture panels.
        break;
    }
}

void ZRN_PartnerDataCenter::readPartners(ZRN_MsgBuffer& body)
{
    uint16_t count = 0;
    if (!body.readU16(count))
        return;
    for (uint16_t i = 0; i < count; ++i)
    {
        auto partner = engine::RefPtr<ZRN_PartnerData>::adopt(new ZRN_PartnerData());
        // A cut body ends the loop but keeps the partners already added.
        if (!partner->readMsgBuffer(body))
            return;
        addPartner(partner.get());
    }
}

void ZRN_PartnerDataCenter::addPartner(ZRN_PartnerData* partner)
{
    // Values, key and bonuses are derived before the record enters the store, so readers of the
    // list do not meet a raw one.
    partner->fixData();
    partner->syncAttrbuteAddtion();
    for (size_t i = 0; i < m_vPartners.size(); ++i)
        if (m_vPartners.at(i)->getUid() == partner->getUid())
        {
            // Replacing at the same index keeps the store order, and the uid stays unique in the
            // list.
            m_vPartners.replace(i, partner);
            return;
        }
    m_vPartners.pushBack(partner);
}

// 10405: u64 uid, u16 rank, u16 level, u16 fate level, u32 attack, u32 max hp, u64 fight
// power, u64 exp.
void ZRN_PartnerDataCenter::recv_partner_update(ZRN_MsgBuffer& body)
{
    uint64_t uid = 0, power = 0, exp = 0;
    uint16_t rank = 0, level = 0, fateLevel = 0;
    uint32_t attack = 0, maxHp = 0;
    // Everything is read into locals first, so a cut body changes nothing on the partner.
    if (!body.readU64(uid) || !body.readU16(rank) || !body.readU16(level) || !body.readU16(fateLevel) ||
        !body.readU32(attack) || !body.readU32(maxHp) || !body.readU64(power) || !body.readU64(exp))
        return;
    ZRN_PartnerData* partner = getPartnerDataByUid(uid);
    if (!partner)
        return;
    // This has to be compared before the setters below overwrite the old rank and fate level.
    // Level is left out because the bonuses depend only on the other two.
    const bool bonusesChanged = rank != partner->getRank() || fateLevel != partner->getFateLevel();
    partner->setRank(rank);
    partner->setLevel(level);
    partner->setFateLevel(fateLevel);
    partner->setServerValues(attack, maxHp);
    partner->setFightPower(power);
    partner->setExp(exp);
    // Runs after all setters, because the key is built from the new rank, level and fate level,
    // and a max hp of 0 is replaced by the template calculation.
    partner->fixData();
    if (bonusesChanged)
        partner->syncAttrbuteAddtion();
}

// u16 n, n u64 uids.
void ZRN_PartnerDataCenter::recv_partner_removed(ZRN_MsgBuffer& body)
{
    uint16_t count = 0;
    if (!body.readU16(count))
        return;
    for (uint16_t i = 0; i < count; ++i)
    {
        uint64_t uid = 0;
        // Removals made before the cut stay in effect.
        if (!body.readU64(uid))
            return;
        removePartnerByUID(uid);
    }
}

// u16 n, n fate records.
void ZRN_PartnerDataCenter::recv_fate_list(ZRN_MsgBuffer& body)
{
    // Cleared before the count is read, so even an empty or short body drops the old fate records.
    m_vFates.clear();
    uint16_t count = 0;
    if (!body.readU16(count))
        return;
    for (uint16_t i = 0; i < count; ++i)
    {
        auto fate = engine::RefPtr<ZRN_PartnerFateInfo>::adopt(new ZRN_PartnerFateInfo());
        if (!fate->readMsgBuffer(body))
            return;
        m_vFates.pushBack(fate.get());
    }
}

void ZRN_PartnerDataCenter::getPartnerArray(std::vector<ZRN_PartnerData*>& out, const Filter& filter) const
{
    for (ZRN_PartnerData* partner : m_vPartners)
        if (filter(partner))
            out.push_back(partner);
}

ZRN_PartnerData* ZRN_PartnerDataCenter::getPartnerDataByUid(uint64_t uid) const
{
    // The pointer returned is the store's own. A caller keeping it across later messages needs its
    // own reference, because a removal or replacement releases the store's.
    for (ZRN_PartnerData* partner : m_vPartners)
        if (partner->getUid() == uid)
            return partner;
    return nullptr;
}

int ZRN_PartnerDataCenter::getPartnerNumByTypeId(uint16_t typeId) const
{
    return static_cast<int>(std::count_if(m_vPartners.begin(), m_vPartners.end(),
                                          [typeId](const ZRN_PartnerData* p) { return p->getTypeId() == typeId; }));
}

int ZRN_PartnerDataCenter::getPartnerCountByTypeID(uint16_t typeId, bool inTeam) const
{
    return static_cast<int>(std::count_if(m_vPartners.begin(), m_vPartners.end(), [=](const ZRN_PartnerData* p) {
        return p->getTypeId() == typeId && p->getIsInTeam() == inTeam;
    }));
}

void ZRN_PartnerDataCenter::getArrayByStar(engine::RefVector<ZRN_PartnerData>& out, uint8_t star, uint64_t exceptUid,
                                           bool skipTeam) const
{
    for (ZRN_PartnerData* partner : m_vPartners)
    {
        const ZRN_PartnerTemplate* tmpl = partner->getPartnerTemplate();
        // A partner whose template is not found has no star to compare and is left out.
        if (tmpl && tmpl->getStar() == star && partner->getUid() != exceptUid && !(skipTeam && partner->getIsInTeam()))
            out.pushBack(partner);
    }
}

bool ZRN_PartnerDataCenter::queryMoreThanContainer(const std::vector<uint16_t>& types) const
{
    // With types {5} and partners of types 5 and 7 this is true because of the 7. An empty store
    // gives false, and an empty type list gives true as soon as one partner exists.
    return std::any_of(m_vPartners.begin(), m_vPartners.end(), [&types](const ZRN_PartnerData* p) {
        return std::find(types.begin(), types.end(), p->getTypeId()) == types.end();
    });
}

ZRN_PartnerFateInfo* ZRN_PartnerDataCenter::getPartnerFateInfoByUid(uint64_t uid) const
{
    for (ZRN_PartnerFateInfo* fate : m_vFates)
        if (fate->getUid() == uid)
            return fate;
    return nullptr;
}

void ZRN_PartnerDataCenter::removePartnerByUID(uint64_t uid)
{
    for (size_t i = 0; i < m_vPartners.size(); ++i)
        if (m_vPartners.at(i)->getUid() == uid)
        {
            m_vPartners.erase(i);
            // Leaving at once matters, as erasing has shifted the later entries and the index no
            // longer fits them.
            return;
        }
}

void ZRN_PartnerDataCenter::updateFate(uint64_t uid, uint32_t value)
{
    // An existing record is changed in place, so pointers to it stay valid; an unknown uid gets a
    // new record at the end.
    if (ZRN_PartnerFateInfo* fate = getPartnerFateInfoByUid(uid))
    {
        fate->setFateValue(value);
        return;
    }
    auto fate = engine::RefPtr<ZRN_PartnerFateInfo>::adopt(new ZRN_PartnerFateInfo(uid, value));
    m_vFates.pushBack(fate.get());
}

int ZRN_PartnerDataCenter::calPartnerAttack(int base, uint16_t level, uint16_t rank)
{
    // Base 100 at level 11 and rank 10 gives 100 x 2 x 2 = 400; at level 1 and rank 0 the base
    // comes back unchanged.
    return static_cast<int>(base * (1.0 + 0.1 * (static_cast<int>(level) - 1)) * std::pow(2.0, 0.1 * rank));
}

int ZRN_PartnerDataCenter::calPartnerHP(int base, uint16_t level, uint16_t rank)
{
    return calPartnerAttack(base, level, rank);
}

ZRN_PartnerData* ZRN_PartnerDataCenter::createInstance(ZRN_PartnerTemplate* partner, uint16_t rank, uint16_t level)
{
    if (!partner)
        return nullptr;
    auto* record = new ZRN_PartnerData();
    record->setTypeId(partner->getTypeID());
    record->setRank(rank);
    record->setLevel(level);
    // These are the template's basic values, not grown to the given level and rank. A later
    // fixData keeps them unless the max hp is 0.
    record->setServerValues(static_cast<uint32_t>(partner->getBasicAttributeByType(1)),
                            static_cast<uint32_t>(partner->getBasicAttributeByType(2)));
    record->setFightPower(static_cast<uint32_t>(partner->getBasicAttributeByType(1)));
    record->autorelease();
    return record;
}
