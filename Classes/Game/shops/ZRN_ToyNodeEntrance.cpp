/*
 * Turns the recruit controller's state into the building's active mark. A registered message leads
 * to dirtyWindow, and refresh reads the controller anew, so no draw state is stored here.
 */
#include "shops/ZRN_ToyNodeEntrance.h"

#include "framework/functions/ZRN_FunctionManager.h"
#include "shops/ZRN_FunctionToy.h"

ZRN_ToyNodeEntrance::ZRN_ToyNodeEntrance()
    : m_pToy(nullptr)
{
    msgRegister(ZRN_FunctionToy::kFreeTimeReply);
    msgRegister(ZRN_FunctionToy::kDrawReply);
}

ZRN_ToyNodeEntrance::~ZRN_ToyNodeEntrance() = default;

ZRN_ToyNodeEntrance* ZRN_ToyNodeEntrance::create(ZRN_Function* function)
{
    return createFor<ZRN_ToyNodeEntrance>(function);
}

bool ZRN_ToyNodeEntrance::setFunctionInterface(ZRN_Function* function)
{
    auto* toy = dynamic_cast<ZRN_FunctionToy*>(function);
    // Another kind of controller is refused before the base class sees it, so an earlier binding
    // stays as it was.
    if (!toy)
        return false;
    ZRN_FunctionBuildingEntrance::setFunctionInterface(function);
    // Set before onResetWnd, because refresh works from this pointer.
    m_pToy = toy;
    onResetWnd();
    return true;
}

void ZRN_ToyNodeEntrance::onResetWnd()
{
    refresh();
}

void ZRN_ToyNodeEntrance::refresh()
{
    // The kept controller only while it is the live one: the building may outlive it at logout.
    const ZRN_FunctionToy* toy =
        m_pToy && ZRN_FunctionManager::isAlive() &&
                ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionToy::kFunctionType) == m_pToy
            ? m_pToy
            : nullptr;
    setIsActive(toy && (toy->hasFreetime() || toy->getCostItem() > 0 || toy->getItemFreeCurTime() > 0));
    ZRN_FunctionBuildingEntrance::refresh();
}

void ZRN_ToyNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    // Number and body are ignored: either reply only means that the state refresh reads may have
    // changed.
    dirtyWindow();
}
