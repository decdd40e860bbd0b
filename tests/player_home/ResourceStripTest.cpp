#include "HomeFixture.h"

#include <string>
#include <utility>
#include <vector>

#include "BodyWriter.h"
#include "RoleMessages.h"
#include "SamplePlayer.h"
#include "framework/tables/ZRN_LocalConfig.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_RoleData.h"
#include "ui/ProgressTimer.h"
#include "player/ZRN_LayerHome.h"
#include "player/ZRN_RoleLayerDetail0.h"
#include "player/ZRN_RoleLayerDetail1.h"
#include "player/ZRN_RoleLayerDetail4.h"
#include "player/ZRN_RoleLayerDetail5.h"
#include "ui/Label.h"

namespace
{
// A strip that writes down each hook it runs.
class RecordingStrip : public ZRN_RoleLayerDetail4
{
public:
    static RecordingStrip* create() { return initialised(new RecordingStrip()); }

    void onUpdateCoin() override { hooks.push_back("coin"); }
    void onUpdateGold() override { hooks.push_back("gold"); }
    void onUpdateRepu() override { hooks.push_back("repu"); }
    void onUpdateTili() override { hooks.push_back("tili"); }
    void onUpdateJingli() override { hooks.push_back("jingli"); }
    void onUpdateLevel() override { hooks.push_back("level"); }
    void onUpdateRoleHead() override { hooks.push_back("head"); }
    void onUpdatePower() override { hooks.push_back("power"); }
    void onUpdateExp() override { hooks.push_back("exp"); }
    void onUpdateName() override { hooks.push_back("name"); }
    void onUpdateVipLevel() override { hooks.push_back("vip"); }

    std::vector<std::string> hooks;
};

using ResourceStripTest = ServerFixture;

TEST_F(ResourceStripTest, EachPushRunsItsHook)
{
    const std::vector<std::pair<uint16_t, std::string>> routes = {
        {10114, "tili"}, {10186, "tili"},  {10109, "coin"},  {10111, "gold"},  {10112, "gold"},
        {10120, "gold"}, {10142, "name"},  {10115, "jingli"}, {10107, "level"}, {10113, "vip"},
        {10108, "exp"},  {10158, "head"},  {10440, "power"}, {10408, "power"}, {10405, "power"},
    };
    RecordingStrip* strip = RecordingStrip::create();
    ASSERT_NE(strip, nullptr);
    m_pScene->addChild(strip);
    // The first check drew the strip's own values, in its order.
    EXPECT_EQ(strip->hooks, (std::vector<std::string>{"coin", "gold", "vip", "name"}));

    // All pushes in one burst, the reputation push (not among the strip's) in the middle; each
    // reaches its hook, in order.
    strip->hooks.clear();
    std::vector<std::string> expected;
    for (const auto& [number, hook] : routes)
    {
        if (number == 10107)
        {
            ASSERT_TRUE(m_server.push(zrntest::BodyWriter().u32(5).frame(10110)));
        }
        // Bodies long enough for the player record's own readers.
        ASSERT_TRUE(m_server.push(zrntest::BodyWriter().u32(1).u32(1).frame(number))) << number;
        expected.push_back(hook);
    }
    ASSERT_TRUE(waitUntil([&] { return strip->hooks.size() >= expected.size(); }));
    runFrames(5);
    EXPECT_EQ(strip->hooks, expected);
}

// The record hears the level push first, so the strip draws the new level in the same frame.
TEST_F(ResourceStripTest, LevelPushRedrawsTheStrip)
{
    ZRN_RoleLayerDetail1* strip = ZRN_RoleLayerDetail1::create();
    ASSERT_NE(strip, nullptr);
    m_pScene->addChild(strip);
    engine::Label* level = dynamic_cast<engine::Label*>(findByName(strip, "level"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "Lv1");
    ASSERT_TRUE(push(zrntest::BodyWriter().u16(7).frame(10107), [level] { return level->getString() == "Lv7"; }));

    // A strip made after the push starts from the record.
    ZRN_RoleLayerDetail1* later = ZRN_RoleLayerDetail1::create();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(findByName(later, "level"))->getString(), "Lv7");
}

// The experience bars of the strips and of the home window follow 10108 through the level table.
TEST_F(ResourceStripTest, ExperiencePushRefillsTheBars)
{
    ASSERT_TRUE(ZRN_Singleton<ZRN_LocalConfig>::getInstance()->load());
    const zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    ASSERT_TRUE(push(zrntest::RoleMessages::roleInfo(player),
                     [&] { return ZRN_RoleData::getInstance()->getMaxLevel() == player.maxLevel; }));
    ZRN_RoleLayerDetail1* strip = ZRN_RoleLayerDetail1::create();
    ASSERT_NE(strip, nullptr);
    m_pScene->addChild(strip);
    auto* home = dynamic_cast<ZRN_LayerHome*>(enterHome());
    ASSERT_NE(home, nullptr);
    ASSERT_NE(strip->getExpBar(), nullptr);
    ASSERT_NE(home->getExpBar(), nullptr);

    // Level 1 takes 100 and level 2 162 more, so 150 in all is 50 of 162 into level 2.
    ASSERT_TRUE(push(zrntest::BodyWriter().u64(150).frame(10108),
                     [&] { return ZRN_RoleData::getInstance()->getExp() == 150; }));
    runFrames(2);
    EXPECT_NEAR(ZRN_RoleData::calcExpPrecent(), 50.f * 100.f / 162.f, 0.01f);
    EXPECT_NEAR(strip->getExpBar()->getPercentage(), 50.f * 100.f / 162.f, 0.01f);
    EXPECT_NEAR(home->getExpBar()->getPercentage(), 50.f * 100.f / 162.f, 0.01f);
    ZRN_Singleton<ZRN_LocalConfig>::destroyInstance();
}

// The strip's numbers as the player reads them: amounts above 99,999 in whole 万, gold with
// its bonus, and the regenerating counters against their caps.
TEST_F(ResourceStripTest, StripShowsShortAmountsAndCountersAgainstTheirCaps)
{
    ZRN_RoleLayerDetail0* strip = ZRN_RoleLayerDetail0::create();
    ASSERT_NE(strip, nullptr);
    m_pScene->addChild(strip);
    auto label = [&](const char* name) { return dynamic_cast<engine::Label*>(findByName(strip, name)); };
    for (const char* name : {"coin", "gold", "tili", "jingli"})
        ASSERT_NE(label(name), nullptr) << name;

    struct Case
    {
        zrntest::GameFrame push;
        const char* name;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {zrntest::BodyWriter().u32(99999).frame(10109), "coin", "99999"},
        {zrntest::BodyWriter().u32(119999).frame(10109), "coin", "11万"},
        {zrntest::BodyWriter().u32(60000).frame(10111), "gold", "60000"},
        // Gold and bonus together pass the limit although neither does alone.
        {zrntest::BodyWriter().u32(50000).frame(10112), "gold", "11万"},
        {zrntest::BodyWriter().u16(30).u32(0).frame(10114), "tili", "30/0"},
        {zrntest::BodyWriter().u8(120).u8(12).frame(10186), "tili", "30/120"},
        {zrntest::BodyWriter().u16(7).u32(0).frame(10115), "jingli", "7/12"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        engine::Label* shownBy = label(c.name);
        ASSERT_TRUE(push(c.push, [&] { return shownBy->getString() == c.shown; })) << shownBy->getString();
    }
}

// The home window alone hears the pushes and redraws its strip's values through it.
TEST_F(ResourceStripTest, HomeForwardsPushesToItsStrip)
{
    auto* home = dynamic_cast<ZRN_LayerHome*>(enterHome());
    ASSERT_NE(home, nullptr);
    auto* strip = dynamic_cast<ZRN_RoleLayerDetail5*>(home->getStrip());
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->ZRN_RoleDetailBasic::protocolRegisted(10107));
    EXPECT_TRUE(home->ZRN_RoleDetailBasic::protocolRegisted(10107));
    engine::Label* level = dynamic_cast<engine::Label*>(findByName(home, "level"));
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(push(zrntest::BodyWriter().u16(12).frame(10107), [level] { return level->getString() == "12"; }));
}
} // namespace
