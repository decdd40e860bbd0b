/*
 * Looks up voice files by id and plays them through the audio system. Loading fills two separate
 * maps, so one id can name a function voice and a battle voice at once. Function voices share one
 * remembered handle, so a new one cuts off the last; battle voices keep no handle and may overlap.
 * load() has to run before a lookup can find anything.
 */
#include "player/ZRN_RoleSoundSystem.h"

#include "framework/tables/ZRN_Singleton.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"
#include "player/ZRN_SystemAudio.h"

#include "base/Log.h"

namespace
{
// The getters return references, so the result for an unknown id must outlive the call.
const std::string kNoFile;

// Every "sound" of every `group` element under the root.
void readVoices(const tinyxml2::XMLElement* root, const char* group, std::map<uint16_t, std::string>& voices)
{
    for (const tinyxml2::XMLElement* list = root->FirstChildElement(group); list;
         list = list->NextSiblingElement(group))
    {
        for (const tinyxml2::XMLElement* e = list->FirstChildElement("sound"); e; e = e->NextSiblingElement("sound"))
        {
            // The id is narrowed to 16 bits: 65537 is stored as 1, and a missing id as 0. emplace
            // ignores an id already in the map, so of two entries with id 5 the earlier path wins.
            if (const char* file = e->Attribute("path"))
                voices.emplace(static_cast<uint16_t>(ZRN_XmlRow(e).IntAttribute("id", 0)), file);
        }
    }
}

const std::string& find(const std::map<uint16_t, std::string>& voices, uint16_t id)
{
    const auto it = voices.find(id);
    return it == voices.end() ? kNoFile : it->second;
}
} // namespace

ZRN_RoleSoundSystem::ZRN_RoleSoundSystem() = default;

ZRN_RoleSoundSystem::~ZRN_RoleSoundSystem() = default;

bool ZRN_RoleSoundSystem::load()
{
    m_mapFunctionSounds.clear();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTableFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
    {
        engine::log(engine::LogLevel::Error, std::string("voice table missing: ") + kTableFile);
        return false;
    }
    readVoices(root, "functions", m_mapFunctionSounds);
    readVoices(root, "battle", m_mapBattleSounds);
    return true;
}

void ZRN_RoleSoundSystem::destroy()
{
    m_mapFunctionSounds.clear();
    m_mapBattleSounds.clear();
}

const std::string& ZRN_RoleSoundSystem::getFunctionSound(uint16_t id) const
{
    return find(m_mapFunctionSounds, id);
}

const std::string& ZRN_RoleSoundSystem::getBattleSound(uint16_t id) const
{
    return find(m_mapBattleSounds, id);
}

bool ZRN_RoleSoundSystem::playFunctionSound(uint16_t id)
{
    const std::string& path = getFunctionSound(id);
    // An entry whose path is an empty string counts as having no voice, just like an unknown id.
    if (path.empty())
        return false;
    ZRN_SystemAudio* audio = ZRN_Singleton<ZRN_SystemAudio>::getInstance();
    // 0 means no voice has been started, so there is nothing to stop.
    if (m_nFunctionSound != 0)
        audio->stopSound(m_nFunctionSound);
    // With sound off playSoundEx gives 0, which also clears the remembered handle. The result is
    // still true, since it tells that the voice exists and not that it was heard.
    m_nFunctionSound = audio->playSoundEx(path.c_str(), false);
    return true;
}

bool ZRN_RoleSoundSystem::playBattleSound(uint16_t id)
{
    const std::string& path = getBattleSound(id);
    if (path.empty())
        return false;
    // The handle is dropped, so a battle voice cannot be stopped from here.
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSoundEx(path.c_str(), false);
    return true;
}
