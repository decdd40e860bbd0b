/*
 * Runs the recharge function: it opens the recharge window, requests and stores the month cards,
 * and works out the VIP line and bar. Loading sends the month-card request, and the reply comes
 * back later through onMsgDeliver into the record made in the constructor. The VIP calculations
 * are static and use only their arguments and the configured level thresholds.
 */
#include "account/ZRN_FunctionRechargeShop.h"

#include <algorithm>

#include "account/ZRN_MonthCardInfo.h"
#include "account/ZRN_PayLayerMain.h"
#include "account/ZRN_PayLayerVipDescription.h"
#include "account/ZRN_RechargeNodeEntrance.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/windows/ZRN_Window.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_RechargeSystem.h"

ZRN_FunctionRechargeShop::ZRN_FunctionRechargeShop() : m_pMonthCardInfo(ZRN_MonthCardInfo::create())
{
    // Only the month-card reply is registered here; the reply to a draw is not, so a draw does not
    // refresh the record by itself.
    msgRegister(kMonthCardReply);
}

ZRN_FunctionRechargeShop::~ZRN_FunctionRechargeShop() = default;

ZRN_Window* ZRN_FunctionRechargeShop::createMainWindow(void*)
{
    return ZRN_PayLayerMain::create(this);
}

bool ZRN_FunctionRechargeShop::enter(engine::Ref*, void* data, ZRN_ResultDetail*, bool)
{
    ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance();
    if (!scene || !scene->getPayNode())
        return false;
    ZRN_Window* layer = scene->getPayNode();
    // The tag set below marks the open window, so a second call finds it and reports success
    // without adding another.
    if (layer->getChildByTag(kFunctionType))
        return true;
    ZRN_Window* window = createMainWindow(data);
    if (!window)
        return false;
    window->setTag(kFunctionType);
    layer->addChild(window);
    return true;
}

// Returns null when the window cannot be created, so the caller has to check before adding it.
ZRN_PayLayerVipDescription* ZRN_FunctionRechargeShop::createVipDescriptionWnd()
{
    ZRN_PayLayerVipDescription* window = ZRN_PayLayerVipDescription::create();
    if (window)
        window->direct(ZRN_RoleData::getInstance()->getVipLevel());
    return window;
}

engine::Node* ZRN_FunctionRechargeShop::createEntrance()
{
    return ZRN_RechargeNodeEntrance::create(this);
}

void ZRN_FunctionRechargeShop::onLoading()
{
    send_monthcard_info();
}

void ZRN_FunctionRechargeShop::send_monthcard_info()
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
    // The cast keeps the byte as it is, so cards 1 and 2 are written as 1 and 2.
    request.buffer().writeU8(static_cast<uint8_t>(card));
    request.send(false);
}

// With thresholds 100 and 300, a gold of 150 gives 50 * 100 / 200 = 25 percent; 350 gives 125, cut
// to 100.
float ZRN_FunctionRechargeShop::vipProgress(uint32_t gold, uint32_t currentThreshold, uint32_t nextThreshold)
{
    // Must come first: past this test the divisor is above zero, and past the next one the
    // unsigned subtraction of gold cannot wrap.
    if (nextThreshold <= currentThreshold)
        return 100.f;
    if (gold <= currentThreshold)
        return 0.f;
    // Doubles hold every 32-bit value exactly, which a float does not.
    const double progress = static_cast<double>(gold - currentThreshold) * 100.0 /
                            static_cast<double>(nextThreshold - currentThreshold);
    return static_cast<float>(std::min(100.0, progress));
}

std::optional<ZRN_FunctionRechargeShop::VipInfo> ZRN_FunctionRechargeShop::vipInfo(uint8_t vip, uint32_t gold,
                                                                                  VipAmount amount,
                                                                                  const char* maxColour)
{
    VipInfo info;
    // Tested before the lookup, as the top level has no next level to read a threshold from.
    if (vip >= ZRN_RechargeSystem::kMaxVipLevel)
    {
        info.text = std::string("{") + maxColour + "|VIP等级已达到最高}";
        info.percent = 100.f;
        return info;
    }
    ZRN_RechargeSystem* limits = ZRN_RechargeSystem::getInstance();
    const ZRN_VipConfig* next = limits->getVipConfig(static_cast<uint16_t>(vip + 1));
    const ZRN_VipConfig* current = limits->getVipConfig(vip);
    if (!next || !current)
        return std::nullopt;
    const uint32_t nextPay = next->getUpPay();
    const uint32_t currentPay = current->getUpPay();
    // With gold 150 and thresholds 100 and 300, ToNextLevel shows 300 - 150 = 150 and
    // BetweenLevels shows 300 - 100 = 200.
    const uint32_t from = amount == VipAmount::ToNextLevel ? gold : currentPay;
    // The comparison keeps the unsigned subtraction from wrapping to a huge amount when the gold
    // is already past the threshold.
    const uint32_t needed = nextPay > from ? nextPay - from : 0;
    info.text = "{271411|再充}{915922|" + std::to_string(needed) + "元宝}{271411|可成为VIP}{915922|" +
                std::to_string(vip + 1) + "}";
    // The bar follows the gold in both modes; the amount choice changes only the text.
    info.percent = vipProgress(gold, currentPay, nextPay);
    return info;
}
