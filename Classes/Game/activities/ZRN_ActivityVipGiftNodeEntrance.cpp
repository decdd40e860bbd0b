/*
 * Listens for shop purchase replies, since a purchase can change which packs are still buyable,
 * and redraws without looking at the result.
 */
#include "activities/ZRN_ActivityVipGiftNodeEntrance.h"

#include "shops/ZRN_FunctionShop.h"

ZRN_ActivityVipGiftNodeEntrance::ZRN_ActivityVipGiftNodeEntrance()
{
    msgRegister(ZRN_FunctionShop::kBuyReply);
}

ZRN_ActivityVipGiftNodeEntrance* ZRN_ActivityVipGiftNodeEntrance::create()
{
    return initialised(new ZRN_ActivityVipGiftNodeEntrance());
}

void ZRN_ActivityVipGiftNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}
