/*
 * Stores the controller pointer without taking ownership and accepts any controller, even null, so
 * users of getTargetFunction() must expect null until one is bound.
 */
#include "framework/functions/ZRN_FunctionWindow.h"

ZRN_FunctionWindow::ZRN_FunctionWindow() : m_pTargetFunction(nullptr) {}

ZRN_FunctionWindow::~ZRN_FunctionWindow() = default;

void ZRN_FunctionWindow::onMsgDeliver(int, ZRN_MsgBuffer*) {}

bool ZRN_FunctionWindow::setFunctionInterface(ZRN_Function* function)
{
    m_pTargetFunction = function;
    return true;
}

ZRN_Function* ZRN_FunctionWindow::getTargetFunction() const
{
    return m_pTargetFunction;
}
