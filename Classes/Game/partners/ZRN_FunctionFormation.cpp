#include "partners/ZRN_FunctionFormation.h"

#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "partners/ZRN_TeamPartner.h"

ZRN_FunctionFormation* ZRN_FunctionFormation::s_pInstance = nullptr;

ZRN_FunctionFormation::ZRN_FunctionFormation()
{
    s_pInstance = this;
}

ZRN_FunctionFormation::~ZRN_FunctionFormation()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

ZRN_Window* ZRN_FunctionFormation::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionFormation::createEntrance()
{
    return nullptr;
}

void ZRN_FunctionFormation::setTeamMember(uint8_t position, ZRN_TeamPartner* slot)
{
    if (position >= 1 && position <= kPositions)
        m_pSlots[position] = slot;
}

ZRN_TeamPartner* ZRN_FunctionFormation::getTeamMemberByPos(uint8_t position) const
{
    return position >= 1 && position <= kPositions ? m_pSlots[position].get() : nullptr;
}

ZRN_TeamPartner* ZRN_FunctionFormation::getTeamMemberByPartnerUid(uint64_t uid) const
{
    for (uint8_t position = 1; position <= kPositions; ++position)
        if (m_pSlots[position] && m_pSlots[position]->getPartnerUid() == uid)
            return m_pSlots[position].get();
    return nullptr;
}

uint8_t ZRN_FunctionFormation::getPartnerPosByPartnerUid(uint64_t uid) const
{
    const ZRN_TeamPartner* slot = getTeamMemberByPartnerUid(uid);
    return slot ? slot->getPosition() : 1;
}

bool ZRN_FunctionFormation::equipUpByItemUid(uint8_t position, uint64_t itemUid)
{
    ZRN_TeamPartner* slot = getTeamMemberByPos(position);
    ZRN_ItemData* item = ZRN_ItemDataCenter::getInstance()->queryItemByUid(itemUid);
    return slot && item && slot->equipUpItem(item->getEquipPos(), item);
}

bool ZRN_FunctionFormation::equipDownByItemUid(uint8_t position, uint64_t itemUid)
{
    ZRN_TeamPartner* slot = getTeamMemberByPos(position);
    ZRN_ItemData* item = ZRN_ItemDataCenter::getInstance()->queryItemByUid(itemUid);
    return slot && item && slot->equipDownItem(item->getEquipPos());
}
