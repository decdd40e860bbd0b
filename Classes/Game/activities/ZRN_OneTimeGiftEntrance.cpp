/*
 * Limits which functions the icon may bind to, then reads the bound gift's status afresh at each
 * onResetWnd.
 */
#include "activities/ZRN_OneTimeGiftEntrance.h"

#include "activities/ZRN_OneTimeGift.h"

bool ZRN_OneTimeGiftEntrance::setFunctionInterface(ZRN_Function* function)
{
    auto* bound = dynamic_cast<ZRN_OneTimeGift*>(function);
    // Status 0 passes, so the icon can bind before the gift's state is known; onResetWnd then
    // keeps it hidden.
    if (!bound || !bound->getIsOpened() || bound->getStatus() >= ZRN_OneTimeGift::kClaimed)
        return false;
    return ZRN_FunctionEntrance::setFunctionInterface(function);
}

ZRN_OneTimeGift* ZRN_OneTimeGiftEntrance::gift() const
{
    return dynamic_cast<ZRN_OneTimeGift*>(m_pTargetFunction);
}

void ZRN_OneTimeGiftEntrance::onResetWnd()
{
    ZRN_FunctionEntrance::onResetWnd();
    ZRN_OneTimeGift* bound = gift();
    if (!bound || !bound->getIsOpened())
        return;
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(bound->getStatus() == ZRN_OneTimeGift::kClaimable);
    setVisible(bound->actived());
}
