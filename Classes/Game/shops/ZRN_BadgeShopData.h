#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"
#include "shops/ZRN_GoodsBoughtData.h"
#include "shops/ZRN_ShopInfoData.h"

class ZRN_MsgFieldReader;

// The lists and states of the two server-made shops, the reputation shop (10004) and the
// black market (10003), from the shop-list messages.
//
// Shop block: u16 shop id; for 10004 and 10003 an information block (str activity name,
// u32 activity end, u8 multiplier, u16 discounts, u32 next refresh); u16 m and m slots
// (u8 type, u16 goods id, u32 number, u8 cost type, u32 cost value, u8 bought, u8 index);
// u16 refreshes left. A block of another shop is read and dropped.
class ZRN_BadgeShopData : public ZRN_ServerData
{
public:
    static constexpr uint16_t kBlackMarket = 10003;
    static constexpr uint16_t kReputationShop = 10004;

    ZRN_BadgeShopData();
    ~ZRN_BadgeShopData() override;

    // 10711: u16 n, n shop blocks; both lists are emptied first.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    // 10721 after its result: u16 n, n shop blocks; each arriving shop's list is replaced.
    virtual bool readMsgRefreshBuffer(ZRN_MsgBuffer& buffer);
    // 10730: one shop block without a count; that shop's list is replaced.
    virtual bool readMsgAutoRefreshBuffer(ZRN_MsgBuffer& buffer);

    engine::RefVector<ZRN_GoodsBoughtData>& getBadgeList() { return m_vBadge; }
    engine::RefVector<ZRN_GoodsBoughtData>& getTreasureList() { return m_vTreasure; }
    ZRN_ShopInfoData* getBadgeInfo() const { return m_pBadgeInfo.get(); }
    ZRN_ShopInfoData* getTreasureInfo() const { return m_pTreasureInfo.get(); }
    // The list and information of the shop; null for another id.
    engine::RefVector<ZRN_GoodsBoughtData>* listOf(uint16_t shopId);
    ZRN_ShopInfoData* infoOf(uint16_t shopId) const;
    // Marks the first slot of the shop's list with the index as bought; false when none.
    bool markBought(uint16_t shopId, uint16_t index);

private:
    void readBlock(ZRN_MsgFieldReader& reader, bool replaceList);

    engine::RefVector<ZRN_GoodsBoughtData> m_vBadge;
    engine::RefVector<ZRN_GoodsBoughtData> m_vTreasure;
    engine::RefPtr<ZRN_ShopInfoData> m_pBadgeInfo;
    engine::RefPtr<ZRN_ShopInfoData> m_pTreasureInfo;
};
