/*
 * Answers what the role may see and buy in the VIP gift shop. The per-pack tests take the VIP
 * level as an argument, while anyBuyable looks up shop and level itself and stops at the first
 * match.
 */
#include "activities/ZRN_VipGiftPacks.h"

#include "player/ZRN_RoleData.h"
#include "shops/ZRN_ShopGoodsTemplate.h"
#include "shops/ZRN_ShopTemplate.h"
#include "shops/ZRN_ShopTemplateData.h"

namespace ZRN_VipGiftPacks
{
ZRN_ShopTemplate* shop()
{
    return ZRN_ShopTemplateData::getInstance()->getShopTemplete(kShopId);
}

int roleVipLevel()
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    return role ? role->getVipLevel() : 0;
}

bool isSoldOut(const ZRN_ShopGoodsTemplate& goods)
{
    // With a limit of 3, the third purchase makes the pack sold out.
    return goods.getBuyNum() != -1 && goods.getRealBuyNum() >= goods.getBuyNum();
}

bool isBuyable(const ZRN_ShopGoodsTemplate& goods, int vipLevel)
{
    return !isSoldOut(goods) && vipLevel >= goods.getVipLimit();
}

bool isListed(const ZRN_ShopGoodsTemplate& goods, int vipLevel)
{
    // A pack needing level 8 is listed from level 5.
    return !isSoldOut(goods) && goods.getVipLimit() - kLevelsShownAhead <= vipLevel;
}

bool anyBuyable()
{
    const ZRN_ShopTemplate* packs = shop();
    if (!packs)
        return false;
    const int vipLevel = roleVipLevel();
    for (const ZRN_ShopGoodsTemplate* goods : packs->getGoods())
        if (goods && isBuyable(*goods, vipLevel))
            return true;
    return false;
}
} // namespace ZRN_VipGiftPacks
