#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"
#include "shops/ZRN_FirstPayTemplete.h"
#include "shops/ZRN_ShopGoodsTemplate.h"
#include "shops/ZRN_ShopTemplate.h"
#include "shops/ZRN_SupplementItem.h"

namespace tinyxml2
{
class XMLElement;
}

// The static shop tables: the goods catalogue ("config/shop/goods.xml"), the item shop 10001
// and the VIP gift shop 10002 with the supplement items and the refresh costs
// ("config/shop/shop.xml"), the first-payment rewards ("config/shop/first_pay.xml") and the
// VIP privilege texts ("config/vip_description.xml"). A missing file leaves its part empty.
class ZRN_ShopTemplateData : public ZRN_NativeData, public ZRN_Singleton<ZRN_ShopTemplateData>
{
public:
    static constexpr const char* kGoodsFile = "config/shop/goods.xml";
    static constexpr const char* kShopFile = "config/shop/shop.xml";
    static constexpr const char* kFirstPayFile = "config/shop/first_pay.xml";
    static constexpr const char* kVipFile = "config/vip_description.xml";
    static constexpr uint16_t kItemShop = 10001;
    static constexpr uint16_t kVipGiftShop = 10002;

    ZRN_ShopTemplateData();
    ~ZRN_ShopTemplateData() override;

    // The goods, then the shops, then the first payments, then the VIP texts; always true.
    bool load() override;
    void destroy() override;

    // The catalogue goods of the id, or null.
    virtual ZRN_ShopGoodsTemplate* getShopGoodsTemplate(uint16_t goodsId) const;
    // The shop of the id, or null.
    virtual ZRN_ShopTemplate* getShopTemplete(uint16_t shopId) const;
    virtual const engine::RefVector<ZRN_FirstPayTemplete>& getFirstPayTemplates() const { return m_vFirstPays; }
    // One text per VIP level, from level 0.
    virtual const std::vector<std::string>& getVipContent() const { return m_vVipTexts; }
    // The first supplement item of the type, or null.
    virtual ZRN_SupplementItem* getSupplementItemByType(uint8_t type) const;

    // The item that pays one refresh of a server-made shop, and the gold that pays one.
    uint16_t getRefreshItemId() const { return m_nRefreshItemId; }
    uint16_t getRefreshGold() const { return m_nRefreshGold; }
    const engine::RefVector<ZRN_ShopGoodsTemplate>& getGoodsCatalogue() const { return m_vGoods; }
    const engine::RefVector<ZRN_ShopTemplate>& getShops() const { return m_vShops; }

    // Null goods, a VIP level below the goods' or a reached purchase limit: false.
    bool shopGoodsCanBuy(const ZRN_ShopGoodsTemplate* goods) const;

    bool initGoodsConfig();
    bool initShopConfig();
    bool initFirstPayConfig();
    bool initVipConfig();

private:
    // "ShopItem": the goods entries from the first "GoodsID" child on, with limits and ladders.
    void readTixmlElementItem(const tinyxml2::XMLElement* element);
    // "ShopReward": the goods named by "Goods|GoodsID".
    void readTixmlElementReward(const tinyxml2::XMLElement* element);

    engine::RefVector<ZRN_ShopGoodsTemplate> m_vGoods;
    engine::RefVector<ZRN_ShopTemplate> m_vShops;
    engine::RefVector<ZRN_FirstPayTemplete> m_vFirstPays;
    uint16_t m_nRefreshItemId = 0;
    uint16_t m_nRefreshGold = 0;
    engine::RefVector<ZRN_SupplementItem> m_vSupplements;
    std::vector<std::string> m_vVipTexts;
};
