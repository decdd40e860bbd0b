/*
 * Turns a debris compose reply into feedback for the player, reading the fields in wire order: the
 * result first, the debris id only after a success.
 */
#include "items/ZRN_DebrisComposeReply.h"

#include "base/RefArray.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"

bool ZRN_DebrisComposeReply::show(ZRN_MsgBuffer& body, ZRN_Window* window, uint8_t rewardKind)
{
    // Starting from 0 makes a read that stores nothing count as a refusal.
    uint8_t result = 0;
    body.readU8(result);
    if (result != 1)
    {
        ZRN_ResWindow::showMessage("材料不足");
        return false;
    }
    uint16_t debrisId = 0;
    body.readU16(debrisId);
    const ZRN_ItemTemplate* debris =
        ZRN_ItemTemplateData::hasInstance() ? ZRN_ItemTemplateData::getInstance()->getItemTemplate(debrisId) : nullptr;
    // Without a window or a known template only the pop-up is skipped; the compose still counts as
    // successful.
    if (debris && window)
    {
        engine::RefArray* rewards = engine::RefArray::create();
        rewards->addObject(ZRN_RewardData::create(rewardKind, debris->getComposeID(), 1));
        if (ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::create(rewards))
            window->pushWindow(popup);
    }
    return true;
}
