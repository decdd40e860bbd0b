/*
 * Checks how the home screen's entrances look in their different states: hanging icons, building
 * pictures, delegate items and the challenge-hall button. Where pictures matter, blank frames are
 * registered under known names, and the tests compare frame names and visibility, not pixels.
 * Changes are driven directly, by resetting the window, by selected and unselected, or by
 * delivering a message.
 */
#include "HomeFixture.h"

#include <vector>

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/ZRN_ItemMenuImageProxy.h"
#include "player/ZRN_DelegateMenuItem.h"
#include "player/ZRN_NodeHoverEntry.h"
#include "player/ZRN_WorldNodeEntrance.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture.h"
#include "ui/MenuItemImage.h"

namespace
{
// Puts a blank 16 by 16 frame into the shared cache, so a lookup by that name succeeds without an
// image file. A frame that a node looks up by name has to be added before the node is created.
engine::SpriteFrame* addFrame(const char* name)
{
    engine::Texture* texture = engine::Texture::createBlank(16, 16, engine::PixelFormat::RGBA8888);
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 16, 16));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    return frame;
}

// Anything but a sprite, null included, gives "?", so a wrong image fails the comparison instead
// of crashing the test.
std::string frameOf(engine::Node* image)
{
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->getSpriteFrameName() : "?";
}

// A controller whose red dot the test sets.
class DotFunction : public TestFunction
{
public:
    using TestFunction::TestFunction;
    bool activated() override { return dot; }
    bool dot = false;
};

// A hanging icon shows the open or the closed picture on all three states and stays clickable.
TEST_F(HomeFixture, HoverEntryShowsOpenOrClosedAndStaysClickable)
{
    addFrame("function_402_on.png");
    addFrame("function_402_off.png");
    TestFunction* tasks = addFunction(402, Kind::None); // need level 5
    pushRoleLevel(2);
    ZRN_NodeHoverEntry* entry = ZRN_NodeHoverEntry::create(tasks);
    ASSERT_NE(entry, nullptr);
    m_pScene->addChild(entry);
    engine::MenuItemImage* item = entry->getMenuItem();
    ASSERT_NE(item, nullptr);
    for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
        EXPECT_EQ(frameOf(image), "function_402_off.png");
    // Unlike a closed banner, which disables its menu item, a closed entry still takes the click.
    EXPECT_TRUE(item->isEnabled());

    pushRoleLevel(5);
    // The pictures are chosen anew here from the level just pushed. Level 5 against a need of 5
    // counts as open, so the limit itself is included.
    entry->onResetWnd();
    for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
        EXPECT_EQ(frameOf(image), "function_402_on.png");
}

// The building picture: the closed frame while pressed, the effect hidden meanwhile.
TEST_F(HomeFixture, ImageProxyPressedLook)
{
    ZRN_ItemMenuImageProxy* proxy = ZRN_ItemMenuImageProxy::createWithImage(addFrame("a.png"), addFrame("b.png"));
    ASSERT_NE(proxy, nullptr);
    engine::Node* effect = engine::Node::create();
    m_pScene->addChild(effect);
    proxy->setEffectNode(effect);
    proxy->setContentSize(engine::Size(100, 60));
    // Half of 100 by 60: setting the content size also centres the sprite.
    EXPECT_EQ(proxy->getShowSprite()->getPosition(), engine::Vec2(50, 30));
    EXPECT_TRUE(proxy->getShowSprite()->isVisible());
    EXPECT_FALSE(proxy->getSelectSprite()->isVisible());

    proxy->selected();
    EXPECT_FALSE(proxy->getShowSprite()->isVisible());
    EXPECT_TRUE(proxy->getSelectSprite()->isVisible());
    EXPECT_FALSE(effect->isVisible());

    // Set while the item is pressed, this decides what the release shows: the normal picture stays
    // hidden, but the effect comes back all the same.
    proxy->setShowNormalImage(false);
    proxy->unselected();
    EXPECT_FALSE(proxy->getShowSprite()->isVisible());
    EXPECT_TRUE(effect->isVisible());

    proxy->setSelectSpriteFrame(nullptr); // ignored
    EXPECT_EQ(frameOf(proxy->getSelectSprite()), "b.png");
}

// A delegate item shows its pressed state on the item it delegates to.
TEST_F(HomeFixture, DelegateItemForwardsItsPressedState)
{
    ZRN_ItemMenuImageProxy* target = ZRN_ItemMenuImageProxy::createWithImage(addFrame("a.png"), addFrame("b.png"));
    ZRN_DelegateMenuItem* item =
        ZRN_DelegateMenuItem::create(engine::Node::create(), engine::Node::create(), nullptr);
    ASSERT_NE(item, nullptr);
    item->setDelegateMenuItem(target);
    item->selected();
    EXPECT_TRUE(target->getSelectSprite()->isVisible());
    item->unselected();
    EXPECT_FALSE(target->getSelectSprite()->isVisible());
}

// The challenge-hall button's red dot follows the hall after each of its pushes.
TEST_F(HomeFixture, ChallengeButtonRedDotRefreshesOnItsPushes)
{
    auto* hall = new DotFunction(ZRN_WorldNodeEntrance::kChallengeHallType);
    ZRN_FunctionManager::getInstance()->deleteFunction(hall->getFunctionType());
    ASSERT_TRUE(ZRN_FunctionManager::getInstance()->pushFunction(hall));
    ZRN_WorldNodeEntrance* button = ZRN_WorldNodeEntrance::create(hall);
    ASSERT_NE(button, nullptr);
    m_pScene->addChild(button);
    ASSERT_NE(button->getNodeFlag(), nullptr);
    EXPECT_FALSE(button->getNodeFlag()->isVisible());
    // Each number has to pass twice: the button must be registered for it, and handling it must
    // refresh the dot.
    for (int number : {10805, 11531, 10220, 14110, 14102, 14104, 14106, 14108, 12402, 10107, 11502})
    {
        EXPECT_TRUE(button->protocolRegisted(number)) << number;
        // Flipping the dot each round makes every number prove itself. It turns true for 10805 and
        // false for 11531, so a message that refreshed nothing would leave the flag at the value
        // of the round before.
        hall->dot = !hall->dot;
        // An empty body is enough, because the dot comes from the controller and not from the
        // message.
        ZRN_MsgBuffer body;
        button->onMsgDeliver(number, &body);
        EXPECT_EQ(button->getNodeFlag()->isVisible(), hall->dot) << number;
    }
}
} // namespace
