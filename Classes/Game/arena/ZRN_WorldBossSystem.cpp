/*
 * Reads the inspire options from XML into an ordered list of reference-counted rows. The
 * constructor calls load, so the table is already filled, or empty after a failed read, when the
 * first caller sees it.
 */
#include "arena/ZRN_WorldBossSystem.h"

#include "base/Log.h"
#include "base/RefPtr.h"
#include "framework/tables/ZRN_XmlFile.h"

#include <tinyxml2.h>

ZRN_WorldBossSystem::ZRN_WorldBossSystem()
{
    load();
}

ZRN_WorldBossSystem::~ZRN_WorldBossSystem() = default;

void ZRN_WorldBossSystem::load()
{
    m_vBuffs.clear();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTableFile);
    const tinyxml2::XMLElement* root = document ? document->FirstChildElement() : nullptr;
    if (!root)
    {
        engine::log(engine::LogLevel::Error, std::string("inspire table missing: ") + kTableFile);
        return;
    }
    for (const tinyxml2::XMLElement* row = root->FirstChildElement("buff"); row; row = row->NextSiblingElement("buff"))
    {
        auto cfg = engine::RefPtr<ZRN_WolldBossCfg>::adopt(new ZRN_WolldBossCfg());
        // Only accepted rows take a place: if the second of three elements is refused, the third
        // becomes kind 2.
        if (cfg->readXmlData(row))
            m_vBuffs.pushBack(cfg.get());
    }
}
