/*
 * Answers two separate questions about the recruit discount. The stored flag is refreshed from
 * each readable box reply and can be reset by the pane. activated() ignores that flag and looks at
 * the recruit controller's current box and the server clock each time.
 */
#include "activities/ZRN_FunctionToyDiscount.h"

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "shops/ZRN_FunctionToy.h"
#include "shops/ZRN_ShopBoxInfo.h"

ZRN_FunctionToyDiscount::ZRN_FunctionToyDiscount()
{
    msgRegister(kBoxInfoReply);
}

ZRN_FunctionToyDiscount::~ZRN_FunctionToyDiscount() = default;

ZRN_Window* ZRN_FunctionToyDiscount::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionToyDiscount::createEntrance()
{
    return nullptr;
}

void ZRN_FunctionToyDiscount::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number != kBoxInfoReply || !body)
        return;
    // The count just proves that a box follows; one box is read however many were sent.
    uint16_t count = 0;
    if (!body->readU16(count) || count == 0)
        return;
    // A temporary box: its discount flag is copied out and the rest is dropped.
    const engine::RefPtr<ZRN_ShopBoxInfo> box = engine::RefPtr<ZRN_ShopBoxInfo>::adopt(new ZRN_ShopBoxInfo());
    if (box->readMsgBuffer(*body))
        m_bIsActived = box->getisOpenActivity();
}

bool ZRN_FunctionToyDiscount::activated()
{
    if (!ZRN_FunctionManager::isAlive() || !ZRN_ClientSocket::isAlive())
        return false;
    const auto* toy = dynamic_cast<ZRN_FunctionToy*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionToy::kFunctionType));
    const ZRN_ShopBoxInfo* box = toy ? toy->getShopBoxInfo() : nullptr;
    if (!box || !box->getisOpenActivity())
        return false;
    // Signed 64-bit values let a passed end go negative instead of wrapping: end 100 at server
    // time 160 gives -60, so false. An end equal to the clock is over too.
    const int64_t left = static_cast<int64_t>(box->getEndtime()) -
                         static_cast<int64_t>(ZRN_ClientSocket::getInstance()->getServerTime());
    return left > 0;
}
