/*
 * Shows the supplement held and its shop terms, and turns the two buttons into a use or a
 * purchase. setDetail supplies the item; onResetWnd then fills the labels and stores the held
 * count and uid that the use path works from. A use goes from onUseOnce, through the picker when
 * several are held, to goUseItems; a purchase goes from onUseMore through the number input to
 * goBuyItems. The replies come back in onMsgDeliver, where a purchase redraws the popup and a
 * successful use closes it.
 */
#include "adventure/ZRN_SupplentmentLayerMain.h"

#include "adventure/ZRN_SupplementLayerSet.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_FunctionItemShop.h"
#include "shops/ZRN_LayerBuyNumberInput.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <algorithm>

using namespace engine;

namespace
{
const char* typeText(ZRN_SupplementSystem::SupplementType type)
{
    switch (type)
    {
    case ZRN_SupplementSystem::kSupplementEnergy:
        return "体力";
    case ZRN_SupplementSystem::kSupplementStamina:
        return "精力";
    case ZRN_SupplementSystem::kSupplementArena:
        return "武林大会次数";
    }
    return "";
}

// Purchases left today; -1 is a goods without a daily limit.
bool canBuyMore(int left)
{
    // Zero is the one value refused: 3 and -1 both pass.
    return left >= 1 || left < 0;
}
} // namespace

ZRN_SupplentmentLayerMain::ZRN_SupplentmentLayerMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    msgRegister(kUseReply);
    msgRegister(kBuyReply);
}

ZRN_SupplentmentLayerMain::~ZRN_SupplentmentLayerMain() = default;

ZRN_SupplentmentLayerMain* ZRN_SupplentmentLayerMain::create()
{
    return initialised(new ZRN_SupplentmentLayerMain());
}

void ZRN_SupplentmentLayerMain::setDetail(const ZRN_SupplementItem* item, ZRN_SupplementSystem::SupplementType type)
{
    // The pointer is kept for later redraws and clicks, so the item must outlive this popup.
    m_pItem = item;
    m_eType = type;
    dirtyWindow();
}

ZRN_ShopGoodsTemplate* ZRN_SupplentmentLayerMain::shopGoods() const
{
    if (!m_pItem)
        return nullptr;
    const ZRN_ShopTemplate* shop = ZRN_ShopTemplateData::getInstance()->getShopTemplete(ZRN_ShopTemplateData::kItemShop);
    return shop ? shop->getShopItemGoodsTemplate(m_pItem->getGoodsId()) : nullptr;
}

void ZRN_SupplentmentLayerMain::onResetWnd()
{
    if (!m_pItem)
        return;
    if (m_pLabelContent)
        m_pLabelContent->setString(
            formatString("大侠!你目前%s不足,请使用%s补补吧!", typeText(m_eType), m_pItem->getName().c_str()));
    // Without a goods entry the times and price labels keep their text, while the held count below
    // is still refreshed.
    if (const ZRN_ShopGoodsTemplate* goods = shopGoods())
    {
        const int left = goods->getLeftBuyTimes();
        if (m_pLabelTimes)
            m_pLabelTimes->setString(left < 0 ? "不限" : formatString("%d", left));
        const uint32_t price = goods->hasFixedPrice() ? goods->getFixedPrice() : ZRN_FunctionItemShop::getPrice(goods);
        if (m_pLabelGolds)
            m_pLabelGolds->setString(formatString("%u", price));
    }
    // With none held, the uid falls back to 0 along with the count, and that count keeps onUseOnce
    // from sending the uid.
    const ZRN_ItemData* held = ZRN_ItemDataCenter::getInstance()->pickItemByTid(m_pItem->getTypeId(), kSupplementContainer);
    m_nHeldCount = held ? held->getCount() : 0;
    m_nHeldUid = held ? held->getUid() : 0;
    if (m_pLabelCount)
        m_pLabelCount->setString(formatString("%d", m_nHeldCount));
    if (m_pBtnRight)
        m_pBtnRight->setEnabled(m_nHeldCount > 0);
}

void ZRN_SupplentmentLayerMain::showNoPurchasesLeft(const ZRN_ShopGoodsTemplate* goods)
{
    // The confirm handler captures nothing, so it does not depend on this popup still being there.
    if (goods->canUp4MoreTimes())
        showMessage("升级VIP", "您的购买次数已不足提升VIP可增加每日购买次数哦", "取消", "确定", nullptr,
                    [](ZRN_LayerDialogMessage*) { ZRN_SupplementSystem::getInstance()->goRechargeShop(); });
    else
        showMessage("次数不足", "您的购买次数已不足明天再来看看吧", "确定", nullptr);
}

// Picks the current value, the cap and the gain of one supplement by type, then counts how many
// whole supplements fit. The refusal is shown here, so a caller that gets 0 has nothing more to
// tell the player.
int ZRN_SupplentmentLayerMain::usableBeforeCap() const
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    const ZRN_DataConfigure* config = ZRN_DataConfigure::getInstance();
    int current = 0;
    int cap = 0;
    int add = 0;
    const char* full = nullptr;
    if (m_eType == ZRN_SupplementSystem::kSupplementEnergy)
    {
        current = role->getEnergy();
        cap = config->getMaxEnergy();
        add = config->getAddTiliValue();
        full = "体力已达上限, 无需补充";
    }
    else if (m_eType == ZRN_SupplementSystem::kSupplementStamina)
    {
        current = role->getDiscoveryTimes();
        cap = role->getDiscoveryTimesMax();
        add = config->getAddJingliValue();
        full = "精力已达上限, 无需补充";
    }
    else
        return -1;
    // A supplement that restores nothing can never be used below the cap.
    if (add <= 0 || current > cap - add)
    {
        showMessage(full);
        return 0;
    }
    // The check above leaves add positive and room for at least one, so the division cannot yield
    // 0. With 100 of 150 and 20 each, 50 / 20 gives 2; at 131 the check has already refused, as
    // 131 is above 130.
    return (cap - current) / add;
}

void ZRN_SupplentmentLayerMain::onUseOnce(Ref*, ControlEvent)
{
    if (!m_pItem)
        return;
    if (m_nHeldCount < 1)
    {
        const ZRN_ShopGoodsTemplate* goods = shopGoods();
        if (!goods)
            return;
        const int left = goods->getLeftBuyTimes();
        if (!canBuyMore(left))
        {
            showNoPurchasesLeft(goods);
            return;
        }
        // A negative number means no daily limit, so that text leaves the number out.
        const std::string text =
            left < 0 ? formatString("%s已经使用完,是否前往商店进行购买?", m_pItem->getName().c_str())
                     : formatString("%s已经使用完,您当前还剩余购买次数为%d次,是否前往商店进行购买?",
                                    m_pItem->getName().c_str(), left);
        showMessage("道具购买", text.c_str(), "取消", "确定", nullptr,
                    [](ZRN_LayerDialogMessage*) { ZRN_SupplementSystem::getInstance()->goItemShop(); });
        return;
    }
    const int usable = usableBeforeCap();
    // A result of -1 passes on: the type has no cap, and the picker reads a limit below 1 as none.
    if (usable == 0)
        return;
    if (m_nHeldCount == 1)
    {
        goUseItems(1);
        return;
    }
    ZRN_SupplementLayerSet* picker = ZRN_SupplementLayerSet::create();
    if (!picker)
        return;
    // Both limits go in before fix, which clamps against them. The picker's count starts at 0, so
    // fix(1) brings it to 1.
    picker->setMaxCanUse(usable);
    picker->setMax(m_nHeldCount);
    picker->fix(1);
    // The picker is a child of this popup: it runs its callback while this popup holds it.
    picker->setOkCallBack([this](int count) { goUseItems(count); });
    pushWindow(picker);
}

void ZRN_SupplentmentLayerMain::goUseItems(int n)
{
    if (n < 1)
        return;
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    // Only energy is checked again here, against the role's maximum rather than the configured one
    // usableBeforeCap reads.
    if (m_eType == ZRN_SupplementSystem::kSupplementEnergy && role->getEnergy() >= role->getEnergyMax())
    {
        showMessage("体力值已满");
        return;
    }
    showLoading(kWaitSeconds, nullptr);
    // The count travels as one byte: without the clamp, 256 would be sent as 0. The picker itself
    // stops at 100.
    ZRN_ItemDataCenter::getInstance()->send_item_use(m_nHeldUid, static_cast<uint8_t>(std::min(n, 255)));
}

void ZRN_SupplentmentLayerMain::onUseMore(Ref*, ControlEvent)
{
    ZRN_ShopGoodsTemplate* goods = shopGoods();
    if (!goods)
        return;
    if (!canBuyMore(goods->getLeftBuyTimes()))
    {
        showNoPurchasesLeft(goods);
        return;
    }
    ZRN_LayerBuyNumberInput* input = ZRN_LayerBuyNumberInput::create(ZRN_ShopTemplateData::kItemShop);
    if (!input)
        return;
    input->setGoodsTemplate(goods);
    // The callback holds a bare pointer to this popup, so it must not run after the popup is gone.
    input->m_okCallback = [this](uint16_t shopId, ZRN_ShopGoodsTemplate* chosen, uint8_t count) {
        goBuyItems(shopId, chosen, count);
    };
    pushWindow(input);
}

void ZRN_SupplentmentLayerMain::goBuyItems(uint16_t shopId, ZRN_ShopGoodsTemplate* goods, uint8_t count)
{
    ZRN_FunctionItemShop::buyTableGoods(shopId, goods, count);
}

void ZRN_SupplentmentLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // The body is not read: the redraw fetches the held count and the purchases left again.
    if (number == kBuyReply)
    {
        // A purchase sent at once waits behind the loading overlay.
        removeLoading();
        dirtyWindow();
        return;
    }
    if (number != kUseReply || !body)
        return;
    removeLoading();
    ZRN_MsgFieldReader reader(*body);
    // A status other than 1 leaves the popup open with the overlay removed, so the player can try
    // again.
    if (reader.u8() != 1)
        return;
    showMessage("使用成功");
    callThenClose(std::function<void()>());
}

void ZRN_SupplentmentLayerMain::onCloseClicked(Ref*)
{
    callThenClose(std::function<void()>());
}

bool ZRN_SupplentmentLayerMain::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnRight);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelContent);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTimes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelGolds);
    return false;
}

MenuHandler ZRN_SupplentmentLayerMain::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_SupplentmentLayerMain, onCloseClicked);
    return nullptr;
}

ControlHandler ZRN_SupplentmentLayerMain::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_SupplentmentLayerMain, onUseOnce);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_SupplentmentLayerMain, onUseMore);
    return nullptr;
}
