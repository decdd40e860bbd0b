#pragma once

#include <cstdint>

class ZRN_ShopGoodsTemplate;
class ZRN_ShopTemplate;

// The VIP packs of the VIP gift shop (10002) as the role sees them. A buy number of -1 has no
// purchase limit: such a pack is never sold out.
namespace ZRN_VipGiftPacks
{
constexpr uint16_t kShopId = 10002;
// Packs up to this many VIP levels above the role's are listed, their buy button disabled.
constexpr int kLevelsShownAhead = 3;

// The VIP gift shop of the shop tables, or null.
ZRN_ShopTemplate* shop();
// The role's VIP level; 0 without a role.
int roleVipLevel();
bool isSoldOut(const ZRN_ShopGoodsTemplate& goods);
// Not sold out and the VIP level reaches the pack's.
bool isBuyable(const ZRN_ShopGoodsTemplate& goods, int vipLevel);
// Not sold out and at most kLevelsShownAhead levels above.
bool isListed(const ZRN_ShopGoodsTemplate& goods, int vipLevel);
// The shop exists and holds a pack the role can buy now.
bool anyBuyable();
} // namespace ZRN_VipGiftPacks
