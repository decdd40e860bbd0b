/*
 * Holds two flags that one server push sets together and that can differ afterwards, since the
 * red-dot flag has its own setter and activated() reads only the recharge flag.
 */
#include "activities/ZRN_FunctionDoubleRecharge.h"

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_FunctionDoubleRecharge::ZRN_FunctionDoubleRecharge()
{
    msgRegister(kStatePush);
}

ZRN_FunctionDoubleRecharge::~ZRN_FunctionDoubleRecharge() = default;

ZRN_Window* ZRN_FunctionDoubleRecharge::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionDoubleRecharge::createEntrance()
{
    return nullptr;
}

void ZRN_FunctionDoubleRecharge::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    uint8_t flag = 0;
    // A push whose flag cannot be read leaves both values unchanged.
    if (number != kStatePush || !body || !body->readU8(flag))
        return;
    m_bIsResetRecharge = flag != 0;
    m_bIsActived = flag != 0;
}

bool ZRN_FunctionDoubleRecharge::activated()
{
    return m_bIsResetRecharge;
}
