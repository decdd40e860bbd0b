#include "EngineFixture.h"

#include "platform/FileUtils.h"
#include "social/ZRN_DirtyWordsManager.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Filter = ZRN_Singleton<ZRN_DirtyWordsManager>;

class WordFilterTest : public EngineFixture
{
protected:
    void useRoot(const std::string& root)
    {
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(root);
    }
    void destroyExtraSingletons() override { Filter::destroyInstance(); }
};

struct Case
{
    const char* text;
    const char* replaced;
    bool dirty;
};

TEST_F(WordFilterTest, ReplacesEveryWordInListOrderWithTwoStars)
{
    useRoot(ZRN_TESTS_DIR "/account_service/fixtures/");
    ZRN_DirtyWordsManager* filter = Filter::getInstance();
    // Words in file order: 坏蛋王, ab, bc, ab, **x, shit (the element without a word and the
    // empty word add nothing).
    const Case cases[] = {
        {"你是坏蛋王吗", "你是**吗", true},     // nine bytes become two
        {"abab", "****", true},                 // adjacent occurrences
        {"abc", "**c", true},                   // bc is searched in the text ab left behind
        {"abx", "**", true},                    // a later word matches the stars of an earlier one
        {"SHIT Shit", "SHIT Shit", false},      // case-sensitive
        {"a b", "a b", false},
        {"", "", false},
    };
    for (const Case& c : cases)
    {
        std::string text = c.text;
        EXPECT_EQ(filter->checkDirtyWords(c.text), c.dirty) << c.text;
        EXPECT_EQ(filter->checkAndReplaceDirtyWords(text), c.dirty) << c.text;
        EXPECT_EQ(text, c.replaced) << c.text;
    }
}

TEST_F(WordFilterTest, AddedAndRemovedWords)
{
    useRoot(ZRN_TESTS_DIR "/account_service/fixtures/");
    ZRN_DirtyWordsManager* filter = Filter::getInstance();
    filter->removeDirtyWords("ab"); // both entries
    std::string text = "ab";
    EXPECT_FALSE(filter->checkAndReplaceDirtyWords(text));
    filter->removeDirtyWords("not listed");
    EXPECT_TRUE(filter->checkDirtyWords("shit"));
    filter->addDirtyWords("");
    EXPECT_FALSE(filter->checkDirtyWords("clean"));
    filter->addDirtyWords("cle");
    text = "clean";
    EXPECT_TRUE(filter->checkAndReplaceDirtyWords(text));
    EXPECT_EQ(text, "**an");
}

TEST_F(WordFilterTest, MissingFileLeavesEveryTextClean)
{
    useRoot(writablePath());
    ZRN_DirtyWordsManager* filter = Filter::getInstance();
    std::string text = "坏蛋王 shit ab";
    EXPECT_FALSE(filter->checkDirtyWords(text));
    EXPECT_FALSE(filter->checkAndReplaceDirtyWords(text));
    EXPECT_EQ(text, "坏蛋王 shit ab");
}

TEST_F(WordFilterTest, ShippedListLoads)
{
    useRoot(ZRN_RESOURCES_DIR "/");
    ZRN_DirtyWordsManager* filter = Filter::getInstance();
    EXPECT_TRUE(filter->checkDirtyWords("我是管理员"));
    EXPECT_FALSE(filter->checkDirtyWords("王铁匠"));
}
} // namespace
