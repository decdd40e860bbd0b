/*
 * Exercises the VIP description window: paging between levels, the recharge progress line, the
 * recharge button and the way in from the role centre. SetUp loads the shop templates and
 * registers a fresh recharge function; the tests then get their window from that function through
 * open(), or by clicking the role centre's button. Where a test needs a certain player state, it
 * is handed to the player record as messages before the window is created. The singletons loaded
 * here are dropped again in destroyExtraSingletons, so no test inherits another's templates.
 */
#include "HomeFixture.h"

#include "account/ZRN_FunctionRechargeShop.h"
#include "account/ZRN_PayLayerVipDescription.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerCenter.h"
#include "shops/ZRN_RechargeSystem.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/ProgressTimer.h"
#include "ui/ScrollView.h"

#include <string>
#include <vector>

namespace
{
class VipWindowTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        // The paths have to be in place before the templates are loaded below. The fixtures folder
        // is listed ahead of the resources.
        engine::FileUtils::getInstance()->setSearchPaths(
            {ZRN_TESTS_DIR "/player_home/fixtures/", ZRN_RESOURCES_DIR "/"});
        ZRN_RechargeSystem::destroyInstance();
        ZRN_ShopTemplateData::getInstance()->load();
        // A function already registered under this type goes first, so that the one m_pRecharge
        // points to is the one the manager finds.
        ZRN_FunctionManager::getInstance()->deleteFunction(ZRN_FunctionRechargeShop::kFunctionType);
        m_pRecharge = new ZRN_FunctionRechargeShop();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // function the manager refused.
        ASSERT_TRUE(ZRN_FunctionManager::getInstance()->pushFunction(m_pRecharge));
    }
    void destroyExtraSingletons() override
    {
        // What this fixture added is torn down before the base fixture's own singletons.
        ZRN_RechargeSystem::destroyInstance();
        ZRN_ShopTemplateData::destroyInstance();
        HomeFixture::destroyExtraSingletons();
    }

    // Hands the player record a 10111 body of a single u32 directly, without a connection.
    static void pushGold(uint32_t gold)
    {
        ZRN_MsgBuffer body;
        body.writeU32(gold);
        ZRN_RoleData::getInstance()->onMsgDeliver(10111, &body);
    }

    // Builds a window and puts it into the scene, which is also what gives it a parent. Returns
    // null when the function makes no window, so callers assert before they use it. Calling it
    // again adds another window beside the earlier one.
    ZRN_PayLayerVipDescription* open()
    {
        ZRN_PayLayerVipDescription* window = m_pRecharge->createVipDescriptionWnd();
        if (window)
            m_pScene->addChild(window);
        return window;
    }

    // Handed to the manager in SetUp and not deleted here. The role centre test removes the
    // function by its type and does not touch this pointer afterwards.
    ZRN_FunctionRechargeShop* m_pRecharge = nullptr;
};

TEST_F(VipWindowTest, TheArrowsPageThroughTheLevelsThatHaveTexts)
{
    // Thirteen texts cover levels 0 to 12, which makes 12 the last page for the direct() calls
    // below.
    const size_t texts = ZRN_ShopTemplateData::getInstance()->getVipContent().size();
    ASSERT_EQ(texts, 13u);
    pushRoleVip(0);
    ZRN_PayLayerVipDescription* window = open();
    ASSERT_NE(window, nullptr);
    struct Step
    {
        // Null in the first step, which checks the state the window opens in without a click.
        void (ZRN_PayLayerVipDescription::*click)(engine::Ref*);
        int level;
        bool left;
        bool right;
    };
    const std::vector<Step> steps = {
        {nullptr, 0, false, true},
        // Below 0 is refused.
        {&ZRN_PayLayerVipDescription::onPreClicked, 0, false, true},
        {&ZRN_PayLayerVipDescription::onNextClicked, 1, true, true},
        {&ZRN_PayLayerVipDescription::onPreClicked, 0, false, true},
    };
    for (const Step& step : steps)
    {
        if (step.click)
            (window->*step.click)(nullptr);
        EXPECT_EQ(window->getLevel(), step.level);
        EXPECT_EQ(window->getLabelVip()->getString(), "VIP " + std::to_string(step.level));
        EXPECT_EQ(window->getLabelVipTQ()->getString(), "VIP" + std::to_string(step.level) + "特权");
        EXPECT_EQ(window->getMenuLeft()->isVisible(), step.left) << step.level;
        EXPECT_EQ(window->getMenuRight()->isVisible(), step.right) << step.level;
    }
    // direct() jumps to a level and tells whether it moved. At 12 the right arrow hides and a next
    // click stays put; asking for 12 again or for 13, which has no text, returns false.
    EXPECT_TRUE(window->direct(12));
    EXPECT_FALSE(window->getMenuRight()->isVisible());
    window->onNextClicked(nullptr);
    EXPECT_EQ(window->getLevel(), 12);
    EXPECT_FALSE(window->direct(12));
    EXPECT_FALSE(window->direct(13));

    // The level's text fills the scroll view from its top.
    engine::ScrollView* view = window->getScrollView();
    ASSERT_NE(view->getContainer(), nullptr);
    // Offsets count from the bottom, so a text taller than the view needs a negative one: a text
    // 500 high in a view 300 high would rest at -200.
    EXPECT_FLOAT_EQ(view->getContentOffset().y,
                    view->getViewSize().height - view->getContainer()->getContentSize().height);
}

TEST_F(VipWindowTest, TheVipLineCountsTheRechargeBetweenTheLevels)
{
    struct Case
    {
        uint8_t vip;
        uint32_t gold;
        std::string text;
        float percent;
    };
    // The level comes from the VIP push alone and is not raised by the gold: VIP 4 with nothing
    // left to recharge still reads 4, with a remainder of 0 and a full bar. Level 12 has no next
    // level, so even 5 gold gives the closing text and a full bar.
    const std::vector<Case> cases = {
        {1, 180, "{271411|再充}{915922|240元宝}{271411|可成为VIP}{915922|2}", 50.f},
        {4, 2000, "{271411|再充}{915922|0元宝}{271411|可成为VIP}{915922|5}", 100.f},
        {12, 5, "{ff0000|VIP等级已达到最高}", 100.f},
    };
    for (const Case& c : cases)
    {
        pushRoleVip(c.vip);
        pushGold(c.gold);
        ZRN_PayLayerVipDescription* window = open();
        ASSERT_NE(window, nullptr);
        // It shows the player's level first.
        EXPECT_EQ(window->getLevel(), c.vip);
        EXPECT_EQ(window->getVipLine().getText(), c.text);
        EXPECT_FLOAT_EQ(window->getVipLine().getProgress()->getPercentage(), c.percent);
        EXPECT_EQ(window->getVipLine().getDigits()->getString(), std::to_string(c.vip));
    }
}

TEST_F(VipWindowTest, TheRechargeButtonAsksForTheRefusedFunctionAndCloses)
{
    ZRN_PayLayerVipDescription* window = open();
    ASSERT_NE(window, nullptr);
    window->onVipDescriptionClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // Exactly one message is expected, and the window must have lost the parent that open() gave
    // it.
    EXPECT_EQ(floatingMessages(), std::vector<std::string>{"充值功能暂不开放"});
    EXPECT_EQ(window->getParent(), nullptr);
}

TEST_F(VipWindowTest, TheRoleCentresVipButtonOpensItAtThePlayersLevel)
{
    pushRoleVip(3);
    ZRN_RoleLayerCenter* centre = ZRN_RoleLayerCenter::create();
    ASSERT_NE(centre, nullptr);
    m_pScene->addChild(centre);
    centre->onVipClick(nullptr, engine::ControlEvent::TouchUpInside);
    ZRN_PayLayerVipDescription* shown = nullptr;
    // Here the window is a child of the role centre and not of the scene, as it is with open(), so
    // it is looked up by its type.
    for (engine::Node* child : centre->getChildren())
        if (auto* window = dynamic_cast<ZRN_PayLayerVipDescription*>(child))
            shown = window;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getLevel(), 3);

    // Without the recharge function the button does nothing.
    ZRN_FunctionManager::getInstance()->deleteFunction(ZRN_FunctionRechargeShop::kFunctionType);
    // Counted with the first window still among the children, so an unchanged number means the
    // second click added nothing.
    const size_t children = centre->getChildren().size();
    centre->onVipClick(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(centre->getChildren().size(), children);
}
} // namespace
