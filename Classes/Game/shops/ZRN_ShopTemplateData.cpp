/*
 * Reads the shop tables from their XML files into lists and answers lookups by scanning them. load
 * runs the four init methods in a fixed order, because the shops are built from clones of
 * catalogue goods. Each init method clears its own lists before reading, so it can be run again
 * without doubling entries. The pointers handed out by the lookups belong to the lists and end
 * with destroy or a reload, unless the caller holds a reference.
 */
#include "shops/ZRN_ShopTemplateData.h"

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "base/RefString.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"

#include <tinyxml2.h>

namespace
{
// The records of a path of a converted file, in order; each kept record is appended.
template <class T>
void readRecords(const char* fileName, const char* path, engine::RefVector<T>& into)
{
    const engine::RefPtr<ZRN_XmlFile> file = ZRN_XmlFile::create(fileName);
    std::vector<T*> records;
    ZRN_XmlFile::readNodesByName<T, T>(file.get(), path, records);
    into.reserve(into.size() + records.size());
    for (T* record : records)
    {
        // pushBack takes the list's own reference; the release then gives up the one the record
        // came with, leaving the list as owner.
        into.pushBack(record);
        record->release();
    }
}

std::string textOf(const ZRN_XmlRow& row, const char* name)
{
    // An absent attribute gives a null pointer, from which a std::string must not be built.
    const char* value = row.Attribute(name);
    return value ? value : "";
}
} // namespace

ZRN_ShopTemplateData::ZRN_ShopTemplateData() = default;

ZRN_ShopTemplateData::~ZRN_ShopTemplateData()
{
    destroy();
}

bool ZRN_ShopTemplateData::load()
{
    // The goods must come first: both shop readers skip every entry whose id is not yet in the
    // catalogue. The results of the four steps are not looked at, so one unreadable file does not
    // stop the others.
    initGoodsConfig();
    initShopConfig();
    initFirstPayConfig();
    initVipConfig();
    return true;
}

void ZRN_ShopTemplateData::destroy()
{
    m_vGoods.clear();
    m_vShops.clear();
    m_vFirstPays.clear();
    m_vSupplements.clear();
    m_vVipTexts.clear();
}

bool ZRN_ShopTemplateData::initGoodsConfig()
{
    m_vGoods.clear();
    readRecords(kGoodsFile, "Goods|GoodsItem", m_vGoods);
    return true;
}

bool ZRN_ShopTemplateData::initShopConfig()
{
    // Clearing before the file is opened means an unreadable file leaves both lists empty rather
    // than stale.
    m_vShops.clear();
    m_vSupplements.clear();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kShopFile);
    const tinyxml2::XMLElement* root = document ? document->FirstChildElement() : nullptr;
    if (!root)
        return false;
    m_nRefreshItemId = static_cast<uint16_t>(ZRN_XmlRow(root).IntAttribute("CostID"));
    m_nRefreshGold = static_cast<uint16_t>(ZRN_XmlRow(root).IntAttribute("costGold"));
    ZRN_XmlFile::readNodes4Tinyxml2Data(root, "rechargeItems|item", [this](const tinyxml2::XMLElement* element) {
        // adopt takes over the reference made by new, so an item that is not pushed is freed when
        // the callback returns.
        auto item = engine::RefPtr<ZRN_SupplementItem>::adopt(new ZRN_SupplementItem());
        if (item->readXmlData(element))
            m_vSupplements.pushBack(item.get());
        return true;
    });
    readTixmlElementItem(root->FirstChildElement("ShopItem"));
    readTixmlElementReward(root->FirstChildElement("ShopReward"));
    return true;
}

void ZRN_ShopTemplateData::readTixmlElementItem(const tinyxml2::XMLElement* element)
{
    if (!element)
        return;
    auto shop = engine::RefPtr<ZRN_ShopTemplate>::adopt(new ZRN_ShopTemplate());
    shop->setShopID(ZRN_XmlRow(element).IntAttribute("ShopId"));
    shop->setShopName(textOf(element, "ShopName"));
    // Only the first entry is found by name; after it every sibling element counts, whatever it is
    // called. Other elements under this parent must therefore stand before the first entry or
    // carry no catalogue id.
    for (const tinyxml2::XMLElement* entry = element->FirstChildElement("GoodsID"); entry;
         entry = entry->NextSiblingElement())
    {
        const ZRN_ShopGoodsTemplate* catalogue =
            getShopGoodsTemplate(static_cast<uint16_t>(ZRN_XmlRow(entry).IntAttribute("GoodsID")));
        if (!catalogue)
            continue;
        // The shop gets its own copy, so the limits and price steps added below, and later the
        // bought counts, never touch the catalogue goods.
        auto goods = engine::RefPtr<ZRN_ShopGoodsTemplate>::adopt(catalogue->clone());
        ZRN_XmlFile::readNodes4Tinyxml2Data(entry, "vips|vip", [&goods](const tinyxml2::XMLElement* vip) {
            goods->addVipLimit(ZRN_XmlRow(vip).IntAttribute("vip"), ZRN_XmlRow(vip).IntAttribute("limitNum"));
            return true;
        });
        ZRN_XmlFile::readNodes4Tinyxml2Data(entry, "values|value", [&goods](const tinyxml2::XMLElement* value) {
            goods->addPriceStep(ZRN_XmlRow(value).IntAttribute("num"), ZRN_XmlRow(value).IntAttribute("gold"));
            return true;
        });
        shop->getItemGoods().pushBack(goods.get());
    }
    // The shop is added even when none of its entries matched, so a lookup by its id still finds
    // it, with empty lists.
    m_vShops.pushBack(shop.get());
}

void ZRN_ShopTemplateData::readTixmlElementReward(const tinyxml2::XMLElement* element)
{
    if (!element)
        return;
    auto shop = engine::RefPtr<ZRN_ShopTemplate>::adopt(new ZRN_ShopTemplate());
    shop->setShopID(ZRN_XmlRow(element).IntAttribute("ShopId"));
    shop->setShopName(textOf(element, "ShopName"));
    ZRN_XmlFile::readNodes4Tinyxml2Data(element, "Goods|GoodsID", [this, &shop](const tinyxml2::XMLElement* entry) {
        if (const ZRN_ShopGoodsTemplate* catalogue =
                getShopGoodsTemplate(static_cast<uint16_t>(ZRN_XmlRow(entry).IntAttribute("GoodsID"))))
        {
            // These copies go into the goods list, not the item goods list, and take no limits or
            // price steps from this file.
            auto goods = engine::RefPtr<ZRN_ShopGoodsTemplate>::adopt(catalogue->clone());
            shop->getGoods().pushBack(goods.get());
        }
        return true;
    });
    m_vShops.pushBack(shop.get());
}

bool ZRN_ShopTemplateData::initFirstPayConfig()
{
    m_vFirstPays.clear();
    readRecords(kFirstPayFile, "firstpays|firstpay", m_vFirstPays);
    return true;
}

bool ZRN_ShopTemplateData::initVipConfig()
{
    m_vVipTexts.clear();
    const engine::RefPtr<ZRN_XmlFile> file = ZRN_XmlFile::create(kVipFile);
    if (!file)
        return false;
    engine::RefArray* nodes = engine::RefArray::create();
    file->queryNodesByName("helps|help", nodes);
    // The "vip" attribute is the text itself, not a level. The level is the position in the file:
    // the first element is level 0, the third level 2, so reordering the elements shifts the
    // texts.
    for (engine::Ref* object : *nodes)
        m_vVipTexts.push_back(static_cast<ZRN_XmlNode*>(object)->attributeText("vip"));
    return true;
}

ZRN_ShopGoodsTemplate* ZRN_ShopTemplateData::getShopGoodsTemplate(uint16_t goodsId) const
{
    // A linear scan; with duplicate ids the earliest entry in the file wins, also for the clones
    // made by the shop readers.
    for (ZRN_ShopGoodsTemplate* goods : m_vGoods)
        if (goods->getGoodsID() == goodsId)
            return goods;
    return nullptr;
}

ZRN_ShopTemplate* ZRN_ShopTemplateData::getShopTemplete(uint16_t shopId) const
{
    // The stored id is an int and the argument has 16 bits, so a shop with an id below 0 or above
    // 65535 can never be found here.
    for (ZRN_ShopTemplate* shop : m_vShops)
        if (shop->getShopID() == shopId)
            return shop;
    return nullptr;
}

ZRN_SupplementItem* ZRN_ShopTemplateData::getSupplementItemByType(uint8_t type) const
{
    for (ZRN_SupplementItem* item : m_vSupplements)
        if (item->getType() == type)
            return item;
    return nullptr;
}

bool ZRN_ShopTemplateData::shopGoodsCanBuy(const ZRN_ShopGoodsTemplate* goods) const
{
    // Adds the null check; the decision itself is left to the goods.
    return goods && goods->shopGoodsCanBuy();
}
