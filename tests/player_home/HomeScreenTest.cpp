#include "HomeFixture.h"
#include "PopUps.h"

#include <string>
#include <vector>

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "layout/AnimationManager.h"
#include "player/ZRN_LayerHome.h"
#include "framework/functions/ZRN_FunctionBuildingEntrance.h"
#include "framework/windows/ZRN_ItemMenuImageProxy.h"
#include "social/ZRN_FunctionMail.h"
#include "sprites/Sprite.h"

namespace
{
struct Binding
{
    const char* holder; // layout name of the holder; "" for the home window itself
    int type;
    HomeFixture::Kind kind;
    // The floating message of a refused entry; empty when the click enters.
    std::string refusal;
};

std::ostream& operator<<(std::ostream& out, const Binding& binding)
{
    return out << binding.type;
}

const std::vector<Binding> kBindings = {
    // Buildings.
    {"partner", 401, HomeFixture::Kind::Building, ""},
    {"equip", 106, HomeFixture::Kind::Building, ""},
    {"compose", 201, HomeFixture::Kind::Building, ""},
    {"flower", 501, HomeFixture::Kind::Building, ""},
    {"recruit", 203, HomeFixture::Kind::Building, ""},
    {"shop", 202, HomeFixture::Kind::Building, ""},
    // Top row, each alone in the row: it takes the first slot.
    {"task", 402, HomeFixture::Kind::Hover, ""},
    {"task", 305, HomeFixture::Kind::Hover, ""},
    {"task", 302, HomeFixture::Kind::Hover, ""},
    {"task", 307, HomeFixture::Kind::Hover, ""},
    {"task", 309, HomeFixture::Kind::Hover, ""},
    {"task", 319, HomeFixture::Kind::Hover, ""},
    // Side entrances; recharge is refused by the function manager.
    {"recharge", 304, HomeFixture::Kind::Entrance, "充值功能暂不开放"},
    {"mail", 403, HomeFixture::Kind::Entrance, ""},
    {"book", 404, HomeFixture::Kind::Entrance, ""},
    {"friend", 105, HomeFixture::Kind::Entrance, ""},
    {"achievement", 2206, HomeFixture::Kind::Entrance, ""},
    {"", 1901, HomeFixture::Kind::Entrance, ""},
};

class HomeBinding : public HomeFixture, public ::testing::WithParamInterface<Binding>
{
};

TEST_P(HomeBinding, EntranceEntersItsFunction)
{
    const Binding& binding = GetParam();
    pushRoleLevel(99);
    // The holder shows the first of its functions that has an entrance: only this one stays.
    for (const Binding& other : kBindings)
        if (std::string(other.holder) == binding.holder && other.type != binding.type)
            ZRN_FunctionManager::getInstance()->deleteFunction(other.type);
    addFunction(binding.type, binding.kind);
    engine::Node* home = enterHome();
    ASSERT_NE(home, nullptr);
    engine::Node* entrance = nullptr;
    if (*binding.holder)
        entrance = entranceIn(findByName(home, binding.holder));
    else
        for (engine::Node* child : home->getChildren())
            if (auto* window = dynamic_cast<ZRN_FunctionWindow*>(child))
                if (window->getTargetFunction() &&
                    window->getTargetFunction()->getFunctionType() == binding.type)
                    entrance = child;
    ASSERT_NE(entrance, nullptr) << binding.holder;

    click(entrance);
    if (binding.refusal.empty())
    {
        EXPECT_EQ(currentFunction(), binding.type);
        EXPECT_TRUE(floatingMessages().empty());
    }
    else
    {
        EXPECT_EQ(currentFunction(), 101);
        EXPECT_EQ(floatingMessages(), std::vector<std::string>{binding.refusal});
    }
}

INSTANTIATE_TEST_SUITE_P(Home, HomeBinding, ::testing::ValuesIn(kBindings));

// Closed and unknown functions refuse with their text and change nothing.
TEST_F(HomeFixture, ClosedFunctionsRefuseWithTheirText)
{
    pushRoleLevel(2);
    addFunction(501, Kind::Building); // need level 18
    addFunction(402, Kind::Hover);    // need level 5
    engine::Node* home = enterHome();
    ASSERT_NE(home, nullptr);

    click(entranceIn(findByName(home, "flower")));
    click(entranceIn(findByName(home, "task")));
    EXPECT_EQ(currentFunction(), 101);
    EXPECT_EQ(floatingMessages(), (std::vector<std::string>{"18级开启探索,大侠快去提升等级吧!",
                                                             "5级开启任务，大侠快去提升等级吧！"}));
}

TEST_F(HomeFixture, BuildingWithoutATableRowSaysSo)
{
    TestFunction* unknown = addFunction(9999, Kind::None);
    ZRN_FunctionBuildingEntrance* building = ZRN_FunctionBuildingEntrance::create(unknown);
    ASSERT_NE(building, nullptr);
    m_pScene->addChild(building);
    EXPECT_EQ(building->getImageProxy(), nullptr);
    building->onActivite(nullptr);
    EXPECT_EQ(floatingMessages(), std::vector<std::string>{"没有开通的功能"});
}

// The activity mark follows IsActive, and is set only once per node.
TEST_F(HomeFixture, BuildingActivityMark)
{
    TestFunction* function = addFunction(401, Kind::None);
    ZRN_FunctionBuildingEntrance* building = ZRN_FunctionBuildingEntrance::create(function);
    ASSERT_NE(building, nullptr);
    m_pScene->addChild(building);
    engine::Node* mark = engine::Node::create();
    m_pScene->addChild(mark);

    building->setIsActive(true);
    building->setActivitNode(mark);
    EXPECT_TRUE(mark->isVisible());
    mark->setVisible(false);
    building->setActivitNode(mark); // the same node: no refresh
    EXPECT_FALSE(mark->isVisible());
    building->setActivitNode(nullptr); // keeps the old mark
    building->setIsActive(false);
    mark->setVisible(true);
    building->refresh();
    EXPECT_FALSE(mark->isVisible());
}

// The function type of an entrance; 0 for none.
int typeOfEntrance(engine::Node* node)
{
    auto* entrance = dynamic_cast<ZRN_FunctionWindow*>(node);
    return entrance && entrance->getTargetFunction() ? entrance->getTargetFunction()->getFunctionType() : 0;
}

// A missing entrance leaves no gap: the row closes up to the left.
TEST_F(HomeFixture, TopRowClosesUp)
{
    for (int type : {402, 305, 302, 307, 319})
        addFunction(type, Kind::Hover);
    addFunction(309, Kind::None);
    auto* home = dynamic_cast<ZRN_LayerHome*>(enterHome());
    ASSERT_NE(home, nullptr);
    auto typeIn = [home](int slot) { return typeOfEntrance(entranceIn(home->getTopSlot(slot))); };
    // The sign-in's hanging icon (301) takes the free slot after them.
    const std::vector<int> expected = {402, 305, 302, 307, 319, 301};
    std::vector<int> row;
    for (int slot = 0; slot < ZRN_LayerHome::kTopIconCount; ++slot)
        row.push_back(typeIn(slot));
    EXPECT_EQ(row, expected);

    // Once 309 gives an entrance, a claimed-gift push rebinds the row and the carnival moves on.
    auto* nextDay = dynamic_cast<TestFunction*>(ZRN_FunctionManager::getInstance()->queryFunctionByType(309));
    nextDay->m_entranceFactory = [] { return engine::Node::create(); };
    ZRN_MsgBuffer body;
    home->onMsgDeliver(10171, &body);
    EXPECT_NE(entranceIn(home->getTopSlot(4)), nullptr);
    EXPECT_EQ(typeIn(5), 319) << "the sign-in's icon has no slot left";
}

// With two of the six missing, the sign-in's and the VIP gift's hanging icons take the last slots.
TEST_F(HomeFixture, TopRowGivesFreeSlotsToTheSignInAndTheVipGift)
{
    for (int type : {402, 305, 307, 319, 301, 303})
        addFunction(type, Kind::Hover);
    addFunction(302, Kind::None);
    addFunction(309, Kind::None);
    auto* home = dynamic_cast<ZRN_LayerHome*>(enterHome());
    ASSERT_NE(home, nullptr);
    std::vector<int> row;
    for (int slot = 0; slot < ZRN_LayerHome::kTopIconCount; ++slot)
        row.push_back(typeOfEntrance(entranceIn(home->getTopSlot(slot))));
    EXPECT_EQ(row, (std::vector<int>{402, 305, 307, 319, 301, 303}));
}

// The drawer opens and closes on its timelines, turning the arrow, and ignores clicks meanwhile.
TEST_F(HomeFixture, DrawerOpensAndClosesOnItsTimelines)
{
    auto* home = dynamic_cast<ZRN_LayerHome*>(enterHome());
    ASSERT_NE(home, nullptr);
    engine::AnimationManager* animation = home->getAnimationManager();
    ASSERT_NE(animation, nullptr);
    engine::Node* arrow = findByName(home, "more_arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(findByName(home, "drawer")->isVisible());

    home->onMoreClicked(nullptr);
    EXPECT_EQ(animation->getRunningSequenceName(), "open");
    EXPECT_TRUE(home->isDrawerAnimating());
    home->onMoreClicked(nullptr); // ignored while moving
    EXPECT_EQ(animation->getRunningSequenceName(), "open");
    ASSERT_TRUE(runUntil([home] { return !home->isDrawerAnimating(); }, 60));
    EXPECT_TRUE(home->isDrawerOpen());
    EXPECT_TRUE(findByName(home, "drawer")->isVisible());
    EXPECT_NEAR(arrow->getRotation(), -0.1f, 0.01f);

    home->onMoreClicked(nullptr);
    EXPECT_EQ(animation->getRunningSequenceName(), "close");
    ASSERT_TRUE(runUntil([home] { return !home->isDrawerAnimating(); }, 60));
    EXPECT_FALSE(home->isDrawerOpen());
    EXPECT_FALSE(findByName(home, "drawer")->isVisible());
    EXPECT_NEAR(arrow->getRotation(), -180.f, 0.01f);
}

// The gift button says at once that its window is not there, and pushes nothing.
TEST_F(HomeFixture, GiftButtonSaysItIsNotOpenYet)
{
    auto* home = dynamic_cast<ZRN_LayerHome*>(enterHome());
    ASSERT_NE(home, nullptr);
    const size_t children = home->getChildrenCount();
    home->onCrlbClicked(nullptr);
    EXPECT_EQ(floatingMessages(), std::vector<std::string>{"该功能暂未开放"});
    EXPECT_EQ(home->getChildrenCount(), children);
}

// A command reply: success floats "成功", anything else shows the server's text in a box.
TEST_F(HomeFixture, CommandReply)
{
    auto* home = dynamic_cast<ZRN_LayerHome*>(enterHome());
    ASSERT_NE(home, nullptr);
    ZRN_MsgBuffer success;
    success.writeU8(1);
    success.setReadPosition(0);
    home->onMsgDeliver(ZRN_LayerHome::kCommandReply, &success);
    EXPECT_EQ(floatingMessages(), std::vector<std::string>{"成功"});

    ZRN_MsgBuffer failure;
    failure.writeU8(0);
    failure.write(std::string("无此命令"));
    failure.setReadPosition(0);
    home->onMsgDeliver(ZRN_LayerHome::kCommandReply, &failure);
    const std::vector<PopUps::Box> boxes = PopUps::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "提示");
    EXPECT_EQ(boxes[0].text, "无此命令");
    EXPECT_EQ(boxes[0].button, "确定");
    EXPECT_EQ(floatingMessages(), std::vector<std::string>{"成功"});
}
} // namespace

namespace
{
// A building shows its table pictures from the home sheet, sized to its holder below it.
TEST_F(HomeFixture, BuildingShowsItsTablePictures)
{
    addFunction(401, Kind::Building);
    engine::Node* home = enterHome();
    ASSERT_NE(home, nullptr);
    engine::Node* holder = findByName(home, "partner");
    auto* building = dynamic_cast<ZRN_FunctionBuildingEntrance*>(entranceIn(holder));
    ASSERT_NE(building, nullptr);
    ASSERT_NE(building->getImageProxy(), nullptr);
    EXPECT_EQ(building->getImageProxy()->getShowSprite()->getSpriteFrameName(), "function_401_on.png");
    EXPECT_EQ(building->getImageProxy()->getSelectSprite()->getSpriteFrameName(), "function_401_off.png");
    EXPECT_EQ(building->getImageProxy()->getContentSize(), holder->getContentSize());
    EXPECT_EQ(building->getLocalZOrder(), -1);
}
} // namespace

namespace
{
// The drawer's mark follows waiting mail on each mail-list reply.
TEST_F(HomeFixture, MailListReplyUpdatesTheDrawerMark)
{
    auto* mail = dynamic_cast<ZRN_FunctionMail*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionMail::kFunctionType));
    ASSERT_NE(mail, nullptr);
    mail->setReadCount(2);
    auto* home = dynamic_cast<ZRN_LayerHome*>(enterHome());
    ASSERT_NE(home, nullptr);
    engine::Node* mark = findByName(home, "more_mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());

    mail->setReadCount(0);
    ZRN_MsgBuffer body;
    home->onMsgDeliver(11402, &body);
    EXPECT_FALSE(mark->isVisible());
    mail->setReadCount(1);
    home->onMsgDeliver(11402, &body);
    EXPECT_TRUE(mark->isVisible());
}
} // namespace
