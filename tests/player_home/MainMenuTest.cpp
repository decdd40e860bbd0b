/*
 * Checks how entering a function changes the main menu bar and the background music, and what the
 * home controller creates. The fixture registers test controllers first and then puts a bar on the
 * scene; each test enters functions through the manager and reads the result from the bar's static
 * slot table and the audio singleton. A parameter row names the function, the music and the one
 * button that must be disabled, and separate tests cover moving between functions and having no
 * bar at all.
 */
#include "HomeFixture.h"

#include <vector>

#include "framework/functions/ZRN_FunctionEntrance.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/app/ZRN_SceneMain.h"
#include "player/ZRN_FunctionHome.h"
#include "player/ZRN_HomeNodeEntry.h"
#include "player/ZRN_LayerHome.h"
#include "player/ZRN_LayerMainMenu.h"
#include "player/ZRN_SystemAudio.h"
#include "sprites/Sprite.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"

namespace
{
// One expectation: after entering the type, this music is current and this slot alone is disabled.
struct Entry
{
    int type;
    int music;
    // The bar slot whose button is disabled; -1 for none.
    int disabledSlot;
};

// The test framework prints a parameter through this operator, so a failure names the function
// type instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Entry& entry)
{
    return out << entry.type;
}

class MainMenuEntry : public HomeFixture, public ::testing::WithParamInterface<Entry>
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        // High enough for the level limits of the functions entered here; at a low level the
        // manager would refuse some of them.
        pushRoleLevel(99);
        // The controllers have to be in place before the bar is created, so that its buttons are
        // made by them.
        for (int type : ZRN_LayerMainMenu::kEntranceTypes)
            addFunction(type, Kind::Entrance);
        // These types have no button on the bar. They are registered so that the rows with slot -1
        // have something to enter.
        for (int type : {501, 502, 503, 505, 506, 507, 401})
            addFunction(type, Kind::None);
        m_pBar = ZRN_LayerMainMenu::create();
        ASSERT_NE(m_pBar, nullptr);
        m_pScene->addChild(m_pBar);
    }

    // A missing entrance, one of another class and one without an icon all count as not clickable,
    // the same as a disabled button.
    static bool clickable(int slot)
    {
        auto* entrance = dynamic_cast<ZRN_FunctionEntrance*>(ZRN_LayerMainMenu::getEntrance(slot));
        return entrance && entrance->getMenuIcon() && entrance->getMenuIcon()->isEnabled();
    }

    ZRN_LayerMainMenu* m_pBar = nullptr;
};

TEST_P(MainMenuEntry, BarStateAndMusicFollowTheEnteredFunction)
{
    const Entry& entry = GetParam();
    ASSERT_TRUE(ZRN_FunctionManager::getInstance()->enterFunction(entry.type, nullptr, nullptr, nullptr, true));
    for (int slot = 0; slot < ZRN_LayerMainMenu::kEntranceCount; ++slot)
    {
        ASSERT_NE(ZRN_LayerMainMenu::getEntrance(slot), nullptr);
        EXPECT_EQ(ZRN_LayerMainMenu::getEntrance(slot)->getTag(), ZRN_LayerMainMenu::kEntranceTypes[slot]);
        // Entering 205 must disable slot 3 and leave the others enabled. With -1 no slot is equal,
        // so all buttons must be enabled.
        EXPECT_EQ(clickable(slot), slot != entry.disabledSlot) << "slot " << slot;
    }
    EXPECT_EQ(ZRN_Singleton<ZRN_SystemAudio>::getInstance()->getCurrentMusicId(), entry.music);
}

INSTANTIATE_TEST_SUITE_P(Functions, MainMenuEntry,
                         ::testing::Values(Entry{101, 0, 0}, Entry{102, 0, 1}, Entry{103, 2, 2}, Entry{205, 3, 3},
                                           Entry{104, 0, 4}, Entry{501, 2, -1}, Entry{502, 3, -1},
                                           Entry{503, 3, -1}, Entry{505, 3, -1}, Entry{506, 3, -1},
                                           Entry{507, 3, -1}, Entry{401, 0, -1}));

// Leaving one function for another gives the earlier button back.
TEST_F(MainMenuEntry, TheEarlierButtonIsEnabledAgain)
{
    ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
    // This entry disables slot 3 and sets music 3; the next one has to undo both, not just disable
    // slot 0.
    ASSERT_TRUE(functions->enterFunction(205, nullptr, nullptr, nullptr, true));
    ASSERT_TRUE(functions->enterFunction(101, nullptr, nullptr, nullptr, true));
    EXPECT_FALSE(clickable(0));
    EXPECT_TRUE(clickable(3));
    EXPECT_EQ(ZRN_Singleton<ZRN_SystemAudio>::getInstance()->getCurrentMusicId(), 0);
}

// Without a bar, an entry only sets the music; a bar that is gone leaves an empty table.
TEST_F(MainMenuEntry, NoBarOnlySetsTheMusic)
{
    // m_pBar is a plain pointer and keeps nothing alive, so it must not be used after this.
    m_pBar->removeFromParent();
    runFrames(1);
    // The slot table is static and outlives the bar, so a stale pointer left in it would be
    // reached by the next entry.
    for (int slot = 0; slot < ZRN_LayerMainMenu::kEntranceCount; ++slot)
        EXPECT_EQ(ZRN_LayerMainMenu::getEntrance(slot), nullptr);
    ASSERT_TRUE(ZRN_FunctionManager::getInstance()->enterFunction(103, nullptr, nullptr, nullptr, true));
    EXPECT_EQ(ZRN_Singleton<ZRN_SystemAudio>::getInstance()->getCurrentMusicId(), 2);
}
} // namespace

namespace
{
// The home controller makes the town window bound to itself and the bar's home button, which
// shows no pressed look of its own and keeps its touches.
TEST_F(HomeFixture, HomeControllerMakesItsWindowAndButton)
{
    // Looked up before enterHome, which keeps a registered controller, so the window's target can
    // be compared with this same object.
    ZRN_Function* home = ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionHome::kFunctionType);
    ASSERT_NE(home, nullptr);
    auto* window = dynamic_cast<ZRN_LayerHome*>(enterHome());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTargetFunction(), home);

    // The button has no parent here, so the RefPtr is what keeps it alive through the checks.
    engine::RefPtr<engine::Node> button = home->createEntrance();
    auto* entry = dynamic_cast<ZRN_HomeNodeEntry*>(button.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getMenuIcon()->getActivationStyle(), 0);
    EXPECT_TRUE(entry->getNodeMenu()->isTouchesSwallows());
    auto* normal = dynamic_cast<engine::Sprite*>(entry->getMenuIcon()->getNormalImage());
    auto* pressed = dynamic_cast<engine::Sprite*>(entry->getMenuIcon()->getSelectedImage());
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(pressed, nullptr);
    // The pressed image is compared with the normal one below, so both must come from the same
    // frame.
    EXPECT_EQ(normal->getSpriteFrameName(), "function_101_on.png");
    EXPECT_EQ(pressed->getSpriteFrameName(), normal->getSpriteFrameName());
}
} // namespace
