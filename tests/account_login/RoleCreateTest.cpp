/*
 * Tests the role creation window: the name rule, the random names, and the exchange that creates
 * the role. The name rule is checked as a static function over a table of cases; the other tests
 * run the window in a scene and call its click handlers directly. Pressing OK checks the name
 * locally first, and only a usable name goes out as request 10003, whose answer 10004 either
 * leaves the window open or leads to the loading scene.
 */
#include "GameServer.h"
#include "BodyReader.h"
#include "BodyWriter.h"
#include "LoginFixture.h"
#include "PopUps.h"

#include "account/ZRN_RoleCreateLayerMain.h"
#include "framework/tables/ZRN_Singleton.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "social/ZRN_DirtyWordsManager.h"
#include "ui/EditBox.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// One row of the name table; the first field also becomes part of the test's name.
struct NameCase
{
    const char* name;
    std::string text;
    int result;
};

// The test framework prints parameters with this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const NameCase& c)
{
    return out << c.name;
}

// Results: 1 is accepted, 0 is too long, -1 holds an illegal character. The limit is a weight of
// 10: five Chinese characters weigh 10 and pass, six weigh 12. The empty name passes here, as the
// window refuses it separately when OK is pressed.
const NameCase kNames[] = {
    {"FiveChinese", "逍遥侠客游", 1},
    {"SixChinese", "逍遥侠客游者", 0},
    {"TenLetters", "abcdeFGHIJ", 1},
    {"ElevenLetters", "abcdeFGHIJk", 0},
    {"DigitsAndLetters", "Li3Bai9", 1},
    // Two Chinese characters weigh 4, six letters 6.
    {"MixedAtTen", "李白abcdef", 1},
    {"MixedAboveTen", "李白abcdefg", 0},
    {"Space", "李 白", -1},
    {"Punctuation", "李白!", -1},
    {"FullWidthDigit", "李白１", -1},
    {"OutsideTheCjkBlock", "李白ぁ", -1},
    {"Empty", "", 1},
    // Bytes that are not UTF-8 are an illegal name, not an unweighed legal one.
    {"LoneContinuationByte", "ab\x80", -1},
    {"CutSequence", "ab\xE6\x9D", -1},
    {"OverlongSlash", "a\xC0\xAF", -1},
    {"EncodedSurrogate", "a\xED\xA0\x80", -1},
    {"InvalidLeadByte", "a\xFF", -1},
};

class NameCheck : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(NameCheck, WeighsChineseTwoAndLettersOneAndRefusesEverythingElse)
{
    EXPECT_EQ(ZRN_RoleCreateLayerMain::checkName(GetParam().text), GetParam().result);
}

// Names must be unique and made of letters, digits or underscores, or the framework rejects the
// suite.
INSTANTIATE_TEST_SUITE_P(Names, NameCheck, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

class RoleCreate : public GameLoginFixture
{
protected:
    void SetUp() override
    {
        GameLoginFixture::SetUp();
        engine::Scene* scene = ZRN_RoleCreateLayerMain::scene();
        runScene(scene);
        // The window is the scene's first child; the cast fails the set-up if that ever changes.
        window = dynamic_cast<ZRN_RoleCreateLayerMain*>(scene->getChildren().at(0));
        ASSERT_NE(window, nullptr);
    }

    void destroyExtraSingletons() override
    {
        ZRN_Singleton<ZRN_DirtyWordsManager>::destroyInstance();
        GameLoginFixture::destroyExtraSingletons();
    }

    std::string name() const { return window->getNameBox()->getText(); }

    // Calls the handler without a sender, so no touch has to be simulated.
    void ok() { window->onOkCliecked(nullptr, engine::ControlEvent::TouchUpInside); }

    ZRN_RoleCreateLayerMain* window = nullptr;
};

const std::set<std::string> kMaleFirst = {"萧", "林", "段", "燕"};
const std::set<std::string> kMaleSecond = {"长风", "破军", "照野", "少侠"};
const std::set<std::string> kFemaleFirst = {"苏", "白", "柳", "云"};
const std::set<std::string> kFemaleSecond = {"清影", "若雪", "青禾", "思思"};

// True only for an exact pair from the two given sets, so a half that belongs to the other sex
// fails too.
bool madeOf(const std::string& name, const std::set<std::string>& first, const std::set<std::string>& second)
{
    for (const std::string& a : first)
        for (const std::string& b : second)
            if (name == a + b)
                return true;
    return false;
}

// The shipped halves are invented: every draw of either sex is one of these pairs, never a name
// borrowed from a story ("段无忌", "苏灵儿").
TEST_F(RoleCreate, RandomNamesComeOnlyFromTheInventedHalves)
{
    // Draws are random and each sex has 4 x 4 = 16 pairs, so 64 draws give a stray half many
    // chances to show up.
    for (int draw = 0; draw < 64; ++draw)
    {
        window->onRandomClicked(nullptr);
        EXPECT_TRUE(madeOf(name(), kMaleFirst, kMaleSecond)) << name();
    }
    window->onFamaleClicked(nullptr);
    for (int draw = 0; draw < 64; ++draw)
    {
        window->onRandomClicked(nullptr);
        EXPECT_TRUE(madeOf(name(), kFemaleFirst, kFemaleSecond)) << name();
    }
}

TEST_F(RoleCreate, StartsMaleWithARandomNameThatFollowsTheSexUntilThePlayerTypes)
{
    EXPECT_EQ(window->getSex(), ZRN_RoleCreateLayerMain::kMale);
    EXPECT_TRUE(madeOf(name(), kMaleFirst, kMaleSecond)) << name();
    // The window remembers its last draw. While the box still shows it, changing the sex draws a
    // new name; typed text differs from it and stays.
    EXPECT_EQ(window->getLastRandomName(), name());

    window->onFamaleClicked(nullptr);
    EXPECT_EQ(window->getSex(), ZRN_RoleCreateLayerMain::kFemale);
    EXPECT_TRUE(madeOf(name(), kFemaleFirst, kFemaleSecond)) << name();

    window->onRandomClicked(nullptr);
    EXPECT_TRUE(madeOf(name(), kFemaleFirst, kFemaleSecond)) << name();

    // A typed name stays when the sex changes.
    window->getNameBox()->setText("自己起名");
    window->onMaleClicked(nullptr);
    EXPECT_EQ(window->getSex(), ZRN_RoleCreateLayerMain::kMale);
    EXPECT_EQ(name(), "自己起名");

    // The box takes at most ten characters.
    window->getNameBox()->setText("一二三四五六七八九十十一");
    // Twelve characters go in and the first ten stay. Ten Chinese characters weigh 20, so the
    // box's limit does not replace the name check.
    EXPECT_EQ(name(), "一二三四五六七八九十");
}

TEST_F(RoleCreate, NamesThatCannotBeUsedAreRefusedBeforeAnythingIsSent)
{
    const std::pair<std::string, std::string> refusals[] = {
        {"", "名字不能为空"},
        {"操你大爷", "名字包含敏感字符"},
        {"逍遥侠客游者", "名字长度不能超过5个中文或10个英文字符"},
        {"李 白", "名字包含非法字符"},
    };
    for (const auto& [text, message] : refusals)
    {
        window->getNameBox()->setText(text.c_str());
        ok();
        EXPECT_EQ(PopUps::floatingMessages().back(), message) << text;
    }
    EXPECT_FALSE(PopUps::hasLoading());
    // Gives a request sent by mistake some frames to go out before the server's list is checked.
    pumpFrames(3);
    EXPECT_TRUE(server.framesOf(10003).empty());
}

TEST_F(RoleCreate, ServerRefusalsKeepTheWindowAndSuccessGoesToLoading)
{
    // Results that are refusals, with the message each must show; a null text means the overlay
    // goes and no message appears.
    const std::pair<uint8_t, const char*> refusals[] = {
        {0, "未知的错误"}, {2, "未知的错误"}, {3, "角色名称已经被使用"}, {4, "名字中包含非法字符"},
        {5, "名字长度不能超过5个中文或10个英文字符"}, {6, "用户已经创建了角色"}, {7, nullptr}};
    window->getNameBox()->setText("林长风");
    size_t sent = 0;
    for (const auto& [result, text] : refusals)
    {
        // The answer is set before OK is pressed, and each round must replace the one from the
        // round before.
        server.reply(10003, {zrntest::BodyWriter().u8(result).frame(10004)});
        // Counted before the press, so that the silent result 7 can be told from one that repeats
        // an earlier message.
        const size_t shown = PopUps::floatingMessages().size();
        ok();
        EXPECT_TRUE(PopUps::hasLoading());
        ++sent;
        // The overlay disappears once the reply has been handled, so the checks below see its
        // effect.
        ASSERT_TRUE(pumpUntil([] { return !PopUps::hasLoading(); })) << int(result);
        if (text)
            EXPECT_EQ(PopUps::floatingMessages().back(), text);
        else
            EXPECT_EQ(PopUps::floatingMessages().size(), shown);
        EXPECT_EQ(director()->getRunningScene(), window->getParent());
    }
    // Exactly one request per press: a refusal neither blocks the next try nor causes a resend.
    ASSERT_EQ(server.framesOf(10003).size(), sent);
    const zrntest::GameFrame request = server.framesOf(10003).back();
    zrntest::BodyReader body(request.body);
    // The body is the name, then one byte for the sex, still male as nothing changed it, and
    // nothing after that.
    EXPECT_EQ(body.str(), "林长风");
    EXPECT_EQ(body.u8(), ZRN_RoleCreateLayerMain::kMale);
    EXPECT_TRUE(body.atEnd());

    // Result 1 is the success. It comes through the same window, which shows that the refusals
    // left it usable.
    server.reply(10003, {zrntest::BodyWriter().u8(1).frame(10004)});
    ok();
    ASSERT_TRUE(pumpUntil(PopUps::runningLoadingScene));
}
} // namespace
