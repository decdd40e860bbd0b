/*
 * Holds the goods and the shop details of two shops, filled from server messages. The three
 * readers share readBlock: the full message empties both lists first, while the refresh messages
 * replace only the lists of the shops they name. markBought then changes a single slot in place.
 */
#include "shops/ZRN_BadgeShopData.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "shops/ZRN_ShopTemplateData.h"

ZRN_BadgeShopData::ZRN_BadgeShopData()
    : m_pBadgeInfo(engine::RefPtr<ZRN_ShopInfoData>::adopt(new ZRN_ShopInfoData())),
      m_pTreasureInfo(engine::RefPtr<ZRN_ShopInfoData>::adopt(new ZRN_ShopInfoData()))
{
}

ZRN_BadgeShopData::~ZRN_BadgeShopData() = default;

// Knows the same shop ids as infoOf; a new shop needs a branch in both, since readBlock uses the
// pair together.
engine::RefVector<ZRN_GoodsBoughtData>* ZRN_BadgeShopData::listOf(uint16_t shopId)
{
    if (shopId == kReputationShop)
        return &m_vBadge;
    if (shopId == kBlackMarket)
        return &m_vTreasure;
    return nullptr;
}

ZRN_ShopInfoData* ZRN_BadgeShopData::infoOf(uint16_t shopId) const
{
    if (shopId == kReputationShop)
        return m_pBadgeInfo.get();
    if (shopId == kBlackMarket)
        return m_pTreasureInfo.get();
    return nullptr;
}

// False for an unknown shop or an index that no slot has; nothing is changed then.
bool ZRN_BadgeShopData::markBought(uint16_t shopId, uint16_t index)
{
    engine::RefVector<ZRN_GoodsBoughtData>* list = listOf(shopId);
    if (!list)
        return false;
    for (ZRN_GoodsBoughtData* slot : *list)
        if (slot->getIndex() == index)
        {
            slot->setIsbuy(true);
            return true;
        }
    return false;
}

bool ZRN_BadgeShopData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    // Both are emptied before reading, so a shop that the message leaves out ends with no goods.
    m_vBadge.clear();
    m_vTreasure.clear();
    ZRN_MsgFieldReader reader(buffer);
    reader.readList([this, &reader] { readBlock(reader, false); });
    return reader.isComplete();
}

bool ZRN_BadgeShopData::readMsgRefreshBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    reader.readList([this, &reader] { readBlock(reader, true); });
    return reader.isComplete();
}

// This message carries one block without a count in front, so the block is read directly.
bool ZRN_BadgeShopData::readMsgAutoRefreshBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    readBlock(reader, true);
    return reader.isComplete();
}

void ZRN_BadgeShopData::readBlock(ZRN_MsgFieldReader& reader, bool replaceList)
{
    const uint16_t shopId = reader.u16();
    engine::RefVector<ZRN_GoodsBoughtData>* list = listOf(shopId);
    ZRN_ShopInfoData* info = infoOf(shopId);
    if (list && replaceList)
        list->clear();
    if (info)
    {
        // The reads follow the order of the fields in the message, so they cannot be rearranged.
        std::string name;
        reader.into(name);
        info->setActivityName(name);
        info->setActivityEndTime(reader.u32());
        info->setMul(reader.u8());
        info->setDiscounts(reader.u16());
        info->setNextRefreshTime(reader.u32());
    }
    reader.readList([&reader, list] {
        // adopt takes over the reference from new; the slot is freed at the end of the call unless
        // the list has taken its own.
        auto slot = engine::RefPtr<ZRN_GoodsBoughtData>::adopt(new ZRN_GoodsBoughtData());
        slot->setType(reader.u8());
        slot->setShopGoods(ZRN_ShopTemplateData::getInstance()->getShopGoodsTemplate(reader.u16()));
        slot->setNum(reader.u32());
        slot->setCostType(reader.u8());
        slot->setCostValue(reader.u32());
        slot->setIsbuy(reader.u8() != 0);
        uint8_t index = 0;
        // The index is the last field of an entry, so a failure here means the entry is cut short,
        // and it is not added.
        if (!reader.into(index))
            return;
        slot->setIndex(index);
        if (list)
            list->pushBack(slot.get());
    });
    // Read into a local first, so that a message cut short leaves the earlier count of refreshes
    // in place.
    const uint16_t left = reader.u16();
    if (info && reader.isComplete())
        info->setLeftRefreshTimes(left);
}
