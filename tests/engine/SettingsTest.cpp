/*
 * Checks that settings reach their file and come back unchanged. Values are written through the
 * shared instance, which is then destroyed and created again so that the answers must come from
 * disk. Outside a batch each change is saved at once; inside one, saving waits for the outermost
 * batch to close.
 */
#include "EngineFixture.h"

#include "base/LogCapture.h"
#include "platform/FileUtils.h"
#include "platform/Settings.h"

#include <fstream>

using namespace engine;

namespace {

class SettingsTest : public EngineFixture {
protected:
    // Drops the shared instance and loads a new one from the file. Pointers obtained earlier must
    // be replaced with the result.
    static Settings* fresh()
    {
        Settings::destroyInstance();
        return Settings::getInstance();
    }
};

} // namespace

TEST_F(SettingsTest, ValuesSurviveANewStoreInstance)
{
    Settings* s = Settings::getInstance();
    EXPECT_EQ(s->getFilePath(), writablePath() + "settings.xml");
    s->setBoolForKey("music", false);
    s->setBoolForKey("FirstSetting", true);
    s->setIntegerForKey("12_speed_lv", 3);
    // The smallest int, written as a subtraction because 2147483648 does not fit an int literal.
    s->setIntegerForKey("negative", -2147483647 - 1);
    s->setFloatForKey("volume", 0.1f);
    s->setDoubleForKey("precise", 1.0 / 3.0);
    // Markup characters, quotes and non-ASCII bytes must survive being stored as XML.
    s->setStringForKey("name", "a<b>&\"c\" \xE4\xB8\xAD");
    s->setStringForKey("empty", "");

    s = fresh();
    EXPECT_FALSE(s->getBoolForKey("music", true));
    EXPECT_TRUE(s->getBoolForKey("FirstSetting"));
    EXPECT_EQ(s->getIntegerForKey("12_speed_lv"), 3);
    EXPECT_EQ(s->getIntegerForKey("negative"), -2147483647 - 1);
    // Exact equality is intended: enough digits must be stored to restore the same bits.
    EXPECT_EQ(s->getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(s->getDoubleForKey("precise"), 1.0 / 3.0);
    EXPECT_EQ(s->getStringForKey("name"), "a<b>&\"c\" \xE4\xB8\xAD");
    EXPECT_TRUE(s->hasKey("empty"));
    // A stored empty string is a value, so the default "x" is not used.
    EXPECT_EQ(s->getStringForKey("empty", "x"), "");

    s->deleteValueForKey("music");
    // The stored value was false, so getting the default true proves the deletion reached the
    // file.
    EXPECT_TRUE(fresh()->getBoolForKey("music", true));
}

TEST_F(SettingsTest, MissingOrMistypedValuesGiveTheDefault)
{
    Settings* s = Settings::getInstance();
    s->setStringForKey("word", "abc");
    s->setStringForKey("big", "99999999999");
    s->setStringForKey("half", "12abc");
    // Text must be a number as a whole, so "12abc" gives the default. "99999999999" is too large
    // for an int but still valid as a float.
    struct Case {
        const char* key;
        int asInt;
        bool asBool;
        float asFloat;
    } cases[] = {{"missing", 7, true, 1.5f}, {"word", 7, true, 1.5f}, {"big", 7, true, 99999999999.f}, {"half", 7, true, 1.5f}};
    for (const Case& c : cases) {
        EXPECT_EQ(s->getIntegerForKey(c.key, 7), c.asInt) << c.key;
        EXPECT_EQ(s->getBoolForKey(c.key, true), c.asBool) << c.key;
        EXPECT_EQ(s->getFloatForKey(c.key, 1.5f), c.asFloat) << c.key;
    }
    EXPECT_EQ(s->getStringForKey("missing", "def"), "def");
}

TEST_F(SettingsTest, AnUnreadableFileMeansNoSettingsAndIsReplacedOnTheNextChange)
{
    // The temporary stream closes at the end of this statement, so the unfinished XML is on disk
    // before the reload.
    std::ofstream(writablePath() + "settings.xml") << "<settings><entry key=\"music\">true";
    LogCapture capture;
    Settings* s = fresh();
    EXPECT_EQ(capture.count(LogLevel::Warning, "unreadable"), 1u);
    EXPECT_FALSE(s->hasKey("music"));
    s->setBoolForKey("sound", true);
    EXPECT_TRUE(fresh()->getBoolForKey("sound"));
}

// Changes inside a batch reach the file together, once, when the outermost batch closes.
TEST_F(SettingsTest, ABatchWritesItsChangesInOneReplacement)
{
    Settings* s = Settings::getInstance();
    const std::string path = s->getFilePath();
    {
        Settings::Batch outer(*s);
        s->setStringForKey("FirstSetting", "NO");
        {
            Settings::Batch inner(*s);
            s->setBoolForKey("music", true);
        }
        // Closing the inner batch must not save. No file exists yet, so its absence proves nothing
        // was written.
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(path)) << "nothing written while a batch is open";
        s->setBoolForKey("sound", true);
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(path));
    }
    s = fresh();
    EXPECT_EQ(s->getStringForKey("FirstSetting"), "NO");
    EXPECT_TRUE(s->getBoolForKey("music"));
    EXPECT_TRUE(s->getBoolForKey("sound"));
    s->setIntegerForKey("after", 1);
    EXPECT_EQ(fresh()->getIntegerForKey("after"), 1) << "outside a batch every change is written at once";
}
