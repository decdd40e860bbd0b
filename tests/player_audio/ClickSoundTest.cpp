/*
 * Checks that a click both plays an effect and reports its tag to the guide, and that neither
 * depends on the other. The first test goes through a menu item and the dispatcher's click hook;
 * the others call playClickSound directly.
 */
#include "AudioFixture.h"

#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_ClickSound.h"
#include "player/ZRN_SystemAudio.h"

#include "events/EventDispatcher.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemLabel.h"

#include <gtest/gtest.h>

namespace
{

class ClickSoundTest : public AudioFixture
{
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        ZRN_Singleton<ZRN_SystemAudio>::getInstance()->load();
        director()->getEventDispatcher()->setClickHook(playClickSound);
        // Drops anything recorded during set-up, so the counts in the tests begin at the click.
        clearCalls();
    }
};

TEST_F(ClickSoundTest, AMenuItemPressPlaysTheClickAndReachesTheGuide)
{
    engine::Scene* scene = runScene();
    int pressed = 0;
    auto* item = engine::MenuItemLabel::create(engine::Label::createWithSystemFont("go", "", 20),
                                               [&pressed](engine::Ref*) { ++pressed; });
    // The tag is what the hook passes on, so the same 10042 turns up in the guide's clicks below.
    item->setTag(10042);
    scene->addChild(engine::Menu::createWithItems({item}));
    item->activate();
    EXPECT_EQ(pressed, 1);
    ASSERT_EQ(callsOf("playEffect").size(), 1u);
    EXPECT_EQ(fileName(callsOf("playEffect")[0].path), "c.wav");
    EXPECT_FLOAT_EQ(callsOf("playEffect")[0].gain, 0.7f);
    EXPECT_FALSE(callsOf("playEffect")[0].loop);
    EXPECT_EQ(m_guide.clicks, std::vector<int>{10042});
}

TEST_F(ClickSoundTest, ThePausedGuideHearsNothingButTheClickStillSounds)
{
    m_guide.click_Pause();
    playClickSound(7);
    EXPECT_TRUE(m_guide.clicks.empty());
    EXPECT_EQ(callsOf("playEffect").size(), 1u);
    m_guide.click_Resume();
    playClickSound(8);
    // Only 8 is there: the 7 clicked during the pause is dropped, not kept back for the resume.
    EXPECT_EQ(m_guide.clicks, std::vector<int>{8});
}

TEST_F(ClickSoundTest, WithSoundOffTheClickStillReachesTheGuide)
{
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->enableSound(false);
    playClickSound(5);
    EXPECT_TRUE(callsOf("playEffect").empty());
    EXPECT_EQ(m_guide.clicks, std::vector<int>{5});
}

} // namespace
