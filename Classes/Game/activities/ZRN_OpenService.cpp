/*
 * Fills the fund's totals and its two tier lists from one XML table. The constructor and load()
 * both go through read(), which empties the lists first, so a second load replaces the tiers
 * instead of appending to them.
 */
#include "activities/ZRN_OpenService.h"

#include "activities/ZRN_OpenServiceFuli.h"
#include "activities/ZRN_OpenServiceGold.h"
#include "framework/tables/ZRN_XmlFile.h"

ZRN_OpenService::ZRN_OpenService()
{
    read();
}

ZRN_OpenService::~ZRN_OpenService() = default;

bool ZRN_OpenService::load()
{
    read();
    return true;
}

void ZRN_OpenService::destroy()
{
    m_vGold.clear();
    m_vFuli.clear();
}

void ZRN_OpenService::read()
{
    destroy();
    // Zeroed before the file is opened, since destroy() empties only the lists and a missing
    // document returns before these are set.
    m_nNeedVip = m_nNeedGold = m_nTotalGold = 0;
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTableFile);
    const tinyxml2::XMLElement* root = document ? document->FirstChildElement() : nullptr;
    if (!root)
        return;
    const ZRN_XmlRow fund(root);
    m_nNeedVip = fund.IntAttribute("need_vip", 0);
    m_nNeedGold = fund.IntAttribute("need_gold", 0);
    m_nTotalGold = fund.IntAttribute("all_gold", 0);
    ZRN_XmlFile::readRows(root, "funds|funds", m_vGold);
    ZRN_XmlFile::readRows(root, "welfares|welfares", m_vFuli);
}
