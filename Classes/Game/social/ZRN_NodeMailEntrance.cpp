/*
 * Registers for two mail replies and answers both alike, by marking the window dirty without
 * reading the body; onResetWnd then sets the flag node from the mail function's getReadCount().
 */
#include "social/ZRN_NodeMailEntrance.h"

#include "social/ZRN_FunctionMail.h"

ZRN_NodeMailEntrance::ZRN_NodeMailEntrance()
{
    msgRegister(ZRN_FunctionMail::kUnreadNumReply);
    msgRegister(ZRN_FunctionMail::kMailInfoReply);
}

ZRN_NodeMailEntrance* ZRN_NodeMailEntrance::create(ZRN_FunctionMail* function)
{
    auto* entrance = new ZRN_NodeMailEntrance();
    entrance->setFunctionInterface(function);
    return initialised(entrance);
}

void ZRN_NodeMailEntrance::onResetWnd()
{
    ZRN_FunctionEntrance::onResetWnd();
    // A target that is null or of another type gives null here, and that hides the flag.
    auto* mail = dynamic_cast<ZRN_FunctionMail*>(m_pTargetFunction);
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(mail && mail->getReadCount() != 0);
}

void ZRN_NodeMailEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}
