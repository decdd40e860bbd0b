/*
 * Copies the attributes of one XML element into the fields of a VIP level row, and refuses a null
 * element before any field is touched.
 */
#include "shops/ZRN_VipConfig.h"

#include "framework/tables/ZRN_XmlRow.h"

namespace
{
template <class T>
void readInto(const ZRN_XmlRow& row, const char* name, T& field)
{
    // The value is read as an int, 0 when absent, then narrowed to the field's own type without a
    // range check: 65535 still fits a uint16_t field, while 65536 would be stored as 0.
    field = static_cast<T>(row.IntAttribute(name, 0));
}
} // namespace

bool ZRN_VipConfig::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    readInto(row, "level", m_nLevel);
    readInto(row, "lvuppay", m_nUpPay);
    readInto(row, "tili_max", m_nEnergyMax);
    readInto(row, "tili_buy_max", m_nEnergyBuyMax);
    readInto(row, "jingli_max", m_nJingLiMax);
    readInto(row, "jingli_buy_max", m_nJingLiBuyMax);
    readInto(row, "equipshop_refresh_max", m_nEquipShopRefreshMax);
    readInto(row, "repushop_refresh_max", m_nRepuShopRefresh);
    readInto(row, "advanture_reset", m_nAdventureReset);
    readInto(row, "arena_buy_max", m_nArenaTimesMax);
    readInto(row, "wdll_num", m_nWdllTimes);
    readInto(row, "coin_num", m_nCoinBuyMax);
    readInto(row, "super_exp_pill", m_nSuperExpPillsMax);
    return true;
}
