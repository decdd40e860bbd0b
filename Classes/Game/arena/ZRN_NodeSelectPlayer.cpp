/*
 * Makes the toggle show a player's head by setting the role icon on the inherited m_pSpriteHead.
 */
#include "arena/ZRN_NodeSelectPlayer.h"

#include "framework/windows/NSGameHelper.h"

ZRN_NodeSelectPlayer* ZRN_NodeSelectPlayer::create()
{
    return initialised(new ZRN_NodeSelectPlayer());
}

void ZRN_NodeSelectPlayer::setHeadID(bool isMale, int head, int title)
{
    // The title is cut to 8 bits, so 256 would arrive as 0.
    NSGameHelper::setRoleIcon(m_pSpriteHead.get(), isMale, static_cast<uint32_t>(head), static_cast<uint8_t>(title));
}
