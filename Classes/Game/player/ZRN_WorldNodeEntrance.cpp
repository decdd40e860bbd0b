/*
 * Registers for a set of pushes and answers each by marking the button dirty. The flag is not
 * changed by the message itself: onResetWnd works it out from the hall function.
 */
#include "player/ZRN_WorldNodeEntrance.h"

#include "framework/functions/ZRN_Function.h"
#include "framework/functions/ZRN_FunctionManager.h"

ZRN_WorldNodeEntrance::ZRN_WorldNodeEntrance()
{
    for (int number : {10805, 11531, 10220, 14110, 14102, 14104, 14106, 14108, 12402, 10107, 11502})
        msgRegister(number);
}

ZRN_WorldNodeEntrance* ZRN_WorldNodeEntrance::create(ZRN_Function* function)
{
    // The function is set before initialisation, so the initialising hooks can already use it.
    auto* entrance = new (std::nothrow) ZRN_WorldNodeEntrance();
    if (entrance)
        entrance->setFunctionInterface(function);
    return initialised(entrance);
}

void ZRN_WorldNodeEntrance::onFinishedInitialize()
{
    ZRN_FunctionEntrance::onFinishedInitialize();
    useBarButtonLook();
}

void ZRN_WorldNodeEntrance::onResetWnd()
{
    ZRN_FunctionEntrance::onResetWnd();
    if (!m_pNodeFlag1)
        return;
    // Queried at every reset; without a hall function the flag is hidden.
    ZRN_Function* hall = ZRN_FunctionManager::getInstance()->queryFunctionByType(kChallengeHallType);
    m_pNodeFlag1->setVisible(hall && hall->activated());
}

void ZRN_WorldNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}
