/*
 * Runs two bottom bar buttons whose red dot follows the inventory. Both share one reset path:
 * onResetWnd asks the virtual needsAttention, and servedFunction tells which controller is
 * accepted, so the equipment button overrides just those answers and its reaction to messages.
 */
#include "items/ZRN_NodeStoreHouseEntrance.h"

#include "base/RefArray.h"
#include "framework/functions/ZRN_Function.h"
#include "items/ZRN_ItemDataCenter.h"
#include "scene/Node.h"

namespace
{
constexpr int kBoxType = 24;

// Binds the entrance (a controller of another function is not kept) and initialises it.
template <class Entrance>
Entrance* bound(Entrance* entrance, ZRN_Function* function)
{
    if (entrance)
        entrance->setFunctionInterface(function);
    return ZRN_ResWindow::initialised(entrance);
}
} // namespace

ZRN_NodeStoreHouseEntrance::ZRN_NodeStoreHouseEntrance()
{
    // The equipment entrance inherits this constructor and so listens to the same three messages.
    for (int number : {10613, 10619, 10614})
        msgRegister(number);
}

ZRN_NodeStoreHouseEntrance* ZRN_NodeStoreHouseEntrance::create(ZRN_Function* function)
{
    return bound(new (std::nothrow) ZRN_NodeStoreHouseEntrance(), function);
}

bool ZRN_NodeStoreHouseEntrance::setFunctionInterface(ZRN_Function* function)
{
    if (function && function->getFunctionType() != servedFunction())
        return false;
    // Null is still handed to the base class, but the answer is false, since no controller is
    // bound then.
    return ZRN_FunctionEntrance::setFunctionInterface(function) && function;
}

void ZRN_NodeStoreHouseEntrance::onFinishedInitialize()
{
    ZRN_FunctionEntrance::onFinishedInitialize();
    useBarButtonLook();
}

bool ZRN_NodeStoreHouseEntrance::needsAttention() const
{
    // Without a data centre there is no inventory to ask, so the dot stays off.
    if (!ZRN_ItemDataCenter::hasInstance())
        return false;
    const engine::RefArray* boxes = ZRN_ItemDataCenter::getInstance()->queryItemsByType(kBoxType);
    return boxes && boxes->count() > 0;
}

void ZRN_NodeStoreHouseEntrance::onResetWnd()
{
    ZRN_FunctionEntrance::onResetWnd();
    // Set after the base reset, so needsAttention has the last word on the dot.
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(needsAttention());
}

void ZRN_NodeStoreHouseEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    onResetWnd();
}

ZRN_NodeEquipEntrance* ZRN_NodeEquipEntrance::create(ZRN_Function* function)
{
    return bound(new (std::nothrow) ZRN_NodeEquipEntrance(), function);
}

bool ZRN_NodeEquipEntrance::needsAttention() const
{
    return ZRN_ItemDataCenter::hasInstance() && ZRN_ItemDataCenter::getInstance()->hasComposeEquip();
}

void ZRN_NodeEquipEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}
