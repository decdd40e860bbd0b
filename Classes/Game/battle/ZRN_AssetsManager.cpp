/*
 * Reads the background paths into a map by id, and five battle mode ids from the root element's
 * attributes. The mode getters look their id up through getAssetById, so a missing row gives an
 * empty path rather than an error.
 */
#include "battle/ZRN_AssetsManager.h"

#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"

#include "base/Log.h"

namespace
{
// getAssetById returns a reference, so the empty result needs storage that outlives the call; a
// temporary would dangle.
const std::string kNoAsset;
} // namespace

ZRN_AssetsManager::ZRN_AssetsManager() = default;

ZRN_AssetsManager::~ZRN_AssetsManager() = default;

bool ZRN_AssetsManager::load()
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTableFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
    {
        engine::log(engine::LogLevel::Error, std::string("asset table missing: ") + kTableFile);
        return false;
    }
    m_nWuLingDaHui = ZRN_XmlRow(root).IntAttribute("wldh", 0);
    m_nQianRuGongTing = ZRN_XmlRow(root).IntAttribute("qrgt", 0);
    m_nDiYuQingBing = ZRN_XmlRow(root).IntAttribute("dyqb", 0);
    m_nWeiJiaoMoWang = ZRN_XmlRow(root).IntAttribute("wjmw", 0);
    m_nWuDangLiLian = ZRN_XmlRow(root).IntAttribute("wdll", 0);
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("asset"); e; e = e->NextSiblingElement("asset"))
    {
        if (const char* path = e->Attribute("res"))
            m_mapAssets.emplace(ZRN_XmlRow(e).IntAttribute("id", 0), path);
    }
    return true;
}

void ZRN_AssetsManager::destroy()
{
    // The mode ids keep their values, but with the map empty their getters return the empty path
    // too.
    m_mapAssets.clear();
}

const std::string& ZRN_AssetsManager::getAssetById(int id) const
{
    const auto it = m_mapAssets.find(id);
    return it == m_mapAssets.end() ? kNoAsset : it->second;
}
