/*
 * Loads the difficulties of both daily challenges from one table and keeps them in two lists,
 * chosen by each chapter's type. File order matters, since a row's position becomes the difficulty
 * number sent to the server.
 */
#include "adventure/ZRN_BattleCoinSystem.h"

#include "base/Log.h"
#include "base/RefPtr.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"

#include <tinyxml2.h>

ZRN_BattleCoinSystem::ZRN_BattleCoinSystem() = default;

ZRN_BattleCoinSystem::~ZRN_BattleCoinSystem() = default;

bool ZRN_BattleCoinSystem::load()
{
    // Emptying the lists first keeps a second load from appending duplicates, which would also
    // shift the difficulty numbers.
    destroy();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTableFile);
    const tinyxml2::XMLElement* root = document ? document->FirstChildElement() : nullptr;
    if (!root)
    {
        engine::log(engine::LogLevel::Error, std::string("challenge table missing: ") + kTableFile);
        return false;
    }
    for (const tinyxml2::XMLElement* chapter = root->FirstChildElement("chapter"); chapter;
         chapter = chapter->NextSiblingElement())
    {
        const int type = ZRN_XmlRow(chapter).IntAttribute("type");
        // A chapter of another type gets no list; its rows are still parsed but then dropped.
        engine::RefVector<ZRN_BattleCoinCfg>* list =
            type == 1 ? &m_vBattleCoin : type == 2 ? &m_vDiyuqingbing : nullptr;
        for (const tinyxml2::XMLElement* row = chapter->FirstChildElement("rewards"); row;
             row = row->NextSiblingElement("rewards"))
        {
            // The local pointer takes over the reference from new, and the list adds its own. A
            // record that is not listed is therefore freed at the end of the pass.
            auto cfg = engine::RefPtr<ZRN_BattleCoinCfg>::adopt(new ZRN_BattleCoinCfg());
            if (cfg->readXmlData(row) && list)
                list->pushBack(cfg.get());
        }
    }
    return true;
}

void ZRN_BattleCoinSystem::destroy()
{
    m_vBattleCoin.clear();
    m_vDiyuqingbing.clear();
}
