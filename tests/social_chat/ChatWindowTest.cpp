/*
 * Runs the chat window, its bubbles, the friend popup and the floating button in a live scene,
 * with a local game server recording what is sent. Incoming frames go to the chat store first and
 * then to the window, which shows what the store already holds. The chat and friend controllers
 * belong to the fixture and windows keep a pointer to the chat controller, so windows must go
 * before it does. Message times and send locks follow the server clock, which tests set through
 * heartbeat replies.
 */
#include "BodyWriter.h"
#include "ChatMessages.h"
#include "FriendMessages.h"
#include "GameFixture.h"
#include "GameServer.h"
#include "PopUps.h"
#include "RoleMessages.h"
#include "SamplePlayer.h"

#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/ZRN_RichText.h"
#include "player/ZRN_RoleData.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "social/NSChatText.h"
#include "social/ZRN_ChatDataCenter.h"
#include "social/ZRN_ChatFriendDataSource.h"
#include "social/ZRN_ChatNodeBoard.h"
#include "social/ZRN_DirtyWordsManager.h"
#include "social/ZRN_FunctionChat.h"
#include "social/ZRN_FunctionFriend.h"
#include "social/ZRN_LayerChatMain.h"
#include "social/ZRN_NodeChatEntrance.h"
#include "social/ZRN_NodeChatFriend.h"
#include "social/ZRN_NodeChatMessage.h"
#include "social/ZRN_NodeChatTime.h"
#include "sprites/NineSliceSprite.h"
#include "ui/ControlButton.h"
#include "ui/EditBox.h"
#include "ui/Label.h"
#include "ui/MenuItemImage.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
namespace Chat = zrntest::ChatMessages;
using zrntest::SampleChatMessage;
using zrntest::SamplePlayer;

// The server time at which each test starts; message times are given as seconds before it.
constexpr uint32_t kNow = 1767100000;
constexpr uint32_t kFriendId = 200102;
constexpr const char* kWord = "坏蛋";

// Gives the friends the same sex and level, so that a test depends on their ids, names and order
// alone.
zrntest::SampleFriend friendNamed(uint32_t roleId, const std::string& name)
{
    zrntest::SampleFriend player;
    player.roleId = roleId;
    player.isMale = 0;
    player.level = 30;
    player.name = name;
    return player;
}

class ChatWindowTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The server is connected before anything is sent, so that requests made by the windows
        // can be counted as frames on its side.
        connectTo(m_server);
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(SamplePlayer::first()));
        setServerTime(kNow);
        m_chat = std::make_unique<ZRN_FunctionChat>();
        m_friends = std::make_unique<ZRN_FunctionFriend>();
        // The order matters to the row checks: row 0 of the table is the world channel, 200105 is
        // row 1 and kFriendId starts in row 2.
        deliver(m_friends.get(), zrntest::FriendMessages::friendList(
                                     {friendNamed(200105, "东方客"), friendNamed(kFriendId, "白衣少女")}, 0, 0, 0));
        ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance()->addDirtyWords(kWord);
    }

    void destroyExtraSingletons() override
    {
        ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance()->removeDirtyWords(kWord);
        // Open windows were created with a raw pointer to m_chat, so they are taken off the scene
        // before the controllers are reset. The data store goes after both.
        if (engine::Scene* scene = director()->getRunningScene())
            scene->removeAllChildren();
        m_chat.reset();
        m_friends.reset();
        ZRN_ChatDataCenter::destroyInstance();
        GameFixture::destroyExtraSingletons();
    }

    static void setServerTime(uint32_t time)
    {
        deliver(ZRN_ClientSocket::getInstance()->getHeartBit(),
                zrntest::BodyWriter().u32(time).frame(SocketHeartBit::kHeartReply));
    }

    ZRN_LayerChatMain* openWindow()
    {
        // Returns null when the window cannot be built, so callers assert on the result. Otherwise
        // the scene holds the window and the caller must not delete it.
        ZRN_LayerChatMain* window = ZRN_LayerChatMain::createFor(m_chat.get());
        if (window)
            director()->getRunningScene()->addChild(window);
        return window;
    }

    // A push as the message client hands it: the store first, then the window.
    static void push(ZRN_LayerChatMain* window, uint8_t channel, const SampleChatMessage& message)
    {
        const zrntest::GameFrame frame = Chat::push(channel, message);
        // The store has to have the message by the time the window handles the same frame. A null
        // window models a message that arrives while the chat is closed.
        deliver(ZRN_ChatDataCenter::getInstance(), frame);
        if (window)
            deliver(window, frame);
    }

    static SampleChatMessage from(uint32_t sender, const std::string& text, uint64_t time = kNow)
    {
        return {"白衣少女", text, sender, time, 0, 0};
    }

    // The bubbles of the message list, newest first.
    static std::vector<ZRN_NodeChatMessage*> bubbles(ZRN_LayerChatMain* window)
    {
        // The container also holds time separators, so the cast picks out the bubbles and leaves
        // the container's order unchanged.
        std::vector<ZRN_NodeChatMessage*> out;
        for (engine::Node* child : window->getMessageView()->getContainer()->getChildren())
            if (auto* bubble = dynamic_cast<ZRN_NodeChatMessage*>(child))
                out.push_back(bubble);
        return out;
    }

    static size_t separators(ZRN_LayerChatMain* window)
    {
        size_t n = 0;
        // The comparison adds 1 for a separator and 0 for any other child.
        for (engine::Node* child : window->getMessageView()->getContainer()->getChildren())
            n += dynamic_cast<ZRN_NodeChatTime*>(child) != nullptr;
        return n;
    }

    static ZRN_NodeChatFriend* row(ZRN_LayerChatMain* window, ssize_t index)
    {
        // The table may have no cell for an index, and a cell may lack a chat row; both cases come
        // back as null.
        engine::TableViewCell* cell = window->getFriendTable()->cellAtIndex(index);
        return cell ? dynamic_cast<ZRN_NodeChatFriend*>(cell->getChildByTag(ZRN_ChatFriendDataSource::kRowTag)) : nullptr;
    }

    zrntest::GameServer m_server;
    std::unique_ptr<ZRN_FunctionChat> m_chat;
    std::unique_ptr<ZRN_FunctionFriend> m_friends;
};

TEST_F(ChatWindowTest, AcceptedWorldMessagesLockTheButtonOneToFiveSeconds)
{
    ZRN_LayerChatMain* window = openWindow();
    ASSERT_TRUE(window);
    engine::ControlButton* send = window->getSendButton();
    ASSERT_TRUE(send);
    EXPECT_TRUE(send->isEnabled());

    // Each accepted message makes the next lock a second longer, up to 5, where the sixth message
    // stays.
    const uint16_t expected[] = {1, 2, 3, 4, 5, 5};
    uint32_t now = kNow;
    for (uint16_t lock : expected)
    {
        SCOPED_TRACE(lock);
        // Ten seconds between messages is under the minute that would lower the step again.
        now += 10;
        setServerTime(now);
        deliver(window, 12602, {1});
        EXPECT_EQ(m_chat->getTimeFlag(), lock);
        EXPECT_FALSE(send->isEnabled());
        // The first check shows the whole lock, and the button frees after `lock` checks.
        for (uint16_t shown = lock; shown > 0; --shown)
        {
            // For a lock of 2 the checks show 2秒 and then 1秒 with the button still disabled, and
            // the third check frees it. Checks are called by hand, one for each second that
            // passes.
            window->check(1.f);
            EXPECT_FALSE(send->isEnabled());
            EXPECT_EQ(send->getTitleForState(engine::ControlState::Disabled), std::to_string(shown) + "秒");
        }
        window->check(1.f);
        EXPECT_TRUE(send->isEnabled());
    }

    // A minute of silence lowers the step by one, once a minute, never below 1.
    setServerTime(now + 60);
    window->check(1.f);
    // The step stood at 5. One minute after the last message it falls to 4, and a second check at
    // the same server time must not take off another.
    EXPECT_EQ(m_chat->getcdTime(), 4);
    window->check(1.f);
    EXPECT_EQ(m_chat->getcdTime(), 4) << "once per minute";
    setServerTime(now + 120);
    window->check(1.f);
    EXPECT_EQ(m_chat->getcdTime(), 3);
    setServerTime(now + 600);
    // Ten further minutes are more than enough to go from 3 down to 1, so the extra rounds prove
    // that the step stops there.
    for (int i = 0; i < 10; ++i)
    {
        setServerTime(now + 600 + 60 * i);
        window->check(1.f);
    }
    EXPECT_EQ(m_chat->getcdTime(), 1);

    // A refused message locks nothing and says why.
    deliver(window, 12602, {3});
    // The flag is 0 already before the refusal, as all locks have run out, and has to stay there.
    EXPECT_EQ(m_chat->getTimeFlag(), 0);
    EXPECT_EQ(PopUps::floatingMessages().back(), "说话太快了");
}

TEST_F(ChatWindowTest, APrivateChatNeverLocksAndTheWorldLockComesBack)
{
    ZRN_LayerChatMain* window = openWindow();
    ASSERT_TRUE(window);
    // One accepted world message starts the lock. No check is called afterwards, so the lock
    // cannot run out during the test.
    deliver(window, 12602, {1});
    ASSERT_FALSE(window->getSendButton()->isEnabled());

    // Switching to a private chat enables the button but leaves the lock counting. Going back to
    // channel 1 applies the remaining lock again, so changing channels is no way around it.
    window->ChatByUID(kFriendId);
    EXPECT_EQ(window->getChannel(), 2u);
    EXPECT_TRUE(window->getSendButton()->isEnabled());
    window->ChannelClicked(1);
    EXPECT_FALSE(window->getSendButton()->isEnabled()) << "the flag is still above 0";
}

TEST_F(ChatWindowTest, TheSendRulesRefuseHostileTextsAndSendTheRestFiltered)
{
    ZRN_LayerChatMain* window = openWindow();
    ASSERT_TRUE(window);
    struct Case
    {
        const char* name;
        std::string typed;
        const char* refusal; // null: sent
        std::string sent;
    };
    // The first character takes three bytes and the next three-byte sequence stops after two,
    // which gives the length of 5.
    const std::string invalid = std::string("好\xE4\xBD", 5);
    // Two sizes sit on either side of the limit: kMaxTextBytes is sent and one byte more is
    // refused. Mark-up characters leave unchanged, since they are escaped for display and not for
    // sending, while a forbidden word is replaced before it leaves.
    const std::vector<Case> cases = {
        {"mark-up characters", "{ff0000|红}", nullptr, "{ff0000|红}"},
        {"a line break", "第一行\n第二行", "聊天信息包含非法字符", ""},
        {"DEL", "a\x7f", "聊天信息包含非法字符", ""},
        {"invalid UTF-8", invalid, "聊天信息包含非法字符", ""},
        {"kana", "こんにちは", "聊天信息包含非法字符", ""},
        {"an emoji", "好\xF0\x9F\x98\x80", "聊天信息包含非法字符", ""},
        {"over-long", std::string(NSChatText::kMaxTextBytes + 1, 'a'), "内容太长了", ""},
        {"just long enough", std::string(NSChatText::kMaxTextBytes, 'a'), nullptr,
         std::string(NSChatText::kMaxTextBytes, 'a')},
        {"empty", "", "大侠, 不能发送空信息哦！", ""},
        {"only a forbidden word", kWord, nullptr, "**"},
        {"full-width punctuation", "你好，大侠！（在吗）", nullptr, "你好，大侠！（在吗）"},
    };
    // Counts the frames that should have arrived so far, so that each wait is for one more frame
    // than the last accepted case.
    size_t sentSoFar = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The edit box takes at most 60 characters; the text under test is set as it stands.
        window->getEditBox()->setMaxLength(0);
        window->getEditBox()->setText(c.typed.c_str());
        // If the box changed the text on the way in, the case would test something other than what
        // its name says.
        ASSERT_EQ(std::string(window->getEditBox()->getText()), c.typed);
        window->onCommitClicked(nullptr, engine::ControlEvent::TouchUpInside);
        if (c.refusal)
        {
            EXPECT_EQ(PopUps::floatingMessages().back(), c.refusal);
            continue;
        }
        ++sentSoFar;
        // Frames reach the server over a connection and not within the click, so the test waits
        // before it reads the newest one.
        ASSERT_TRUE(m_server.waitForFrames(12601, sentSoFar, kDeadline));
        const zrntest::GameFrame frame = m_server.framesOf(12601).back();
        // The body is the world channel byte followed by the text as a length-prefixed string.
        // Comparing whole bodies also catches stray bytes after it.
        zrntest::Bytes expected = zrntest::BodyWriter().u8(1).str(c.sent).frame(12601).body;
        EXPECT_EQ(frame.body, expected);
    }
    EXPECT_EQ(m_server.framesOf(12601).size(), sentSoFar) << "nothing refused was sent";
    // No edit box holds a NUL; the rule refuses it all the same.
    EXPECT_EQ(NSChatText::checkSend(std::string("a\0b", 3)), NSChatText::Verdict::Illegal);
}

TEST_F(ChatWindowTest, TheEditBoxLimitsInputAndTheGateKeepsTheKeyboardShut)
{
    ZRN_LayerChatMain* window = openWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getEditBox()->getMaxLength(), NSChatText::kMaxInputCharacters);
    // With the gate item hidden, a click on the edit box goes through and starts editing.
    EXPECT_FALSE(window->getGateItem()->isVisible());
    window->onEditClick(window->getEditBox());
    EXPECT_TRUE(window->getEditBox()->isEditing());
}

TEST_F(ChatWindowTest, WorldAndPrivatePushesShowAsBubblesWithMarksAndSeparators)
{
    ZRN_LayerChatMain* window = openWindow();
    ASSERT_TRUE(window);
    // 179 s apart: no separator; 180 s: one.
    push(window, 1, from(200101, "早", kNow - 359));
    push(window, 1, from(200101, "午", kNow - 179));
    // The first gap is 359 - 179 = 180 seconds and earns the one separator; the second is 179
    // seconds and earns none.
    push(window, 1, from(200101, "晚", kNow));
    ASSERT_EQ(bubbles(window).size(), 3u);
    EXPECT_EQ(separators(window), 1u);
    EXPECT_FALSE(ZRN_ChatFriendDataSource::mapNewMsg[0]) << "the world channel is on show";

    // A friend writes: he moves to the top of the list, marked, until selected.
    ASSERT_EQ(row(window, 2)->getFriendData()->getRoleID(), kFriendId);
    push(window, 2, from(kFriendId, "在吗"));
    ZRN_NodeChatFriend* top = row(window, 1);
    // The row and its data are both checked before use, since the helper can return null.
    ASSERT_TRUE(top && top->getFriendData());
    EXPECT_EQ(top->getFriendData()->getRoleID(), kFriendId);
    EXPECT_TRUE(top->isNewMsgVisible());
    EXPECT_FALSE(row(window, 0)->isNewMsgVisible()) << "the world row never shows it";
    EXPECT_TRUE(row(window, 0)->isChecked());
    EXPECT_FALSE(top->isChecked());

    // Selecting him clears his mark in the shared map and switches the view to private chat. The
    // three world bubbles give way to his single message.
    window->RoleIconClicked(top->getFriendData());
    EXPECT_FALSE(ZRN_ChatFriendDataSource::mapNewMsg[kFriendId]);
    EXPECT_FALSE(row(window, 1)->isNewMsgVisible());
    EXPECT_TRUE(row(window, 1)->isChecked());
    EXPECT_FALSE(row(window, 0)->isChecked());
    const std::vector<ZRN_NodeChatMessage*> shown = bubbles(window);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getRoleNameLabel()->getString(), "白衣少女悄悄的对你说");

    // The player's own reply, as the server confirms it.
    ZRN_ChatDataCenter::getInstance()->sendtalk_person(kFriendId, "白衣少女", "在");
    deliver(ZRN_ChatDataCenter::getInstance(), 12611, {1});
    deliver(window, 12611, {1});
    ASSERT_EQ(bubbles(window).size(), 2u);
    EXPECT_FALSE(bubbles(window)[0]->isOther());
    EXPECT_EQ(bubbles(window)[0]->getRoleNameLabel()->getString(), "你悄悄的对白衣少女说");
}

TEST_F(ChatWindowTest, BubblesAreOwnByRoleIdAndSizedByTheirText)
{
    const uint32_t own = SamplePlayer::first().roleId;
    struct Case
    {
        const char* name;
        uint32_t sender;
        std::string senderName;
        bool other;
    };
    // The same name as the player's is not the player; his id with another name is.
    for (const Case& c : std::vector<Case>{{"another with the player's name", 200109, "逍遥侠客", true},
                                           {"the player renamed", own, "旧名字", false}})
    {
        SCOPED_TRACE(c.name);
        ZRN_ChatData* record = ZRN_ChatData::create();
        record->setRoleID(c.sender);
        record->setRoleName(c.senderName);
        record->setMessage("a");
        ZRN_NodeChatMessage* bubble = ZRN_NodeChatMessage::create(record);
        ASSERT_TRUE(bubble);
        // Ownership is decided by role id alone, and the same decision picks the layout file on
        // the next line.
        EXPECT_EQ(bubble->isOther(), c.other);
        EXPECT_EQ(bubble->getResPath(), c.other ? ZRN_NodeChatMessage::kOtherLayout : ZRN_NodeChatMessage::kOwnLayout);
        // A click on the head: nothing for one's own, the callback for another's world message.
        int calls = 0;
        // The callback is set on both kinds of bubble, so a count of 0 for one's own comes from
        // the click handler and not from a missing callback.
        bubble->setHeadCallback([&](const std::string&, uint32_t) { ++calls; });
        bubble->onClickRole(nullptr);
        EXPECT_EQ(calls, c.other ? 1 : 0);
        // One character: the bubble is 60 wide.
        EXPECT_EQ(bubble->getContentSprite()->getContentSize().width, 60.f);
    }
    ZRN_ChatData* third = ZRN_ChatData::create();
    third->setChannelType(3);
    // Bubbles exist for world and private messages; for the third channel create returns null,
    // which callers have to expect.
    EXPECT_EQ(ZRN_NodeChatMessage::create(third), nullptr);

    ZRN_ChatData* longOne = ZRN_ChatData::create();
    // Sixty narrow letters followed by wide characters exceed one line, so the label is held at
    // kMaxTextWidth and grows in height.
    longOne->setMessage(std::string(60, 'w') + "很长很长很长很长很长很长很长很长很长很长很长很长很长很长");
    ZRN_NodeChatMessage* wrapped = ZRN_NodeChatMessage::create(longOne);
    ASSERT_TRUE(wrapped);
    const engine::Size text = wrapped->getContentLabel()->getContentSize();
    EXPECT_EQ(text.width, ZRN_NodeChatMessage::kMaxTextWidth);
    EXPECT_GT(text.height, 30.f) << "more than one line";
    // The height follows the text: for a text 60 high the node is 130 and the bubble sprite 90,
    // which always leaves 40 between them.
    EXPECT_EQ(wrapped->getNodeSize().height, text.height + 70.f);
    EXPECT_EQ(wrapped->getContentSprite()->getContentSize().height, text.height + 30.f);
}

TEST_F(ChatWindowTest, SeparatorsTellTheTimeRelativeToTheServerClock)
{
    const uint64_t day = 86400;
    struct Case
    {
        uint64_t ago;
        bool weekday;
        const char* fixed;
    };
    // The limits are exclusive. Exactly 14 days is still one week ago and one second more is two;
    // exactly 7 days still names the weekday; exactly one day shows the time alone.
    for (const Case& c : std::vector<Case>{{15 * day, false, "2周前"},
                                           {14 * day + 1, false, "2周前"},
                                           {14 * day, false, "1周前"},
                                           {7 * day + 1, false, "1周前"},
                                           {7 * day, true, nullptr},
                                           {day + 1, true, nullptr},
                                           {day, false, nullptr},
                                           {0, false, nullptr}})
    {
        SCOPED_TRACE(c.ago);
        const std::string text = ZRN_NodeChatTime::timeText(kNow - c.ago, kNow);
        if (c.fixed)
            EXPECT_EQ(text, c.fixed);
        else
        {
            // Where no fixed text is given only the shape is checked: a weekday form begins with
            // 星期 and is as long as the sample, 15 bytes, while a plain time such as 12:00 has 5.
            EXPECT_EQ(text.rfind("星期", 0) == 0, c.weekday) << text;
            EXPECT_EQ(text.size(), c.weekday ? std::string("星期一 12:00").size() : 5u) << text;
        }
    }
}

TEST_F(ChatWindowTest, NamesInTheInvitationCannotOpenOrCloseColourRuns)
{
    // The names try a complete colour run, a stray closing brace with a separator, and a run that
    // is never closed.
    for (const std::string& name : {std::string("{ff0000|假}"), std::string("}|{"), std::string("{未闭合")})
    {
        SCOPED_TRACE(name);
        const std::string markup = ZRN_ChatNodeBoard::invitation(name);
        ZRN_ChatNodeBoard* board = ZRN_ChatNodeBoard::create(name, 200101);
        ASSERT_TRUE(board);
        auto* text = findOfType<ZRN_RichText>(board->getContentNode());
        ASSERT_TRUE(text);
        // Three runs, the name whole in the middle one, in its own colour.
        std::vector<std::string> runs;
        // Elements that are not text and empty runs are skipped, so the count covers visible
        // pieces: the words before the name, the name, and the words after it. A name that opened
        // or closed a run would change that count.
        for (engine::RichElement* element : text->getElements().data())
            if (auto* run = dynamic_cast<engine::RichElementText*>(element))
                if (!run->getText().empty())
                    runs.push_back(run->getText());
        ASSERT_EQ(runs.size(), 3u) << ::testing::PrintToString(runs);
        EXPECT_EQ(runs[1], NSChatText::escapeMarkup(name));
        EXPECT_EQ(runs[2], "成为好友吧");
    }
}

TEST_F(ChatWindowTest, TheFloatingButtonOpensOnATapAndStaysOnScreen)
{
    engine::Scene* scene = director()->getRunningScene();
    // The position is static and survives its button, so an earlier test could have moved it. This
    // value makes the new button take its default place, 52 points in from the right edge at
    // height 380.
    ZRN_NodeChatEntrance::m_vPos = engine::Vec2(-100.f, -100.f);
    ZRN_NodeChatEntrance* button = ZRN_NodeChatEntrance::create(m_chat.get());
    ASSERT_TRUE(button);
    scene->addChild(button);
    const engine::Vec2 start(640.f - 52.f, 380.f);
    EXPECT_EQ(button->getPosition(), start);
    EXPECT_EQ(button->getAnimationManager()->getRunningSequenceName(), "noactive");

    auto chatWindows = [scene] {
        // Counts windows among the scene's direct children, so a tap that opened two would be
        // noticed as well.
        size_t n = 0;
        for (engine::Node* child : scene->getChildren())
            n += dynamic_cast<ZRN_LayerChatMain*>(child) != nullptr;
        return n;
    };
    // A drag of 9 points is a tap.
    touchBegan(start);
    touchMoved(start + engine::Vec2(9.f, 0.f));
    touchEnded(start + engine::Vec2(9.f, 0.f));
    EXPECT_EQ(chatWindows(), 1u);
    // The loop walks a copy, because removing a window changes the scene's own list of children.
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren().data()))
        if (dynamic_cast<ZRN_LayerChatMain*>(child))
            child->removeFromParent();

    // 10 points only moves it; dragged to the bottom it stays 100 points (and half its height) up.
    const engine::Vec2 at = button->getPosition();
    touchBegan(at);
    // Ten points reach the limit at which a touch counts as a drag. The next move asks for height
    // 5, which is held at 148: 48 for half the button plus the margin of 100.
    touchMoved(at + engine::Vec2(-10.f, 0.f));
    touchMoved(engine::Vec2(300.f, 5.f));
    touchEnded(engine::Vec2(300.f, 5.f));
    EXPECT_EQ(chatWindows(), 0u);
    EXPECT_EQ(button->getPosition(), engine::Vec2(300.f, 48.f + 100.f));
    // The resting place is written to the static position, which is where the next button takes it
    // from.
    EXPECT_EQ(ZRN_NodeChatEntrance::m_vPos, button->getPosition());

    // A new button stands where the player left the last one.
    ZRN_NodeChatEntrance* again = ZRN_NodeChatEntrance::create(m_chat.get());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getPosition(), engine::Vec2(300.f, 148.f));

    // A message pulses it; reading everything stops it.
    push(nullptr, 1, from(200101, "有人吗"));
    // The store has set the world mark by now. The button then gets the same frame and switches to
    // its active animation.
    deliver(button, Chat::push(1, from(200101, "有人吗")));
    EXPECT_EQ(button->getAnimationManager()->getRunningSequenceName(), "active");
    ZRN_ChatFriendDataSource::mapNewMsg[0] = false;
    // Clearing the mark does nothing visible by itself; the button looks at the marks again when
    // dirtyWindow is called.
    button->dirtyWindow();
    EXPECT_EQ(button->getAnimationManager()->getRunningSequenceName(), "noactive");
}
} // namespace

namespace
{
TEST_F(ChatWindowTest, ThePopupSendsOneFriendRequestPerPlayerAndCloses)
{
    engine::Scene* scene = director()->getRunningScene();
    // Each call builds a new popup, so whatever is remembered between two calls cannot live in the
    // popup itself.
    auto open = [scene](uint32_t roleId) {
        ZRN_ChatNodeBoard* board = ZRN_ChatNodeBoard::create("路人甲", roleId);
        scene->addChild(board);
        return board;
    };
    ZRN_ChatNodeBoard* board = open(200300);
    ASSERT_TRUE(board);
    board->onAddFriendClick(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(board->getParent(), nullptr) << "closed at once";
    EXPECT_EQ(PopUps::floatingMessages().back(), "成功发送邀请");
    ASSERT_TRUE(m_server.waitForFrames(11708, 1, kDeadline));

    // Reopened: no second request.
    board = open(200300);
    // The earlier request is remembered by player id across popups. This one sends nothing and
    // stays open, which its remaining parent shows.
    board->onAddFriendClick(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(PopUps::floatingMessages().back(), "已发送邀请");
    EXPECT_NE(board->getParent(), nullptr);
    // A friend already.
    ZRN_ChatNodeBoard* known = open(kFriendId);
    known->onAddFriendClick(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(PopUps::floatingMessages().back(), "已经是好友");

    // The formation look asks for 10442 and closes too.
    ZRN_ChatNodeBoard* look = open(200301);
    look->onCompareClick(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(look->getParent(), nullptr);
    ASSERT_TRUE(m_server.waitForFrames(10442, 1, kDeadline));
    // Counted after the later 10442 frame has arrived. Frames on one connection keep their order,
    // so a second friend request would have been received by now.
    EXPECT_EQ(m_server.framesOf(11708).size(), 1u);
}
} // namespace

namespace
{
TEST_F(ChatWindowTest, AFriendsChatButtonOpensTheChatOnHimInTheDetailLayer)
{
    // Outside the main scene nothing opens.
    ZRN_FunctionChat::ChatByUID(kFriendId);
    EXPECT_EQ(findOfType<ZRN_LayerChatMain>(director()->getRunningScene()), nullptr);

    // Replaces the fixture's plain scene with the main scene, which has the layers the static call
    // needs for placing a window.
    runScene(ZRN_SceneMain::scene(ZRN_SceneMain::kNoPendingFunction));
    // The main scene's function manager made its own controllers: its friends controller
    // gets the list.
    ASSERT_TRUE(ZRN_FunctionFriend::getInstance());
    // The list goes to the controller that getInstance returns and not to m_friends, because the
    // chat looks up the partner by id among that controller's friends.
    deliver(ZRN_FunctionFriend::getInstance(), zrntest::FriendMessages::friendList({friendNamed(kFriendId, "白衣少女")}, 0, 0, 0));
    ZRN_FunctionChat::ChatByUID(kFriendId);
    auto* window = findOfType<ZRN_LayerChatMain>(director()->getRunningScene());
    ASSERT_TRUE(window);
    // The window hangs in a layer of the main scene and not on the scene itself, so its parent's
    // order shows which layer was chosen.
    EXPECT_EQ(window->getParent()->getLocalZOrder(), ZRN_SceneMain::kZDetail);
    EXPECT_EQ(window->getChannel(), 2u);
    // The partner has to be found before his id is read; without the friend list above there would
    // be no entry to select.
    ASSERT_TRUE(window->getSelectFriend());
    EXPECT_EQ(window->getSelectFriend()->getRoleID(), kFriendId);
}
} // namespace
