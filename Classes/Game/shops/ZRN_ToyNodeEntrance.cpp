#include "shops/ZRN_ToyNodeEntrance.h"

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
    auto* entrance = new (std::nothrow) ZRN_ToyNodeEntrance();
    if (!entrance)
        return nullptr;
    if (!entrance->setFunctionInterface(function) || !entrance->init())
    {
        delete entrance;
        return nullptr;
    }
    entrance->autorelease();
    return entrance;
}

bool ZRN_ToyNodeEntrance::setFunctionInterface(ZRN_Function* function)
{
    auto* toy = dynamic_cast<ZRN_FunctionToy*>(function);
    if (!toy)
        return false;
    ZRN_FunctionBuildingEntrance::setFunctionInterface(function);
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
    setIsActive(m_pToy && (m_pToy->hasFreetime() || m_pToy->getCostItem() > 0 || m_pToy->getItemFreeCurTime() > 0));
    ZRN_FunctionBuildingEntrance::refresh();
}

void ZRN_ToyNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}
