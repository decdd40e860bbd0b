/*
 * Prepares a connected scene whose guide and story tables are files written by the test. SetUp
 * creates the directory, adds it to the search path and sets the click sound hook. A table has to
 * be written before it is loaded: writeGuide first, then guide(), which calls load each time.
 */
#include "GuideFixture.h"

#include <filesystem>
#include <fstream>

#include "events/EventDispatcher.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/tables/ZRN_Singleton.h"
#include "platform/FileUtils.h"
#include "player/ZRN_ClickSound.h"
#include "player/ZRN_SynopsisConfig.h"
#include "player/ZRN_TutorialSystem.h"
#include "scene/Director.h"
#include "ui/MenuItem.h"

void GuideFixture::SetUp()
{
    ServerFixture::SetUp();
    m_configDir = engine::FileUtils::getInstance()->getWritablePath() + "guide/";
    std::filesystem::create_directories(m_configDir + "config");
    engine::FileUtils::getInstance()->addSearchPath(m_configDir, true);
    director()->getEventDispatcher()->setClickHook(playClickSound);
}

void GuideFixture::destroyExtraSingletons()
{
    // The demonstration fight's reply loads every table.
    if (ZRN_Singleton<ZRN_DataCenter>::hasInstance())
    {
        // The tables are released while their owner still exists; the check above skips this when
        // no data centre was made.
        ZRN_Singleton<ZRN_DataCenter>::getInstance()->destroyAllNativateData();
        ZRN_Singleton<ZRN_DataCenter>::destroyInstance();
    }
    ZRN_Singleton<ZRN_SynopsisConfig>::destroyInstance();
    ServerFixture::destroyExtraSingletons();
}

void GuideFixture::writeConfig(const std::string& name, const std::string& xml)
{
    // The temporary stream closes at the end of this statement, so the file is complete before
    // cached lookups are dropped.
    std::ofstream(m_configDir + "config/" + name) << xml;
    engine::FileUtils::getInstance()->purgeCachedEntries();
}

void GuideFixture::writeGuide(const std::string& steps)
{
    writeConfig("tutorials.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tutorials>\n" + steps + "</tutorials>\n");
}

ZRN_TutorialSystem* GuideFixture::guide()
{
    ZRN_TutorialSystem* system = ZRN_Singleton<ZRN_TutorialSystem>::getInstance();
    system->load();
    return system;
}

bool GuideFixture::waitForState(int state, int frames)
{
    return runUntil([state] { return ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getWaitState() == state; },
                    frames);
}

void GuideFixture::press(engine::Node* node)
{
    auto* item = dynamic_cast<engine::MenuItem*>(node);
    // A failed assertion returns from press only; the calling test goes on.
    ASSERT_NE(item, nullptr);
    item->activate();
}

engine::Node* GuideFixture::moreButton(engine::Node* home)
{
    return findByName(home, "more_button");
}
