/*
 * Binds a home entrance to a welfare function and shows its flag from the welfare singleton's
 * activated() state, which is read again whenever the registered reply arrives.
 */
#include "activities/ZRN_ActivityNodeEntrance.h"

#include "activities/ZRN_FunctionActivity.h"

ZRN_ActivityNodeEntrance::ZRN_ActivityNodeEntrance()
{
    msgRegister(ZRN_FunctionActivity::kDrawReply);
}

ZRN_ActivityNodeEntrance* ZRN_ActivityNodeEntrance::create(ZRN_FunctionActivity* function)
{
    auto* entrance = new ZRN_ActivityNodeEntrance();
    // A refused function ends the half-made entrance here, so the caller gets null and has nothing
    // to free.
    if (!entrance->setFunctionInterface(function))
    {
        delete entrance;
        return nullptr;
    }
    return initialised(entrance);
}

void ZRN_ActivityNodeEntrance::onResetWnd()
{
    ZRN_FunctionEntrance::onResetWnd();
    ZRN_FunctionActivity* welfare = ZRN_FunctionActivity::getInstance();
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(welfare && welfare->activated());
}

void ZRN_ActivityNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}
