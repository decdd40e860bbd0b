#include "partners/ZRN_TeamPartner.h"

#include <algorithm>

#include "items/ZRN_ItemData.h"
#include "partners/ZRN_FunctionFormation.h"

ZRN_TeamPartner::ZRN_TeamPartner(uint8_t position, uint64_t partnerUid)
    : m_nPosition(position)
    , m_nPartnerUid(partnerUid)
    , m_pWornItems(engine::RefArray::create())
{
}

ZRN_TeamPartner::~ZRN_TeamPartner() = default;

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

bool ZRN_TeamPartner::equipUpItem(uint8_t equipPos, ZRN_ItemData* item)
{
    if (equipPos > kEquipPositions || !item)
        return false;
    const engine::RefPtr<ZRN_ItemData> keep = item;
    if (getEquipDataByPos(equipPos))
        equipDownItem(equipPos);
    if (item->getTargetPartnerID() != 0)
    {
        ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
        if (ZRN_TeamPartner* wearer = formation ? formation->getTeamMemberByPartnerUid(item->getTargetPartnerID()) : nullptr)
            wearer->equipDownItem(equipPos);
    }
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
    ZRN_ItemData* item = getEquipDataByPos(equipPos);
    if (!item)
        return true;
    const engine::RefPtr<ZRN_ItemData> keep = item;
    item->setEquipPos(0);
    item->setTargetPartnerID(0);
    m_pWornItems->removeObject(item);
    auto uid = std::find(m_vWornUids.begin(), m_vWornUids.end(), item->getUid());
    if (uid != m_vWornUids.end())
        m_vWornUids.erase(uid);
    return true;
}
