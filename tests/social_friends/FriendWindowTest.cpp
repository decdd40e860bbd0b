/*
 * Drives the friend feature from message frames to what the player sees. Frames are fed straight
 * to a ZRN_FunctionFriend controller and to the ZRN_FriendLayerMain window opened over it, then
 * the tests read back the controller's records, the table rows, the message windows and the scene.
 * Tests that also check outgoing requests connect to a local GameServer and compare the bodies it
 * received. The window is created on the fixture's controller, so a frame has to reach the
 * controller first, and the controller has to outlive the window.
 */
#include "BodyWriter.h"
#include "FriendMessages.h"
#include "GameFixture.h"
#include "BattleRecord.h"
#include "GameServer.h"
#include "LoginMessages.h"
#include "RoleMessages.h"
#include "SamplePlayer.h"

#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultChanllengeProxy.h"
#include "battle/ZRN_ResultLayerBase.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/tables/ZRN_CorlorConfigure.h"
#include "framework/app/ZRN_LabelColorLookup.h"
#include "framework/windows/ZRN_LabelColorSource.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/windows/ZRN_ShowMessageWindow.h"
#include "player/ZRN_RoleData.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "social/ZRN_FriendLayerMain.h"
#include "social/ZRN_FriendNodeAdd.h"
#include "social/ZRN_FriendNodeEnergy.h"
#include "social/ZRN_FriendNodeEntrance.h"
#include "social/ZRN_FriendNodeList.h"
#include "social/ZRN_FunctionFriend.h"
#include "ui/ControlButton.h"
#include "ui/EditBox.h"
#include "ui/Label.h"
#include "ui/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using zrntest::BodyWriter;
using zrntest::SampleFriend;
namespace Friend = zrntest::FriendMessages;

// The clock handed to the heartbeat in SetUp. Logout times are written relative to it, so kNow -
// 7200 reads as two hours ago whatever the real time is.
constexpr uint32_t kNow = 1800000000;

// Leaves logoutTime and the state fields at their SampleFriend defaults. The tests rely on a
// friend without a logout time counting as online, and set only the fields a case is about.
SampleFriend player(uint32_t roleId, const std::string& name, uint8_t level = 30, uint64_t power = 1000)
{
    SampleFriend out;
    out.roleId = roleId;
    out.name = name;
    out.level = level;
    out.power = power;
    return out;
}

// Owns one controller and at most one window per test. Role data, server time and the colour
// source are set up before the controller, and are there when rows are filled.
class FriendWindowTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(zrntest::SamplePlayer::first()));
        deliver(ZRN_ClientSocket::getInstance()->getHeartBit(), zrntest::LoginMessages::heartbeatReply(kNow));
        ZRN_CorlorConfigure::getInstance()->load();
        ZRN_LabelColorSource::install(ZRN_LabelColorLookup::instance());
        m_controller = std::make_unique<ZRN_FunctionFriend>();
    }

    // Takes down what SetUp installed in reverse: the lookup is uninstalled before the colour
    // table is destroyed, and the base singletons go last.
    void destroyExtraSingletons() override
    {
        ZRN_LabelColorSource::uninstall(ZRN_LabelColorLookup::instance());
        ZRN_CorlorConfigure::destroyInstance();
        GameFixture::destroyExtraSingletons();
    }

    void TearDown() override
    {
        // The scene and m_window each hold a reference, so the window is detached first and then
        // released. The two frames run while the controller still exists, and only then is it
        // destroyed.
        if (m_window)
            m_window->removeFromParent();
        m_window.reset();
        pumpFrames(2);
        m_controller.reset();
        GameFixture::TearDown();
    }

    ZRN_FunctionFriend* controller() { return m_controller.get(); }

    // A window over the controller, on the running scene.
    ZRN_FriendLayerMain* open()
    {
        // ASSERT macros need a void function, so a failed creation is only recorded here and null
        // is returned. Callers assert on the result before using it.
        m_window = ZRN_FriendLayerMain::createFor(controller());
        EXPECT_NE(m_window.get(), nullptr);
        if (m_window)
            director()->getRunningScene()->addChild(m_window.get());
        return m_window.get();
    }

    // Controller first, then the window, as the message client delivers.
    void both(const zrntest::GameFrame& frame)
    {
        deliver(controller(), frame);
        // The window is optional: before open() a frame goes to the controller alone.
        if (m_window)
            deliver(m_window.get(), frame);
    }

    // Looks only at direct children of the running scene and compares the whole text. It matches a
    // message that is still on the scene, not just the newest one, and after a scene change it
    // searches the new scene.
    static bool messageShown(const std::string& text)
    {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* message = dynamic_cast<ZRN_ShowMessageWindow*>(child))
                if (message->getTextLabel() && message->getTextLabel()->getString() == text)
                    return true;
        return false;
    }

    // Gives null for a missing table, a missing cell or a cell holding no Row, so tests can use it
    // both to fetch a row and to show that an index has none.
    template <class Row>
    static Row* rowAt(engine::TableView* table, ssize_t index)
    {
        engine::TableViewCell* cell = table ? table->cellAtIndex(index) : nullptr;
        return cell ? findOfType<Row>(cell) : nullptr;
    }

    std::unique_ptr<ZRN_FunctionFriend> m_controller;
    engine::RefPtr<ZRN_FriendLayerMain> m_window;
};

TEST_F(FriendWindowTest, FriendPageSortsOnlineHighLevelsOnTopAndCountsAgainstTheLimit)
{
    std::vector<SampleFriend> list;
    for (uint32_t i = 0; i < 10; ++i)
    {
        SampleFriend f = player(100 + i, "离线" + std::to_string(i), 20);
        // Friend 100 left 100 seconds before kNow and friend 109 left 1000 seconds before. 109
        // therefore has the smallest logout time and sorts to index 0.
        f.logoutTime = kNow - 100 * (i + 1);
        list.push_back(f);
    }
    list.push_back(player(200, "四十", 40));
    list.push_back(player(201, "五十", 50));
    // Delivered before the window exists, so the window has to build its first page from records
    // the controller already holds.
    deliver(controller(), Friend::friendList(list, 5, 10, 3));
    ZRN_FriendLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getPage(), kFriendPageList);
    // Ten offline friends plus two online ones make the 12.
    EXPECT_EQ(window->getFriendCountLabel()->getString(), "12/100");

    // Bottom-up fill: the last entries are drawn at the top.
    const auto& sorted = controller()->getFriendList();
    ASSERT_EQ(sorted.size(), 12u);
    // Among online friends the higher level gets the higher index: level 50 at 11, level 40 at 10.
    EXPECT_EQ(sorted.at(11)->getRoleID(), 201u);
    EXPECT_EQ(sorted.at(10)->getRoleID(), 200u);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_NE(sorted.at(i)->getLogoutTime(), 0u) << i;
    // Offline ones by logout time ascending.
    EXPECT_EQ(sorted.at(0)->getRoleID(), 109u);
    ZRN_FriendNodeList* top = rowAt<ZRN_FriendNodeList>(window->getFriendTable(), 11);
    ZRN_FriendNodeList* below = rowAt<ZRN_FriendNodeList>(window->getFriendTable(), 10);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(below, nullptr);
    // World y grows upwards, so the larger y of index 11 means it is drawn above index 10.
    EXPECT_GT(top->convertToWorldSpace({0, 0}).y, below->convertToWorldSpace({0, 0}).y);
}

// Builds single rows without a table, so each row type is checked only against the record it is
// given.
TEST_F(FriendWindowTest, RowsShowOnlineStateAndOnlyTheirPossibleButtons)
{
    SampleFriend away = player(1, "远行", 30);
    // 7200 seconds are two hours, which the row must show as 2小时前.
    away.logoutTime = kNow - 7200;
    SampleFriend here = player(2, "在此", 31);
    // These two states drive the energy row below: drawState 2 leaves its draw button disabled,
    // while giveState 1 leaves the give button enabled.
    here.drawState = 2;
    here.giveState = 1;
    deliver(controller(), Friend::friendList({away, here}, 5, 10, 3));

    ZRN_FriendNodeList* offline = ZRN_FriendNodeList::create();
    offline->setData(controller()->getFriendByID(1));
    auto* time = dynamic_cast<engine::Label*>(findNode(offline->getRootNode(), "logout_time"));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getString(), "2小时前");
    EXPECT_TRUE(findNode(offline->getRootNode(), "shade")->isVisible());
    EXPECT_TRUE(findNode(offline->getRootNode(), "last_login")->isVisible());
    const ZRN_CorlorConfigure* colours = ZRN_CorlorConfigure::getInstance();
    // Offline time text uses light background colour 3; the online text further down uses colour
    // 2.
    EXPECT_EQ(time->getTextColor(), colours->getCorlorByLightBGText(3));

    ZRN_FriendNodeList* online = ZRN_FriendNodeList::create();
    online->setData(controller()->getFriendByID(2));
    time = dynamic_cast<engine::Label*>(findNode(online->getRootNode(), "logout_time"));
    EXPECT_EQ(time->getString(), "在线");
    EXPECT_FALSE(findNode(online->getRootNode(), "shade")->isVisible());
    EXPECT_FALSE(findNode(online->getRootNode(), "last_login")->isVisible());
    EXPECT_EQ(time->getTextColor(), colours->getCorlorByLightBGText(2));

    ZRN_FriendNodeEnergy* energy = ZRN_FriendNodeEnergy::create();
    energy->setData(controller()->getFriendByID(2));
    EXPECT_FALSE(energy->getDrawButton()->isEnabled());
    EXPECT_TRUE(energy->getGivenButton()->isEnabled());

    // A request from another player uses the same row type as a stranger. Filled through
    // setAddFriend it offers agreeing instead of adding, and hides the logout time.
    deliver(controller(), Friend::requests(Friend::kAddListReply, {player(3, "求友", 12)}));
    ZRN_FriendNodeAdd* request = ZRN_FriendNodeAdd::create();
    request->setAddFriend(controller()->getFriendAddList().at(0));
    EXPECT_FALSE(request->getAddButton()->isVisible());
    EXPECT_FALSE(findNode(request->getRootNode(), "logout_time")->isVisible());
    EXPECT_TRUE(request->getAgreeButton()->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Label*>(findNode(request->getRootNode(), "level"))->getString(), "Lv.12");

    // A row without a record, or without a bundle entry, calls nothing.
    std::vector<uint32_t> calls;
    ZRN_FriendProcess process;
    // Only the add entry is filled. Agreeing and refusing stay empty, to show that a click on an
    // unfilled entry is ignored.
    process.add = [&calls](uint32_t id) { calls.push_back(id); };
    ZRN_FriendNodeAdd* empty = ZRN_FriendNodeAdd::create();
    empty->setProcessCallBack(&process);
    empty->onAddClicked(nullptr, engine::ControlEvent::TouchUpInside);
    empty->onAgreeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    request->setProcessCallBack(&process);
    request->onAddClicked(nullptr, engine::ControlEvent::TouchUpInside);
    request->onRefuseClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // The row without a record contributes nothing, and neither does the refuse click, so the
    // single call is the add click on the request from player 3.
    EXPECT_EQ(calls, (std::vector<uint32_t>{3}));
}

TEST_F(FriendWindowTest, AddPageAsksForStrangersOnceAndOneKeyAddSendsTheOpenOnes)
{
    zrntest::GameServer server;
    connectTo(server);
    ZRN_FriendLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    // Opening the add page is what sends the stranger request. The count at the end of the test
    // shows that later steps do not send another.
    window->switch2Page(kFriendPageAdd);
    ASSERT_TRUE(server.waitForFrames(Friend::kStrangerList, 1, kDeadline));

    SampleFriend a = player(11, "甲"), b = player(12, "乙"), c = player(13, "丙");
    // Marks 丙 as no longer open for adding, so one-key add must leave 13 out.
    c.addState = 2;
    both(Friend::strangers(Friend::kStrangerListReply, {a, b, c}));
    ASSERT_NE(rowAt<ZRN_FriendNodeAdd>(window->getFriendTable(), 2), nullptr);
    window->onOnekeyAddClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(messageShown("成功发送邀请"));
    ASSERT_TRUE(server.waitForFrames(Friend::kAdd, 1, kDeadline));
    // A big-endian u16 count of 2, followed by the u32 ids 11 and 12.
    EXPECT_EQ(server.framesOf(Friend::kAdd).front().body, (zrntest::Bytes{0, 2, 0, 0, 0, 11, 0, 0, 0, 12}));

    // The reply names no player, yet the rows of 11 and 12 must end up disabled, as must that of
    // 13, which was not open before.
    both(BodyWriter().u8(1).frame(Friend::kAddReply));
    for (ssize_t i = 0; i < 3; ++i)
    {
        ZRN_FriendNodeAdd* row = rowAt<ZRN_FriendNodeAdd>(window->getFriendTable(), i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_FALSE(row->getAddButton()->isEnabled()) << i;
    }
    // Nothing left to add.
    window->onOnekeyAddClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(messageShown("没有可以添加的好友"));
    EXPECT_EQ(server.framesOf(Friend::kStrangerList).size(), 1u);
}

TEST_F(FriendWindowTest, SearchRefusesEmptyLongAndIllegalNamesBeforeSending)
{
    zrntest::GameServer server;
    connectTo(server);
    ZRN_FriendLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    struct Case
    {
        std::string name;
        const char* message;
    };
    // One name per rule: empty, six Chinese characters where five are allowed, a byte that cannot
    // occur in UTF-8, a three-byte character cut after two bytes, and a space.
    const Case refused[] = {
        {"", "输入的玩家姓名不能为空"},
        {"一二三四五六", "名字长度不能超过5个中文或10个英文字符"},
        {"侠\xff", "名字包含非法字符"},
        {"\xe4\xbe", "名字包含非法字符"},
        {"a b", "名字包含非法字符"},
    };
    for (const Case& c : refused)
    {
        window->getEditBox()->setText(c.name.c_str());
        window->onSearchClicked(nullptr);
        EXPECT_TRUE(messageShown(c.message)) << c.message;
    }
    window->getEditBox()->setText("青石客");
    window->onSearchClicked(nullptr);
    std::optional<zrntest::GameFrame> sent = server.waitForFrame(Friend::kExplore, kDeadline);
    ASSERT_TRUE(sent.has_value());
    // The accepted name is sent last on the same connection, so a single frame at this point also
    // shows that none of the refused names went out.
    EXPECT_EQ(server.framesOf(Friend::kExplore).size(), 1u);
    zrntest::BodyWriter expected;
    expected.str("青石客");
    EXPECT_EQ(sent->body, expected.bytes());

    // An empty result list is a valid reply and is reported as player not found.
    both(Friend::strangers(Friend::kExploreReply, {}));
    EXPECT_TRUE(messageShown("找不到玩家"));
}

TEST_F(FriendWindowTest, EnergyPageFollowsDrawsAndRemovals)
{
    SampleFriend a = player(31, "甲"), b = player(32, "乙"), d = player(33, "丙"), e = player(34, "丁");
    // drawState 1 puts 31, 32 and 33 on the energy page. Friend 34 has only giveState 2 and is
    // left out, hence a count of 3 from four friends.
    for (SampleFriend* f : {&a, &b, &d})
        f->drawState = 1;
    e.giveState = 2;
    deliver(controller(), Friend::friendList({a, b, d, e}, 5, 10, 3));
    ZRN_FriendLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->getEnergyDot()->isVisible());
    window->switch2Page(kFriendPageEnergy);
    EXPECT_EQ(window->getEnergyCount(), 3);

    // Removed by the other player while the page is shown: gone at once.
    both(BodyWriter().u8(1).u32(32).frame(Friend::kRemovedPush));
    EXPECT_EQ(window->getEnergyCount(), 2);
    // With two rows left, index 1 is the last one and index 2 must be empty, so the table itself
    // has shrunk and not just the count.
    EXPECT_NE(rowAt<ZRN_FriendNodeEnergy>(window->getFriendTable(), 1), nullptr);
    EXPECT_EQ(rowAt<ZRN_FriendNodeEnergy>(window->getFriendTable(), 2), nullptr);
    pumpFrames(2);

    // A new friend list replaces the records the page shows: it is rebuilt from the new ones.
    SampleFriend f = player(35, "戊");
    // Friend 35 has no drawState set and is listed for giveState 1, so the new list again counts
    // 3: 31, 33 and 35.
    f.giveState = 1;
    both(Friend::friendList({a, d, f}, 5, 10, 3));
    EXPECT_EQ(window->getEnergyCount(), 3);
    window->refresh(true);
    pumpFrames(2);
    both(Friend::drawReply(0, 2, {31, 33}));
    EXPECT_TRUE(messageShown("已领取3点体力,并赠送好友体力"));
    // 31 and 33 were the friends with energy to draw. Once both are drawn the dot goes out,
    // although 35 was on the page for giving.
    EXPECT_FALSE(window->getEnergyDot()->isVisible());
    EXPECT_EQ(window->getPage(), kFriendPageEnergy);
}

TEST_F(FriendWindowTest, ChallengeRepliesStartTheBattleOnlyWithARecord)
{
    zrntest::GameServer server;
    connectTo(server);
    // The last argument is the number of challenges left: the two replies below take it from 2 to
    // 1 and then to 0.
    deliver(controller(), Friend::friendList({player(41, "对手"), player(42, "旁人")}, 5, 10, 2));
    ZRN_FriendLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    window->switch2Page(kFriendPageChanllenge);
    window->onChanllengeProcess(41, "对手");
    // The name is kept from the click, because the reply does not carry it. The battle's top text
    // and the result proxy show it later.
    EXPECT_EQ(window->getOpponentName(), "对手");
    ASSERT_TRUE(server.waitForFrames(Friend::kChallenge, 1, kDeadline));

    // Result 0 without a record: counted, no battle.
    engine::Scene* before = director()->getRunningScene();
    // The fields are the result, 300 coins, 5 reputation and the number of records that follow,
    // here 0.
    both(BodyWriter().u8(0).u32(300).u32(5).u16(0).frame(Friend::kChallengeReply));
    EXPECT_EQ(controller()->getLeftChanllengeTimes(), 1);
    EXPECT_TRUE(controller()->getFriendByID(41)->getChanllenged());
    pumpFrames(3);
    EXPECT_EQ(director()->getRunningScene(), before);

    // With a record from the generator: the battle scene comes.
    window->onChanllengeProcess(42, "旁人");
    const zrntest::BattleRecord record =
        zrntest::sampleBattle(zrntest::SamplePlayer::first(), zrntest::SamplePlayer::second(), 1, 7);
    // The same reply with a record count of 1, followed by the encoded battle.
    both(BodyWriter().u8(0).u32(300).u32(5).u16(1).raw(record.encode()).frame(Friend::kChallengeReply));
    EXPECT_EQ(controller()->getLeftChanllengeTimes(), 0);
    ZRN_BattleScene* battle = nullptr;
    // The scene change takes some frames. The predicate also stores the battle scene it finds, for
    // the checks that follow.
    ASSERT_TRUE(pumpUntil([&] { return (battle = findOfType<ZRN_BattleScene>(director()->getRunningScene())) != nullptr; }));
    EXPECT_EQ(battle->getBattleInfo()->getBattleType(), BattleType_Normal);
    EXPECT_EQ(battle->getBattleInfo()->getTopText(), "旁人");
    EXPECT_EQ(battle->getBattleInfo()->getButtomText(), zrntest::SamplePlayer::first().roleName);
    EXPECT_TRUE(battle->getBattleInfo()->getCanSkipBattle());
    auto proxy = std::dynamic_pointer_cast<ZRN_ResultChanllengeProxy>(battle->getResultWinProxy());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->getCoin(), 300u);
    EXPECT_EQ(proxy->getReputation(), 5u);
    EXPECT_EQ(proxy->getName(), "旁人");
    // The proxy and the battle information must refer to the same record.
    EXPECT_EQ(proxy->getRecord(), battle->getBattleInfo()->getBattleData());
    // Played to its result, which the challenge's filler fills.
    ZRN_ResultLayerBase* result = nullptr;
    // Runs the battle until a result layer appears under the battle's root node, with a limit of
    // 60 * 240 = 14400. The lambda keeps the layer in result.
    ASSERT_TRUE(runUntil(
        [&] {
            for (engine::Node* child : battle->getRootNode()->getChildren())
                if ((result = dynamic_cast<ZRN_ResultLayerBase*>(child)))
                    return true;
            return false;
        },
        60 * 240));
    // The layer must use the very proxy the challenge created, not an equal copy.
    EXPECT_EQ(result->getResultProxy(), proxy.get());

    // None left: refused before sending.
    window->onChanllengeProcess(41, "对手");
    EXPECT_TRUE(messageShown("今日挑战次数已达上限") ||
                findOfType<ZRN_ShowMessageWindow>(director()->getRunningScene()) != nullptr);
    // Only the two earlier challenges reached the server, so the third was stopped on the client.
    EXPECT_EQ(server.framesOf(Friend::kChallenge).size(), 2u);
}

TEST_F(FriendWindowTest, EntranceDotFollowsRequestAndEnergyPushes)
{
    SampleFriend a = player(51, "甲");
    // With the only friend already challenged and no challenges left, nothing lights the dot at
    // the start.
    a.challenged = 1;
    deliver(controller(), Friend::friendList({a}, 5, 10, 0));
    ZRN_FriendNodeEntrance* entrance = ZRN_FriendNodeEntrance::create(controller());
    ASSERT_NE(entrance, nullptr);
    // The entrance is never added to a parent, so this reference keeps it alive for the whole
    // test.
    engine::RefPtr<ZRN_FriendNodeEntrance> keep(entrance);
    engine::Node* dot = entrance->getNodeFlag();
    ASSERT_NE(dot, nullptr);
    entrance->onResetWnd();
    EXPECT_FALSE(dot->isVisible());

    // Same order as both(), with the entrance in place of the window: it reads the controller,
    // which must have handled the frame already.
    const auto toBoth = [&](const zrntest::GameFrame& frame) {
        deliver(controller(), frame);
        deliver(entrance, frame);
    };
    toBoth(Friend::requests(Friend::kAddListPush, {player(52, "乙")}));
    EXPECT_TRUE(dot->isVisible());
    // No agree has been sent yet, so this reply answers nothing. The one after send_friend_agree
    // settles the request from 52 and turns the dot off.
    toBoth(BodyWriter().u8(0).frame(Friend::kAgreeReply));
    controller()->send_friend_agree({52});
    toBoth(BodyWriter().u8(0).frame(Friend::kAgreeReply));
    EXPECT_FALSE(dot->isVisible());
    toBoth(BodyWriter().u32(51).frame(Friend::kGivenPush));
    EXPECT_TRUE(dot->isVisible());
}
} // namespace
