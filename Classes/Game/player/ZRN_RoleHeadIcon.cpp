/*
 * Chooses a picture from the head number and puts it on the given sprite; drawSelf feeds draw with
 * the values of the player record.
 */
#include "player/ZRN_RoleHeadIcon.h"

#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "sprites/Sprite.h"

namespace
{
constexpr const char* kDefaultHead = "role_head_default.png";
}

namespace ZRN_RoleHeadIcon
{
bool draw(engine::Sprite* sprite, bool, uint32_t head)
{
    if (sprite == nullptr)
        return false;
    // Tested before the lookup, so 0 never reaches the partner templates.
    if (head == 0)
    {
        NSGameHelper::setSpriteFrameWithFrameCache(sprite, kDefaultHead);
        return true;
    }
    const ZRN_PartnerTemplate* partner =
        ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(static_cast<uint16_t>(head));
    // An unknown head leaves the sprite's present picture as it was, and the caller learns of it
    // from the result.
    if (partner == nullptr)
        return false;
    NSGameHelper::setSpriteFrameWithPvrFile(sprite, partner->getPartnerFace(1).c_str());
    return true;
}

bool drawSelf(engine::Sprite* sprite)
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    return draw(sprite, role->getIsMale() != 0, role->getHead());
}
} // namespace ZRN_RoleHeadIcon
