#pragma once

#include <cstdint>
#include <functional>

class ZRN_GoodsBoughtData;
class ZRN_ShopGoodsTemplate;

// What a goods cell asks of its page; a cell calls a callback only when it is set.
struct ZRN_ShopProcess
{
    // Buy or show a slot of a server-made list.
    std::function<void(ZRN_GoodsBoughtData*)> buySlot;
    std::function<void(ZRN_GoodsBoughtData*)> viewSlot;
    // Buy or show a table goods: shop id, goods, count.
    std::function<void(uint16_t, ZRN_ShopGoodsTemplate*, uint8_t)> buyGoods;
    std::function<void(ZRN_ShopGoodsTemplate*)> viewGoods;
};
