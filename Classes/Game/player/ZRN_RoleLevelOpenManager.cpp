#include "player/ZRN_RoleLevelOpenManager.h"

#include <memory>
#include <vector>

#include "framework/tables/ZRN_XmlFile.h"

ZRN_RoleLevelOpenManager::ZRN_RoleLevelOpenManager()
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
        return;
    for (const tinyxml2::XMLElement* row = root->FirstChildElement("lvup_pro"); row;
         row = row->NextSiblingElement("lvup_pro"))
    {
        auto* item = new ZRN_RoleLevelItem();
        if (item->readXmlData(row))
            m_rows.pushBack(item);
        item->release();
    }
}

bool ZRN_RoleLevelOpenManager::pick(Rows& rows, uint32_t level, uint32_t vip) const
{
    std::vector<ZRN_RoleLevelItem*> future, now, past;
    for (ZRN_RoleLevelItem* row : m_rows)
        (row->getLevel() > level ? future : row->getLevel() == level ? now : past).push_back(row);
    const auto full = [&rows] { return rows.size() >= kMaxRows; };
    const auto addEligible = [&](const std::vector<ZRN_RoleLevelItem*>& from) {
        for (ZRN_RoleLevelItem* row : from)
        {
            if (full())
                return;
            if (row->getVipLevel() > vip)
                rows.pushBack(row);
        }
    };
    // The highest rows below the level go in front, without the VIP test.
    const auto fillFromPast = [&] {
        while (!full() && !past.empty())
        {
            rows.insert(0, past.back());
            past.pop_back();
        }
    };

    if (future.empty())
    {
        addEligible(std::vector<ZRN_RoleLevelItem*>(past.rbegin(), past.rend()));
    }
    else if (!now.empty())
    {
        addEligible(now);
        addEligible(future);
        fillFromPast();
    }
    else if (past.empty())
    {
        addEligible(future);
    }
    else
    {
        if (!full())
        {
            rows.pushBack(past.back());
            past.pop_back();
        }
        addEligible(future);
        fillFromPast();
    }
    return full();
}
