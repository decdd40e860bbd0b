/*
 * Builds the money drawing's icon and makes sure it is only ever tied to that function's
 * controller.
 */
#include "shops/ZRN_ChangeCoinNodeEntrance.h"

#include "shops/ZRN_FunctionChangeCoin.h"

#include <new>

ZRN_ChangeCoinNodeEntrance::~ZRN_ChangeCoinNodeEntrance() = default;

ZRN_ChangeCoinNodeEntrance* ZRN_ChangeCoinNodeEntrance::create(ZRN_Function* function)
{
    auto* entry = new (std::nothrow) ZRN_ChangeCoinNodeEntrance();
    // The controller is checked before initialising, so a refused entry is deleted here and never
    // reaches the scene.
    if (entry && !entry->setFunctionInterface(function))
    {
        delete entry;
        return nullptr;
    }
    return initialised(entry);
}

bool ZRN_ChangeCoinNodeEntrance::setFunctionInterface(ZRN_Function* function)
{
    // A null function fails the cast too.
    if (!dynamic_cast<ZRN_FunctionChangeCoin*>(function))
        return false;
    return ZRN_NodeHoverEntry::setFunctionInterface(function);
}

void ZRN_ChangeCoinNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*) {}
