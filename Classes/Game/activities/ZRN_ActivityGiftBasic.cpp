/*
 * Opens or withholds a banner according to one group of the gift list, chosen by the type given at
 * construction. The group is looked up again on each call and not stored, so the next isOpen() or
 * createEntrance() sees the controller's current list.
 */
#include "activities/ZRN_ActivityGiftBasic.h"

#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "activities/ZRN_DailyRewrdInfo.h"
#include "activities/ZRN_FunctionGift.h"

ZRN_ActivityGiftBasic::ZRN_ActivityGiftBasic(int id, uint8_t giftType) : ZRN_ActivityBasic(id), m_nGiftType(giftType)
{
    msgRegister(ZRN_FunctionGift::kListReply);
}

ZRN_ActivityGiftBasic::~ZRN_ActivityGiftBasic() = default;

ZRN_FunctionGift* ZRN_ActivityGiftBasic::controller()
{
    return functionOf<ZRN_FunctionGift>(ZRN_FunctionGift::kFunctionType);
}

const ZRN_DailyRewrdInfo* ZRN_ActivityGiftBasic::group() const
{
    const ZRN_FunctionGift* gift = controller();
    return gift ? gift->getInfoByType(m_nGiftType) : nullptr;
}

engine::Node* ZRN_ActivityGiftBasic::createEntrance()
{
    if (!isOpen())
        return nullptr;
    // A null banner skips reset() and is returned as it is.
    ZRN_ActivityNodeEntranceNew* banner = createBanner();
    if (banner)
        reset(banner);
    return banner;
}

bool ZRN_ActivityGiftBasic::isOpen()
{
    const ZRN_DailyRewrdInfo* held = group();
    return held && held->getIsOpen();
}
