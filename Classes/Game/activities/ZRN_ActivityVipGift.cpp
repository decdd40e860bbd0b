/*
 * Puts the VIP gift window into the activity centre. The banner is made without the controller,
 * the pane is built around it and is null when it is not found, and the red dot asks the packs
 * directly.
 */
#include "activities/ZRN_ActivityVipGift.h"

#include "activities/ZRN_ActivityVipGiftNodeEntrance.h"
#include "activities/ZRN_FunctionVipGift.h"
#include "activities/ZRN_VipGiftMain.h"
#include "activities/ZRN_VipGiftPacks.h"

std::shared_ptr<ZRN_ActivityVipGift> ZRN_ActivityVipGift::create()
{
    return createActivity<ZRN_ActivityVipGift>();
}

engine::Node* ZRN_ActivityVipGift::createEntrance()
{
    ZRN_ActivityVipGiftNodeEntrance* banner = ZRN_ActivityVipGiftNodeEntrance::create();
    if (banner)
        reset(banner);
    return banner;
}

engine::Node* ZRN_ActivityVipGift::createActivityWnd()
{
    ZRN_FunctionVipGift* gift = functionOf<ZRN_FunctionVipGift>(ZRN_FunctionVipGift::kFunctionType);
    return gift ? ZRN_VipGiftMain::create(gift) : nullptr;
}

bool ZRN_ActivityVipGift::actived()
{
    return ZRN_VipGiftPacks::anyBuyable();
}
