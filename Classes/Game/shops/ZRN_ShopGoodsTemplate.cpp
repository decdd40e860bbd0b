/*
 * Loads a catalogue goods with its rewards and answers what the player may still buy of it. The
 * catalogue fields come from XML, while the daily limits, price ladder and bought count are filled
 * in through setters, so they do not change when XML is read. The purchase checks combine those
 * values with the player's current VIP level, fetched anew on each call.
 */
#include "shops/ZRN_ShopGoodsTemplate.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"
#include "player/ZRN_RoleData.h"

#include <algorithm>

namespace
{
int playerVipLevel()
{
    return ZRN_RoleData::getInstance()->getVipLevel();
}
} // namespace

ZRN_ShopGoodsTemplate::ZRN_ShopGoodsTemplate() = default;

ZRN_ShopGoodsTemplate::~ZRN_ShopGoodsTemplate() = default;

bool ZRN_ShopGoodsTemplate::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    auto text = [node](const char* name) { return node->attributeText(name); };
    auto number = [node](const char* name) { return node->intAttribute(name); };
    m_nGoodsId = static_cast<uint16_t>(number("GoodsID"));
    m_nBuyNum = number("BuyNum");
    m_nPrice = static_cast<uint32_t>(number("Price"));
    m_nStar = static_cast<uint32_t>(number("Star"));
    m_nMoneyType = static_cast<uint8_t>(number("MoneyType"));
    m_nNeedVipLevel = static_cast<int8_t>(number("needVipLevel"));
    m_strIcon = text("GoodsIcon");
    m_strDesc = text("GoodsDescription");
    m_strName = text("GoodsName");
    // Reading the same goods again replaces its rewards instead of adding to them.
    m_vRewards.clear();
    for (engine::Ref* object : *node->getChilden())
    {
        auto* child = static_cast<ZRN_XmlNode*>(object);
        // Children without a name or with another name are skipped.
        if (!child->getName() || child->getName()->getString() != "Reward")
            continue;
        auto reward = engine::RefPtr<ZRN_ShopGoodsRewardTemplate>::adopt(new ZRN_ShopGoodsRewardTemplate());
        if (reward->readXmlNode(child))
            m_vRewards.pushBack(reward.get());
    }
    return true;
}

ZRN_ShopGoodsTemplate* ZRN_ShopGoodsTemplate::clone() const
{
    auto* copy = new ZRN_ShopGoodsTemplate();
    copy->m_nGoodsId = m_nGoodsId;
    copy->m_strName = m_strName;
    copy->m_strDesc = m_strDesc;
    copy->m_strIcon = m_strIcon;
    copy->m_nStar = m_nStar;
    copy->m_nBuyNum = m_nBuyNum;
    copy->m_nMoneyType = m_nMoneyType;
    copy->m_nPrice = m_nPrice;
    copy->m_nNeedVipLevel = m_nNeedVipLevel;
    copy->m_nBought = m_nBought;
    for (ZRN_ShopGoodsRewardTemplate* reward : m_vRewards)
        copy->m_vRewards.pushBack(reward);
    return copy;
}

bool ZRN_ShopGoodsTemplate::hasFixedPrice() const
{
    // The map is sorted by purchase number, so the key -1 comes before 1, 2 and so on, and
    // checking the first entry is enough.
    return !m_mPriceLadder.empty() && m_mPriceLadder.begin()->first == kFixedPriceStep;
}

uint32_t ZRN_ShopGoodsTemplate::getFixedPrice() const
{
    return hasFixedPrice() ? static_cast<uint32_t>(m_mPriceLadder.begin()->second) : 0;
}

int ZRN_ShopGoodsTemplate::getDailyLimit(int vipLevel) const
{
    if (m_mVipLimits.empty())
        return -1;
    // A level without its own entry keeps what a lower level allows.
    int limit = 0;
    // The map is unordered, so each entry has to be looked at. With limits 0:2 and 3:5, level 2
    // gets 2 and level 4 gets 5; with 3:5 alone, level 2 gets 0.
    for (const auto& [level, n] : m_mVipLimits)
        if (level <= vipLevel)
            limit = std::max(limit, n);
    return limit;
}

int ZRN_ShopGoodsTemplate::getLeftBuyTimes() const
{
    const int limit = getDailyLimit(playerVipLevel());
    // The no-limit -1 is tested before subtracting, or it would be clamped to 0 and read as sold
    // out. A limit of 5 with 7 bought gives 0.
    return limit < 0 ? -1 : std::max(0, limit - m_nBought);
}

bool ZRN_ShopGoodsTemplate::canUp4MoreTimes() const
{
    return !m_mVipLimits.empty() && getDailyLimit(playerVipLevel()) < getDailyLimit(kTopVipLevel);
}

bool ZRN_ShopGoodsTemplate::shopGoodsCanBuy() const
{
    if (playerVipLevel() < m_nNeedVipLevel)
        return false;
    // This is the goods' own limit; the daily limits per VIP level are not consulted here. With a
    // limit of 3, a goods bought twice passes and one bought three times does not.
    return m_nBuyNum == -1 || m_nBought < m_nBuyNum;
}
