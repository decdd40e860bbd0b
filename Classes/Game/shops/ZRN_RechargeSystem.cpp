/*
 * Keeps the VIP rows read from XML and guides purchases and shop refreshes that cost gold. A
 * request is checked against the player's gold first; too little leads to the recharge box, enough
 * leads to a confirmation box whose callback sends the request. The goods and count of a purchase
 * wait in the pending fields, which the sending methods read, so these must be set before either
 * is called. The VIP rows decide whether a player out of refreshes is offered a higher level or
 * told to come back tomorrow.
 */
#include "shops/ZRN_RechargeSystem.h"

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "adventure/ZRN_SupplementSystem.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_FunctionBadgeShop.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_FunctionTreasureShop.h"
#include "shops/ZRN_ShopTemplateData.h"

ZRN_RechargeSystem::ZRN_RechargeSystem()
{
    load();
}

ZRN_RechargeSystem::~ZRN_RechargeSystem() = default;

void ZRN_RechargeSystem::load()
{
    // The old rows go before the file is read, so a failed read leaves an empty table and lookups
    // then return null.
    m_vRows.clear();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTableFile);
    const tinyxml2::XMLElement* root = document ? document->FirstChildElement() : nullptr;
    if (!root)
        return;
    ZRN_XmlFile::readNodes4Tinyxml2Data(root, "vip", [this](const tinyxml2::XMLElement* element) {
        auto* row = new ZRN_VipConfig();
        row->readXmlData(element);
        m_vRows.pushBack(row);
        // The vector holds its own reference after pushBack; this gives up the one from new, so
        // the row is freed when the vector drops it.
        row->release();
        return true;
    });
}

ZRN_VipConfig* ZRN_RechargeSystem::getVipConfig(uint16_t level) const
{
    // The search compares the level stored in the row, not its position, so the rows may come in
    // any order. With duplicate levels the first row wins, and callers must expect null for a
    // level without a row.
    for (ZRN_VipConfig* row : m_vRows)
        if (row->getLevel() == level)
            return row;
    return nullptr;
}

ZRN_VipConfig* ZRN_RechargeSystem::getCurrentConfig() const
{
    return getVipConfig(ZRN_RoleData::getInstance()->getVipLevel());
}

void ZRN_RechargeSystem::ready4Pay()
{
    ZRN_ResWindow::showMessage("元宝不足", "您的元宝不足，是否要立即进行充值？", "取消", "充值", nullptr,
                               [this](ZRN_LayerDialogMessage*) { enterPayShop(this); });
}

void ZRN_RechargeSystem::enterPayShop(engine::Ref* sender)
{
    ZRN_FunctionManager::getInstance()->enterFunction(kRechargeFunction, sender, nullptr, nullptr, true);
}

bool ZRN_RechargeSystem::goRecharge(int type, engine::Node* parent)
{
    switch (type)
    {
    case kRechargeEnergy:
    case kRechargeStamina:
        // The type is cast straight to SupplementType, so the values of the two recharge constants
        // must agree with that enum.
        return ZRN_SupplementSystem::getInstance()->showSupplementWnd(
            parent, static_cast<ZRN_SupplementSystem::SupplementType>(type));
    case kRechargeBlackMarket:
        goShopRefresh(ZRN_BadgeShopData::kBlackMarket);
        // True says that the type was handled, not that a refresh was sent: the player may still
        // cancel or lack the gold.
        return true;
    case kRechargeReputation:
        goShopRefresh(ZRN_BadgeShopData::kReputationShop);
        return true;
    default:
        return false;
    }
}

bool ZRN_RechargeSystem::hasEnoughGold(uint32_t price)
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    // The sum is made in 64 bits because two large balances can pass the 32-bit range:
    // 4,000,000,000 and 500,000,000 would wrap to 205,032,704 and refuse a price the player can
    // pay.
    const uint64_t available = uint64_t{role->getGold()} + role->getGoldBonus();
    return price <= available;
}

bool ZRN_RechargeSystem::goBuyGoods(uint16_t shopId, uint16_t goods, uint16_t count, uint32_t price)
{
    if (!hasEnoughGold(price))
    {
        ready4Pay();
        // The result is true although nothing is bought, because the request has been answered
        // with the recharge box.
        return true;
    }
    std::string name;
    const char* title = nullptr;
    // The branches below choose the sending method along with the name and title, so one
    // confirmation box serves both shops.
    void (ZRN_RechargeSystem::*buy)(engine::Ref*) = nullptr;
    if (shopId == ZRN_ShopTemplateData::kItemShop)
    {
        // For the item shop the goods number is a template id; for the black market below it is
        // the index of a slot.
        const ZRN_ShopGoodsTemplate* goodsTemplate = ZRN_ShopTemplateData::getInstance()->getShopGoodsTemplate(goods);
        if (!goodsTemplate)
            return false;
        name = goodsTemplate->getName();
        title = "道具商店";
        buy = &ZRN_RechargeSystem::goBuyItemShop;
    }
    else if (shopId == ZRN_BadgeShopData::kBlackMarket)
    {
        const ZRN_GoodsBoughtData* slot = blackMarketSlot(goods);
        // A slot can be absent from the list or be there without goods; both are reported as gone,
        // since the name below is read from the goods.
        if (!slot || !slot->getShopGoods())
        {
            ZRN_ResWindow::showMessage(kSlotGone);
            return false;
        }
        name = slot->getShopGoods()->getName();
        title = "黑市商店";
        buy = &ZRN_RechargeSystem::goBuyTreasureShop;
    }
    else
        return false;
    m_nPendingGoods = goods;
    m_nPendingCount = count;
    const std::string text = ZRN_ResWindow::formatString("您是否需要花费 %u 元宝，购买 %s * %d", price, name.c_str(),
                                                         static_cast<int>(count));
    // The box buys what it shows, whatever another box put to the player since.
    ZRN_ResWindow::showMessage(title, text.c_str(), "取消", "购买", nullptr,
                               [this, buy, goods, count](ZRN_LayerDialogMessage*) {
                                   // With a box for goods 5 open, a second request for goods 7
                                   // sets the pending goods to 7; confirming the first box puts 5
                                   // back before the send. The values are captured by copy because
                                   // this runs after goBuyGoods has returned.
                                   m_nPendingGoods = goods;
                                   m_nPendingCount = count;
                                   (this->*buy)(this);
                               });
    return true;
}

const ZRN_GoodsBoughtData* ZRN_RechargeSystem::blackMarketSlot(uint16_t index)
{
    const ZRN_FunctionTreasureShop* market = ZRN_FunctionTreasureShop::getInstance();
    if (!market)
        return nullptr;
    for (const ZRN_GoodsBoughtData* entry : market->getTreasureShopData()->getTreasureList())
        if (entry->getIndex() == index)
            return entry;
    return nullptr;
}

void ZRN_RechargeSystem::goBuyItemShop(engine::Ref*)
{
    // The count travels as one byte, so it must not exceed 255 to arrive whole.
    if (ZRN_FunctionShop* shop = ZRN_FunctionShop::getInstance())
        shop->SendShopBuy(ZRN_ShopTemplateData::kItemShop, m_nPendingGoods, static_cast<uint8_t>(m_nPendingCount & 0xff));
}

void ZRN_RechargeSystem::goBuyTreasureShop(engine::Ref*)
{
    if (ZRN_FunctionTreasureShop* shop = ZRN_FunctionTreasureShop::getInstance())
        shop->SendShopTreasureBuy(m_nPendingGoods);
}

void ZRN_RechargeSystem::goShopRefresh(int shopId)
{
    const auto* badgeShop = dynamic_cast<const ZRN_FunctionBadgeShop*>(
        ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionBadgeShop::kFunctionType));
    if (!badgeShop)
        return;
    const bool blackMarket = shopId == ZRN_BadgeShopData::kBlackMarket;
    const ZRN_BadgeShopData* data = badgeShop->getShopData();
    const ZRN_ShopInfoData* info = blackMarket ? data->getTreasureInfo() : data->getBadgeInfo();
    // Refreshes left are tested before gold, so a player who has used them up is not asked to
    // recharge for a refresh that the limit would refuse.
    if (info->getLeftRefreshTimes() != 0)
    {
        const uint16_t cost = ZRN_ShopTemplateData::getInstance()->getRefreshGold();
        if (!hasEnoughGold(cost))
        {
            ready4Pay();
            return;
        }
        const std::string text = blackMarket
                                     ? ZRN_ResWindow::formatString("您是否需要花费 %d 元宝，刷新黑市商店?", cost)
                                     : ZRN_ResWindow::formatString("您是否需要花费 %d 元宝，刷新声望商店?", cost);
        // The shop is captured as a copied flag, so the confirmed refresh goes to the shop named
        // in the text even though this method has ended by then.
        ZRN_ResWindow::showMessage("商店刷新", text.c_str(), "取消", "刷新", nullptr,
                                   [this, blackMarket](ZRN_LayerDialogMessage*) {
                                       if (blackMarket)
                                           goTreasureShopRefresh(this);
                                       else
                                           goBadgeShopRefresh(this);
                                   });
        return;
    }
    // A missing row allows no refresh; a missing top row allows no more than the player's.
    const auto limitOf = [blackMarket](const ZRN_VipConfig* row) {
        if (!row)
            return 0;
        return static_cast<int>(blackMarket ? row->getEquipShopRefreshMax() : row->getRepuShopRefresh());
    };
    const ZRN_VipConfig* top = getMaxVipConfig();
    // A higher level is offered only while it would raise the limit: 3 refreshes against 10 in the
    // top row lead to the VIP box, while 10 against 10 lead to the box about tomorrow.
    if (!top || limitOf(getCurrentConfig()) >= limitOf(top))
        ZRN_ResWindow::showMessage("次数不足", "您的刷新次数已不足明天再来看看吧", "确定", nullptr);
    else
        ZRN_ResWindow::showMessage("升级VIP", "今日刷新次数已经用完,充值升级VIP可以增加刷新次数上限,是否充值?", "取消",
                                   "充值", nullptr, [this](ZRN_LayerDialogMessage*) { enterPayShop(this); });
}

void ZRN_RechargeSystem::goTreasureShopRefresh(engine::Ref*)
{
    // The loading box goes up before the request is sent, so it is already there when the answer
    // comes.
    ZRN_ResWindow::showLoading(kWaitSeconds, nullptr);
    ZRN_FunctionTreasureShop::SendShopTreasureRefresh();
}

void ZRN_RechargeSystem::goBadgeShopRefresh(engine::Ref*)
{
    ZRN_ResWindow::showLoading(kWaitSeconds, nullptr);
    ZRN_FunctionBadgeShop::SendRefreshBadgeShop();
}
