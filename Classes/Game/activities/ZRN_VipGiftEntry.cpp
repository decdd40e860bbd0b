/*
 * Ties a hanging icon to the VIP gift function and marks it when a pack can be bought. The
 * constructor registers for the shop's purchase reply, and each delivery runs onResetWnd again,
 * which asks ZRN_VipGiftPacks for the current answer.
 */
#include "activities/ZRN_VipGiftEntry.h"

#include "activities/ZRN_FunctionVipGift.h"
#include "activities/ZRN_VipGiftPacks.h"
#include "shops/ZRN_FunctionShop.h"

#include <new>

ZRN_VipGiftEntry::ZRN_VipGiftEntry()
{
    msgRegister(ZRN_FunctionShop::kBuyReply);
}

ZRN_VipGiftEntry::~ZRN_VipGiftEntry() = default;

ZRN_VipGiftEntry* ZRN_VipGiftEntry::create(ZRN_Function* function)
{
    auto* entry = new (std::nothrow) ZRN_VipGiftEntry();
    if (entry && !entry->setFunctionInterface(function))
    {
        delete entry;
        return nullptr;
    }
    return initialised(entry);
}

bool ZRN_VipGiftEntry::setFunctionInterface(ZRN_Function* function)
{
    if (!dynamic_cast<ZRN_FunctionVipGift*>(function))
        return false;
    return ZRN_NodeHoverEntry::setFunctionInterface(function);
}

void ZRN_VipGiftEntry::onResetWnd()
{
    ZRN_NodeHoverEntry::onResetWnd();
    if (m_pNodeFlag2 && ZRN_VipGiftPacks::anyBuyable())
        m_pNodeFlag2->setVisible(true);
}

// Number and body are ignored: a refused purchase leads to the same fresh look as a successful
// one.
void ZRN_VipGiftEntry::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    onResetWnd();
}
