/*
 * Answers yes-or-no questions about the formation by scanning it afresh on each call and stopping
 * at the first match. Nothing is cached, so an answer holds until the formation, the worn items or
 * the partner store change.
 */
#include "partners/NSPartnerTeam.h"

#include "items/ZRN_ItemData.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_TeamPartner.h"

namespace NSPartnerTeam
{
bool checkInTeamByType(uint16_t typeId)
{
    const ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
    if (!formation)
        return false;
    // Positions count from 1, so the last one is included.
    for (uint8_t position = 1; position <= ZRN_FunctionFormation::kPositions; ++position)
    {
        // A slot holds just a partner uid; the partner comes from the store. An empty slot or an
        // unknown uid is passed over.
        const ZRN_TeamPartner* slot = formation->getTeamMemberByPos(position);
        const ZRN_PartnerData* partner =
            slot ? ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(slot->getPartnerUid()) : nullptr;
        if (partner && partner->getTypeId() == typeId)
            return true;
    }
    return false;
}

bool hasEquip(const ZRN_TeamPartner* slot, uint16_t itemTypeId)
{
    if (!slot)
        return false;
    // Equipment positions count from 1 too; an empty one yields null and is skipped.
    for (uint8_t equipPos = 1; equipPos <= ZRN_TeamPartner::kEquipPositions; ++equipPos)
        if (const ZRN_ItemData* item = slot->getEquipDataByPos(equipPos); item && item->getTypeID() == itemTypeId)
            return true;
    return false;
}

bool haveFriendOutOfTeam()
{
    for (const ZRN_PartnerData* partner : ZRN_PartnerDataCenter::getInstance()->getPartnerArray())
        if (!partner->getIsInTeam())
            return true;
    return false;
}
} // namespace NSPartnerTeam
