/*
 * Drives a function's entrance icon inside a running main scene and checks its pictures, its
 * effect, its menu switches and what a click does. The fixture loads the fixture tables, caches
 * frames for some of the table rows and starts the scene; entranceFor then registers a test
 * controller and hangs its entrance in that scene. Click results are read back from three places:
 * the floating messages, the manager's current function and the children of the scene's function
 * layer.
 */
#include "FunctionsFixture.h"

#include <string>
#include <vector>

#include "framework/functions/ZRN_FunctionEntrance.h"
#include "framework/functions/ZRN_FunctionItem.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/app/ZRN_SceneMain.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture.h"
#include "ui/MenuItemImage.h"
#include "ui/ParticleSystem.h"

namespace
{
class EntranceTest : public FunctionsFixture
{
protected:
    void SetUp() override
    {
        FunctionsFixture::SetUp();
        useFixtureTables();
        loadFunctionTable();
        // One blank texture backs all the frames, since the tests compare frame names and not
        // pixels. Type 9002 gets no frame on purpose, which MissingFramesLeaveTheIconAsItWas
        // relies on, and 9003 gets no name pictures.
        engine::Texture* texture = engine::Texture::createBlank(64, 64, engine::PixelFormat::RGBA8888);
        for (const char* name : {"entrance_9001_on.png", "entrance_9001_off.png", "name_9001_on.png", "name_9001_off.png",
                                 "entrance_9003_on.png", "entrance_9003_off.png"})
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 8, 8)), name);
        m_pScene = runMainScene();
    }

    // A controller of the type registered with the manager, and its entrance.
    ZRN_FunctionEntrance* entranceFor(int type, bool makesWindow = true)
    {
        // Works once per type within a test, because the manager refuses a second controller of a
        // type it already holds. The types used here, 9001 to 9003 and 4242, are outside the
        // registered set.
        m_pFunction = new TestFunction(type);
        m_pFunction->m_bMakesWindow = makesWindow;
        EXPECT_TRUE(ZRN_FunctionManager::getInstance()->pushFunction(m_pFunction));
        ZRN_FunctionEntrance* entrance = ZRN_FunctionEntrance::create(m_pFunction);
        EXPECT_NE(entrance, nullptr);
        m_pScene->addChild(entrance);
        return entrance;
    }

    // The name of the cached frame a sprite shows; "" for none.
    static std::string frameOf(engine::Node* image)
    {
        // The cast gives null both for a null image and for a node that is no sprite. Both answer
        // "?", which stays distinct from the empty name of a sprite without a cached frame.
        auto* sprite = dynamic_cast<engine::Sprite*>(image);
        return sprite ? sprite->getSpriteFrameName() : "?";
    }

    static engine::Sprite* nameSprite(ZRN_FunctionEntrance* entrance)
    {
        // The name picture sits one level below a root child of the entrance, so each root is
        // searched by name. Null means that no root has a sprite called "name".
        for (engine::Node* root : entrance->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(root->getChildByName("name")))
                return sprite;
        return nullptr;
    }

    ZRN_SceneMain* m_pScene = nullptr;
    TestFunction* m_pFunction = nullptr;
};

// One click with the state before it (type, role level, whether the controller can make its
// window) and the outcome expected after it. The name becomes the suffix of the test's name, so it
// must be unique and hold only letters and digits here.
struct ClickCase
{
    const char* name;
    int type;
    uint16_t level;
    bool makesWindow;
    bool entered;
    std::vector<std::string> messages;
};

class EntranceClick : public EntranceTest, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P(EntranceClick, ExplainsOrEnters)
{
    const ClickCase& c = GetParam();
    pushRoleLevel(c.level);
    ZRN_FunctionEntrance* entrance = entranceFor(c.type, c.makesWindow);
    // The layout binds the icon's handler: activating the item is the click.
    entrance->getMenuIcon()->activate();
    EXPECT_EQ(floatingMessages(), c.messages);
    // Type 0 stands for no current function, so a refused click must leave both the manager and
    // the function layer as they were.
    EXPECT_EQ(ZRN_FunctionManager::getInstance()->getCurrentFunction(), c.entered ? c.type : 0);
    EXPECT_EQ(functionLayer(m_pScene)->getChildrenCount(), c.entered ? 1u : 0u);
}

const std::vector<std::string> kNone;

// Type 9003 needs level 10: at 9 the click only explains the level, at 10 it enters. The last case
// keeps level 10 and changes only makesWindow, so its message comes from the failed window and not
// from the level.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntranceClick,
    ::testing::Values(ClickCase{"NoRow", 4242, 50, true, false, {"没有开通的功能"}},
                      ClickCase{"BelowTheNeedLevel", 9003, 9, true, false, {"10级开启试剑石,大侠快去提升等级吧!"}},
                      ClickCase{"AtTheNeedLevel", 9003, 10, true, true, kNone},
                      // The manager shows the failure; the entrance does not show it again.
                      ClickCase{"FailedEntryShownOnce", 9003, 10, false, false, {"该功能暂未开放"}}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(EntranceTest, TakesTheRowPicturesAndShowsTheNamePictureByLevel)
{
    // Row 9001 turns at level 20. Level 19 is the last one with the hidden "off" name picture, and
    // one level more gives the "on" picture.
    pushRoleLevel(19);
    ZRN_FunctionEntrance* entrance = entranceFor(9001);
    ASSERT_NE(entrance->getFunctionItem(), nullptr);
    EXPECT_EQ(entrance->getFunctionItem()->getFunctionType(), 9001);
    engine::MenuItemImage* icon = entrance->getMenuIcon();
    EXPECT_EQ(frameOf(icon->getNormalImage()), "entrance_9001_on.png");
    EXPECT_EQ(frameOf(icon->getSelectedImage()), "entrance_9001_on.png");
    EXPECT_EQ(frameOf(icon->getDisabledImage()), "entrance_9001_off.png");

    engine::Sprite* name = nameSprite(entrance);
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->isVisible());
    EXPECT_EQ(frameOf(name), "name_9001_off.png");
    pushRoleLevel(20);
    // The entrance is reset by hand after the level changes, and the sprite found earlier is
    // checked again, so the reset has to update that same sprite and not put a new one in its
    // place.
    entrance->onResetWnd();
    EXPECT_EQ(frameOf(name), "name_9001_on.png");
}

TEST_F(EntranceTest, MissingFramesLeaveTheIconAsItWas)
{
    ZRN_FunctionEntrance* entrance = entranceFor(9002);
    engine::MenuItemImage* icon = entrance->getMenuIcon();
    // The row names "entrance_9002_on.png", which no sheet holds: the layout's picture stays.
    auto* normal = dynamic_cast<engine::Sprite*>(icon->getNormalImage());
    ASSERT_NE(normal, nullptr);
    EXPECT_NE(frameOf(normal), "entrance_9002_on.png");
    EXPECT_EQ(frameOf(normal), "function_icon_normal.png");
    EXPECT_EQ(icon->getDisabledImage(), nullptr);
}

TEST_F(EntranceTest, EffectRestartsAndStopsItsParticleSystems)
{
    ZRN_FunctionEntrance* entrance = entranceFor(9003);
    engine::Node* effect = nullptr;
    // The effect node is looked up below each root child, as the name sprite is.
    for (engine::Node* root : entrance->getChildren())
        if (root->getChildByName("effect"))
            effect = root->getChildByName("effect");
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->isVisible());
    // The particle system is added before showEffect so that the call finds it among the effect's
    // children. Its reset count of 1 then shows that it was restarted and not merely made visible.
    engine::ParticleSystem* particles = engine::ParticleSystem::create("particles/none.plist");
    effect->addChild(particles);

    entrance->showEffect();
    EXPECT_TRUE(effect->isVisible());
    EXPECT_TRUE(particles->isActive());
    EXPECT_EQ(particles->getResetCount(), 1u);
    entrance->hideEffect();
    EXPECT_FALSE(effect->isVisible());
    EXPECT_FALSE(particles->isActive());
}

TEST_F(EntranceTest, MenuStyleAndClicksReachTheIcon)
{
    ZRN_FunctionEntrance* entrance = entranceFor(9003);
    entrance->setMenuStyle(0);
    EXPECT_EQ(entrance->getMenuIcon()->getActivationStyle(), 0);
    // enbleClick and setMenuEnable switch the same enabled state of the icon: the first turns it
    // off and the second must turn it on again.
    entrance->enbleClick(false);
    EXPECT_FALSE(entrance->getMenuIcon()->isEnabled());
    entrance->setMenuEnable(true);
    EXPECT_TRUE(entrance->getMenuIcon()->isEnabled());
    entrance->setFlagNodePos(engine::Vec2(27, 27));
    EXPECT_EQ(entrance->getNodeFlag()->getPosition(), engine::Vec2(27, 27));
    EXPECT_FALSE(entrance->setFunctionInterface(nullptr));
}
} // namespace
