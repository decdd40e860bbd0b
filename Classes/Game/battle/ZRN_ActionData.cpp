/*
 * Fills two maps from two XML files and answers lookups by action id and by an ordered pair of
 * action kinds. load runs both readers, and each replaces its own map. The action map owns its
 * entries, so plain pointers taken from them hold only until loadAction or destroy empties it.
 */
#include "battle/ZRN_ActionData.h"

#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"

#include "base/Log.h"

ZRN_ActionData::ZRN_ActionData() = default;

ZRN_ActionData::~ZRN_ActionData() = default;

bool ZRN_ActionData::load()
{
    // Neither result is checked, so a missing file costs only its own table and is reported in the
    // log.
    loadAction(kActionFile);
    loadActionTime(kActionTimeFile);
    return true;
}

void ZRN_ActionData::destroy()
{
    m_mapActions.clear();
}

bool ZRN_ActionData::loadAction(const std::string& path)
{
    // Emptied before the file is read, so a failed read leaves no actions. loadActionTime clears
    // only after it has found a root, and so keeps the earlier pauses on failure.
    m_mapActions.clear();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(path);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
    {
        engine::log(engine::LogLevel::Error, "battle action table missing: " + path);
        return false;
    }
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("action"); e; e = e->NextSiblingElement("action"))
    {
        auto action = std::make_shared<ZRN_SkillAction>();
        if (action->readXmlData(e))
            m_mapActions.emplace(action->getActionID(), action);
    }
    return true;
}

bool ZRN_ActionData::loadActionTime(const std::string& path)
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(path);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
    {
        engine::log(engine::LogLevel::Error, "battle pause table missing: " + path);
        return false;
    }
    m_mapDelays.clear();
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("actiontime"); e;
         e = e->NextSiblingElement("actiontime"))
    {
        // The cast keeps the low 8 bits, so the two kinds fit the halves of a 16-bit key. Kinds 2
        // and 3 give 2 * 256 + 3 = 515, while 3 and 2 give 770: the order of the pair matters.
        const auto first = static_cast<uint8_t>(ZRN_XmlRow(e).IntAttribute("actionType1", 0));
        const auto second = static_cast<uint8_t>(ZRN_XmlRow(e).IntAttribute("actionType2", 0));
        m_mapDelays.emplace(delayKey(first, second), ZRN_XmlRow(e).FloatAttribute("time", 0.f));
    }
    return true;
}

std::shared_ptr<ZRN_SkillAction> ZRN_ActionData::getActionByID(uint16_t id) const
{
    const auto it = m_mapActions.find(id);
    return it == m_mapActions.end() ? nullptr : it->second;
}

float ZRN_ActionData::getActionDelayTimeByType(uint8_t firstType, uint8_t secondType) const
{
    const auto it = m_mapDelays.find(delayKey(firstType, secondType));
    return it == m_mapDelays.end() ? 0.f : it->second;
}
