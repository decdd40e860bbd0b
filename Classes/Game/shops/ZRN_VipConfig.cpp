#include "shops/ZRN_VipConfig.h"

namespace
{
template <class T>
void readInto(const tinyxml2::XMLElement* element, const char* name, T& field)
{
    field = static_cast<T>(element->IntAttribute(name, 0));
}
} // namespace

bool ZRN_VipConfig::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    readInto(element, "level", m_nLevel);
    readInto(element, "lvuppay", m_nUpPay);
    readInto(element, "tili_max", m_nEnergyMax);
    readInto(element, "tili_buy_max", m_nEnergyBuyMax);
    readInto(element, "jingli_max", m_nJingLiMax);
    readInto(element, "jingli_buy_max", m_nJingLiBuyMax);
    readInto(element, "equipshop_refresh_max", m_nEquipShopRefreshMax);
    readInto(element, "repushop_refresh_max", m_nRepuShopRefresh);
    readInto(element, "advanture_reset", m_nAdventureReset);
    readInto(element, "arena_buy_max", m_nArenaTimesMax);
    readInto(element, "wdll_num", m_nWdllTimes);
    readInto(element, "coin_num", m_nCoinBuyMax);
    readInto(element, "super_exp_pill", m_nSuperExpPillsMax);
    return true;
}
