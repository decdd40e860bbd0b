/*
 * Binds the function to a new entrance before initialisation, switches on the bar-button look once
 * the base class has finished, and ignores every message delivered to it.
 */
#include "shops/ZRN_ShopNodeEntrance.h"

#include <new>

ZRN_ShopNodeEntrance* ZRN_ShopNodeEntrance::create(ZRN_Function* function)
{
    auto* entrance = new (std::nothrow) ZRN_ShopNodeEntrance();
    if (entrance)
        entrance->setFunctionInterface(function);
    return initialised(entrance);
}

void ZRN_ShopNodeEntrance::onFinishedInitialize()
{
    ZRN_FunctionEntrance::onFinishedInitialize();
    useBarButtonLook();
}

void ZRN_ShopNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*) {}
