/*
 * Plays music and effects by id or by path, gated by two switches. The constructor takes the
 * switches from the settings store and load() fills the table that turns ids into files. Music
 * remembers its current id so that a repeated request does not restart it; effects remember the
 * handle of the last one played by id. Stopping, pausing and preloading ignore the switches.
 */
#include "player/ZRN_SystemAudio.h"

#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"

#include "audio/AudioEngine.h"
#include "platform/Settings.h"

#include <vector>

namespace
{
const std::string kNoFile;

engine::AudioEngine* audio()
{
    return engine::AudioEngine::getInstance();
}
} // namespace

ZRN_SystemAudio::ZRN_SystemAudio()
{
    engine::Settings* settings = engine::Settings::getInstance();
    // A missing key reads as "YES" and so counts as a first run; the "NO" written below makes
    // later starts take the other branch.
    if (settings->getStringForKey(kKeyFirstSetting, "YES") == "YES")
    {
        // One write: the first-run mark never lands without the switches it turns on.
        engine::Settings::Batch firstRun(*settings);
        settings->setStringForKey(kKeyFirstSetting, "NO");
        settings->setBoolForKey(kKeyMusic, true);
        settings->setBoolForKey(kKeySound, true);
        m_bMusicEnable = true;
        m_bSoundEnable = true;
    }
    else
    {
        m_bMusicEnable = settings->getBoolForKey(kKeyMusic, false);
        m_bSoundEnable = settings->getBoolForKey(kKeySound, false);
    }
    audio()->setEffectsVolume(0.8f);
    audio()->setBackgroundMusicVolume(0.9f);
}

ZRN_SystemAudio::~ZRN_SystemAudio() = default;

bool ZRN_SystemAudio::load()
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTableFile);
    // Nodes are gathered before the old table is cleared, so an unreadable or empty file keeps it.
    // The pointers belong to the document, which must live until the loop below ends.
    std::vector<const tinyxml2::XMLElement*> nodes;
    ZRN_XmlFile::readNodes4Tinyxml2Data(document.get(), "background|music", [&nodes](const tinyxml2::XMLElement* e) {
        nodes.push_back(e);
        return true;
    });
    if (nodes.empty())
        return true;
    m_mapAudioFiles.clear();
    for (const tinyxml2::XMLElement* node : nodes)
    {
        const char* path = node->Attribute("filepath");
        // The first entry of a type wins. One without a path is stored as an empty string, which
        // getAudioFile's callers cannot tell from an unknown id.
        m_mapAudioFiles.emplace(ZRN_XmlRow(node).IntAttribute("type"), path ? path : "");
    }
    return true;
}

void ZRN_SystemAudio::destroy()
{
    m_mapAudioFiles.clear();
}

const std::string& ZRN_SystemAudio::getAudioFile(int id) const
{
    const auto it = m_mapAudioFiles.find(id);
    return it == m_mapAudioFiles.end() ? kNoFile : it->second;
}

void ZRN_SystemAudio::playMusic(int id, bool loop)
{
    // The switch is tested before the id is recorded, so a request made while music is off leaves
    // no trace.
    if (!m_bMusicEnable || id == m_nCurrentMusic)
        return;
    m_nCurrentMusic = id;
    playMusicEx(getAudioFile(id).c_str(), loop);
}

void ZRN_SystemAudio::playMusicEx(const char* path, bool loop)
{
    // Leaves m_nCurrentMusic alone, so getCurrentMusicId() does not reflect music started by path.
    if (m_bMusicEnable)
        audio()->playBackgroundMusic(path ? path : "", loop);
}

void ZRN_SystemAudio::preloadBackgroundMusic(int id)
{
    audio()->preloadBackgroundMusic(getAudioFile(id));
}

void ZRN_SystemAudio::stopMusic()
{
    audio()->stopBackgroundMusic();
}

uint32_t ZRN_SystemAudio::playSound(int id, bool loop)
{
    return playEffect(id, loop, 1.0f);
}

uint32_t ZRN_SystemAudio::playSound(int id, bool loop, float gain)
{
    return playEffect(id, loop, gain);
}

uint32_t ZRN_SystemAudio::playEffect(int id, bool loop, float gain)
{
    if (!m_bSoundEnable)
        return 0;
    // Both playSound overloads end here, so either one replaces the last handle.
    m_nLastSound = audio()->playEffect(getAudioFile(id), loop, 1.0f, 0.0f, gain);
    return m_nLastSound;
}

uint32_t ZRN_SystemAudio::playSoundEx(const char* path, bool loop)
{
    if (!m_bSoundEnable)
        return 0;
    // Not recorded as the last sound: if a click got handle 12 and a voice then got 13 here,
    // stopLastSound stops 12.
    return audio()->playEffect(path ? path : "", loop, 1.0f, 0.0f, 1.0f);
}

void ZRN_SystemAudio::stopSound(uint32_t handle)
{
    audio()->stopEffect(handle);
}

void ZRN_SystemAudio::stopLastSound()
{
    stopSound(m_nLastSound);
}

void ZRN_SystemAudio::enableSound(bool enable)
{
    // Sets the flag in memory; the settings store is not written here.
    m_bSoundEnable = enable;
}

void ZRN_SystemAudio::enableMusic(bool enable)
{
    // Set before playMusic, which would otherwise return at once.
    m_bMusicEnable = enable;
    if (enable)
    {
        playMusic(kMusicHome, true);
    }
    else
    {
        stopMusic();
        // Needed for switching on again: with music 0 playing, off sets the id to -1 and on starts
        // 0. Were the id still 0, playMusic would take it as already playing.
        m_nCurrentMusic = kNoMusic;
    }
}

void ZRN_SystemAudio::onEnterBackground()
{
    // The current id is kept, so the same music can resume later.
    audio()->pauseBackgroundMusic();
}

void ZRN_SystemAudio::onEnterForeground()
{
    audio()->resumeBackgroundMusic();
}
