#include "account/ZRN_FunctionRechargeShop.h"

#include <algorithm>

#include "account/ZRN_MonthCardInfo.h"
#include "account/ZRN_RechargeNodeEntrance.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"

ZRN_FunctionRechargeShop::ZRN_FunctionRechargeShop() : m_pMonthCardInfo(ZRN_MonthCardInfo::create())
{
    msgRegister(kMonthCardReply);
}

ZRN_FunctionRechargeShop::~ZRN_FunctionRechargeShop() = default;

ZRN_Window* ZRN_FunctionRechargeShop::createMainWindow(void*)
{
    // The function manager refuses to enter the recharge function; it has no window.
    return nullptr;
}

engine::Node* ZRN_FunctionRechargeShop::createEntrance()
{
    return ZRN_RechargeNodeEntrance::create(this);
}

void ZRN_FunctionRechargeShop::onLoading()
{
    ZRN_OutgoingRequest(kMonthCardRequest, kMonthCardReply).send(false);
}

void ZRN_FunctionRechargeShop::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number == kMonthCardReply)
        m_pMonthCardInfo->readMsgBuffer(*body);
}

void ZRN_FunctionRechargeShop::send_draw_monthcard(int8_t card)
{
    ZRN_OutgoingRequest request(kDrawRequest, kDrawReply);
    request.buffer().writeU8(static_cast<uint8_t>(card));
    request.send(false);
}

float ZRN_FunctionRechargeShop::vipProgress(uint32_t gold, uint32_t currentThreshold, uint32_t nextThreshold)
{
    if (nextThreshold <= currentThreshold)
        return 100.f;
    if (gold <= currentThreshold)
        return 0.f;
    const double progress = static_cast<double>(gold - currentThreshold) * 100.0 /
                            static_cast<double>(nextThreshold - currentThreshold);
    return static_cast<float>(std::min(100.0, progress));
}
