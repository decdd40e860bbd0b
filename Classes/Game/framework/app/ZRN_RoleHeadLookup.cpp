/*
 * Supplies head pictures and the player's own head data from the partner templates, the synopsis
 * table and the player record; the two methods that return bool write their outputs only when they
 * return true.
 */
#include "framework/app/ZRN_RoleHeadLookup.h"

#include "framework/tables/ZRN_Singleton.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_SynopsisConfig.h"

bool ZRN_RoleHeadLookup::getPartnerFace(uint32_t head, std::string& picture) const
{
    // Template ids have 16 bits, so a larger head is refused before the cast: 65537 would
    // otherwise wrap to 1 and give another partner's face.
    if (head > UINT16_MAX)
        return false;
    const ZRN_PartnerTemplate* partner =
        ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(static_cast<uint16_t>(head));
    if (!partner)
        return false;
    picture = partner->getPartnerFace(1);
    return true;
}

std::string ZRN_RoleHeadLookup::getDefaultHead(bool male) const
{
    const ZRN_SynopsisConfig* table = ZRN_Singleton<ZRN_SynopsisConfig>::getInstance();
    return male ? table->getMaleHead() : table->getFamaleHead();
}

bool ZRN_RoleHeadLookup::getSelfHead(bool& male, uint32_t& head, uint8_t& title) const
{
    // Asked before getInstance, so a missing player record gives false and leaves the three
    // outputs untouched.
    if (!ZRN_RoleData::hasInstance())
        return false;
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    male = role->getIsMale() != 0;
    head = role->getHead();
    title = role->getTitle();
    return true;
}

const ZRN_RoleHeadLookup* ZRN_RoleHeadLookup::instance()
{
    static const ZRN_RoleHeadLookup lookup;
    return &lookup;
}
