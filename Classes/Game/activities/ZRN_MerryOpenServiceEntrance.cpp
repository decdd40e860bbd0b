/*
 * Keeps the carnival icon in step with the controller. Each registered message only marks the
 * window dirty, and the redraw in onResetWnd reads the running state and the red dot afresh from
 * the controller.
 */
#include "activities/ZRN_MerryOpenServiceEntrance.h"

#include "activities/ZRN_FunctionMerryOpenService.h"
#include "framework/functions/ZRN_FunctionManager.h"

ZRN_MerryOpenServiceEntrance::ZRN_MerryOpenServiceEntrance()
{
    using F = ZRN_FunctionMerryOpenService;
    for (int number : {F::kRevelryInfoReply, F::kShopBuyReply, F::kTaskChangePush, F::kTaskSubmitReply,
                       F::kRevelryDrawReply})
        msgRegister(number);
}

ZRN_MerryOpenServiceEntrance* ZRN_MerryOpenServiceEntrance::create(ZRN_FunctionMerryOpenService* function)
{
    auto* entrance = new ZRN_MerryOpenServiceEntrance();
    entrance->setFunctionInterface(function);
    return initialised(entrance);
}

void ZRN_MerryOpenServiceEntrance::onResetWnd()
{
    ZRN_FunctionEntrance::onResetWnd();
    ZRN_FunctionMerryOpenService* carnival = ZRN_FunctionMerryOpenService::getInstance();
    const bool running = carnival && carnival->actived();
    setVisible(running);
    // running is true only when carnival is not null, so the short circuit keeps getFlag from
    // being called through a null controller.
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(running && carnival->getFlag(0, 0));
}

void ZRN_MerryOpenServiceEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}
