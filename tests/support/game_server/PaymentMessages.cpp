/*
 * Applies a payment order to a player's gold, first-purchase marks and VIP level, or to the days
 * of a month card. loadCatalog reads the price tiers and VIP thresholds from two XML files, and
 * applyOrder checks a JSON order against them and changes the state under its mutex. An empty
 * result has two meanings: the order was refused, or it was a month card, which is applied without
 * a push.
 */
#include "PaymentMessages.h"

#include "BodyWriter.h"

#include <json/reader.h>
#include <json/value.h>
#include <tinyxml2.h>

#include <algorithm>
#include <mutex>

namespace zrntest
{
namespace PaymentMessages
{
namespace
{
bool parse(const std::string& path, tinyxml2::XMLDocument& document)
{
    return document.LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS && document.RootElement() != nullptr;
}

uint8_t vipLevelOf(const Catalog& catalog, uint32_t paid)
{
    // The index is the level: with thresholds 0, 100 and 500, a total of 300 gives level 1.
    uint8_t level = 0;
    for (size_t i = 1; i < catalog.vipThresholds.size(); ++i)
        if (paid >= catalog.vipThresholds[i])
            level = static_cast<uint8_t>(i);
    return level;
}

const Tier* tierOf(const Catalog& catalog, uint32_t payId)
{
    for (const Tier& tier : catalog.tiers)
        if (tier.id == payId)
            return &tier;
    return nullptr;
}
} // namespace

Catalog loadCatalog(const std::string& resources)
{
    Catalog catalog;
    tinyxml2::XMLDocument pays;
    // A file that cannot be loaded leaves its part of the catalog unfilled, and no error is
    // reported.
    if (parse(resources + "/config/shop/paylist.xml", pays))
    {
        const tinyxml2::XMLElement* root = pays.RootElement();
        catalog.monthCard25 = root->UnsignedAttribute("monthecard25");
        catalog.monthCard50 = root->UnsignedAttribute("monthecard50");
        for (const tinyxml2::XMLElement* pay = root->FirstChildElement("pay"); pay; pay = pay->NextSiblingElement("pay"))
            catalog.tiers.push_back({pay->UnsignedAttribute("id"), pay->UnsignedAttribute("gold"),
                                     pay->UnsignedAttribute("extreward"), pay->UnsignedAttribute("bonus"),
                                     pay->UnsignedAttribute("price")});
    }
    tinyxml2::XMLDocument vips;
    if (parse(resources + "/config/vip_limit.xml", vips))
        for (const tinyxml2::XMLElement* vip = vips.RootElement()->FirstChildElement("vip"); vip;
             vip = vip->NextSiblingElement("vip"))
        {
            const unsigned level = vip->UnsignedAttribute("level");
            // Rows may come in any order: level 5 read first grows the list to six entries.
            if (level >= catalog.vipThresholds.size())
                catalog.vipThresholds.resize(level + 1, 0);
            catalog.vipThresholds[level] = vip->UnsignedAttribute("lvuppay");
        }
    return catalog;
}

std::vector<GameFrame> applyOrder(RoleCentreMessages::State& state, const Catalog& catalog, const std::string& order)
{
    Json::Value paid;
    // isObject has to come before the lookups, since jsoncpp does not allow a key lookup on an
    // array or a plain value.
    if (!Json::Reader().parse(order, paid) || !paid.isObject() || !paid["payId"].isUInt() ||
        !paid["roleID"].isUInt())
        return {};
    std::lock_guard<std::mutex> lock(state.mutex);
    SamplePlayer& player = state.player;
    if (paid["roleID"].asUInt() != player.roleId)
        return {};
    const uint32_t payId = paid["payId"].asUInt();
    // A card attribute absent from the XML reads as 0, so payId 0 must not match a card.
    if (payId != 0 && (payId == catalog.monthCard25 || payId == catalog.monthCard50))
    {
        int8_t& days = payId == catalog.monthCard25 ? state.daysLeft25 : state.daysLeft50;
        // A negative day count is treated as 0, so the buyer gets the full card; days still left
        // are added to.
        days = static_cast<int8_t>(std::max<int>(days, 0) + kMonthCardDays);
        return {};
    }
    const Tier* tier = tierOf(catalog, payId);
    if (!tier)
        return {};
    std::vector<GameFrame> pushes;
    // The last three digits of the id choose the tier's bit: id 1003 gives bit 3, mask 4. Outside
    // 1 to 32 the mask is 0, and the purchase never counts as a first one.
    const uint32_t bit = tier->id % 1000;
    const uint32_t mask = bit >= 1 && bit <= 32 ? 1u << (bit - 1) : 0u;
    const bool first = mask != 0 && (player.payExtReward & mask) == 0;
    player.gold += tier->gold + (first ? tier->extreward : tier->bonus);
    pushes.push_back(BodyWriter().u32(player.gold).frame(kGoldPush));
    if (first)
    {
        player.payExtReward |= mask;
        pushes.push_back(BodyWriter().u32(player.payExtReward).frame(kFirstPayPush));
    }
    // Only the tier's own gold counts towards the VIP level, not the extra reward or bonus.
    player.goldTotalPaid += tier->gold;
    // A level once reached is kept.
    const uint8_t vip = std::max(player.vipLevel, vipLevelOf(catalog, player.goldTotalPaid));
    if (vip != player.vipLevel)
    {
        player.vipLevel = vip;
        pushes.push_back(BodyWriter().u8(vip).frame(kVipPush));
    }
    return pushes;
}
}
}
