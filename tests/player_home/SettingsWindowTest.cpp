/*
 * Checks the settings window: the rows shown for each kind of account, the names at its top and
 * the effect of its rows. A small channel object tells the window which kind of account is in use
 * and is installed before the window is created. Most tests then open the window through the home
 * screen's button and trigger the rows' own controls. The chat test hands encoded frames straight
 * to their receivers, so it needs no server. The singletons changed on the way are destroyed after
 * each test.
 */
#include "HomeFixture.h"

#include "ChatMessages.h"
#include "PopUps.h"
#include "RoleMessages.h"

#include "account/ZRN_AndroidSdkProxy.h"
#include "account/ZRN_RoleLayerBindGuest.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "platform/FileUtils.h"
#include "platform/Settings.h"
#include "player/ZRN_RoleData.h"
#include "social/ZRN_ChatDataCenter.h"
#include "social/ZRN_FeedbackLayerMain.h"
#include "player/ZRN_LayerHome.h"
#include "player/ZRN_RoleLayerSetting.h"
#include "player/ZRN_RoleNodeSetting.h"
#include "player/ZRN_RoleSettingSwitch.h"
#include "player/ZRN_SystemAudio.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItemImage.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The channel object as the settings window sees it: own accounts or not, guest or not, and
// whether it was asked to log out.
class SettingsSdk : public ZRN_AndroidSdkProxy
{
public:
    // Both answers stay fixed for the object's life; another kind of account takes a new object.
    SettingsSdk(bool appStore, bool guest) : m_bAppStore(appStore), m_bGuest(guest) {}
    bool isAppStore() override { return m_bAppStore; }
    bool getIsGuest() override { return m_bGuest; }
    void onLoginOut() override { ++logouts; }

    // A count and not a flag, so that a second logout from one press would show.
    int logouts = 0;

private:
    bool m_bAppStore;
    bool m_bGuest;
};

class SettingsWindowTest : public HomeFixture
{
protected:
    // The channel object, the selected zone and the chat history would otherwise reach the next
    // test. The base class clears its own singletons last.
    void destroyExtraSingletons() override
    {
        ZRN_SdkManager::destroyInstance();
        ZRN_ServerList::destroyInstance();
        ZRN_ChatDataCenter::destroyInstance();
        HomeFixture::destroyExtraSingletons();
    }

    // Releasing gives up the reference that came with new, so the manager's hold alone keeps the
    // object alive. The returned pointer is borrowed: it must not be used after another channel
    // object is installed or the manager is destroyed.
    SettingsSdk* useSdk(bool appStore, bool guest)
    {
        auto* sdk = new SettingsSdk(appStore, guest);
        ZRN_SdkManager::setSdkInstance(sdk);
        sdk->release();
        return sdk;
    }

    // Opens the window from the home screen's settings button.
    ZRN_RoleLayerSetting* openSettings()
    {
        // Each step that fails gives null, which the tests assert on before they use the window.
        // The window is looked for right after the button, among the direct children of the home
        // screen, with no frame run in between.
        engine::Node* home = enterHome();
        if (!home)
            return nullptr;
        auto* button = dynamic_cast<engine::MenuItem*>(findByName(home, "setting_button"));
        if (!button)
            return nullptr;
        button->activate();
        for (engine::Node* child : home->getChildren())
            if (auto* settings = dynamic_cast<ZRN_RoleLayerSetting*>(child))
                return settings;
        return nullptr;
    }

    // A frame read by the receiver as the message client would pass it.
    static void deliverFrame(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame)
    {
        const zrntest::Bytes wire = frame.encode();
        ZRN_MsgBuffer buffer;
        ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
        // The encoded frame starts with its header, so reading has to begin behind it, where the
        // body starts. The number is handed over separately. The buffer lives only for this call.
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
        receiver->onMsgDeliver(frame.number, &buffer);
    }

    // The texts in the order of the window's rows, so a comparison checks the order as well as the
    // set.
    static std::vector<std::string> descriptions(const ZRN_RoleLayerSetting* window)
    {
        std::vector<std::string> out;
        for (ZRN_RoleNodeSetting* row : window->getRows())
            out.push_back(row->getDescription()->getString());
        return out;
    }
};

TEST_F(SettingsWindowTest, RowsDependOnTheAccountKind)
{
    struct Case
    {
        bool appStore;
        bool guest;
        std::vector<std::string> rows;
    };
    const std::vector<std::string> common = {"游戏音乐", "游戏音效", "注销登录", "意见反馈", "私人聊天记录"};
    const std::vector<std::string> withBinding = {"游戏音乐", "游戏音效", "注销登录", "游客账号绑定", "意见反馈",
                                                  "私人聊天记录"};
    // The binding row needs both own accounts and a guest; either one alone gives the common five
    // rows. It comes fourth and so moves feedback from index 3 to 4.
    const std::vector<Case> cases = {
        {true, true, withBinding},
        {true, false, common},
        {false, true, common},
    };
    for (const Case& c : cases)
    {
        useSdk(c.appStore, c.guest);
        ZRN_RoleLayerSetting* window = ZRN_RoleLayerSetting::create();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(descriptions(window), c.rows);
        // The first row at the top, each below the one before.
        const std::vector<ZRN_RoleNodeSetting*>& rows = window->getRows();
        // Starts at 1, since each row is compared with the one before it; a larger y is higher up.
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_GT(rows[i - 1]->getPositionY(), rows[i]->getPositionY());
    }
}

TEST_F(SettingsWindowTest, TheHomeButtonOpensItWithTheNamesAtTheTop)
{
    useSdk(true, false);
    ZRN_RoleLayerSetting* window = openSettings();
    ASSERT_NE(window, nullptr);
    // No zone selected: the server label keeps its layout text.
    EXPECT_EQ(dynamic_cast<engine::Label*>(findByName(window, "server_name"))->getString(), "未选择");

    ZRN_ServerList::getInstance()->resolvServerList("2,一区,1,127.0.0.1,7001\n");
    ZRN_ServerList::getInstance()->setSelectedServerID(1);
    // A new window is made after the zone is selected, and the name is checked on this one, not on
    // the window opened before.
    ZRN_RoleLayerSetting* again = ZRN_RoleLayerSetting::create();
    EXPECT_EQ(dynamic_cast<engine::Label*>(findByName(again, "server_name"))->getString(), "一区");
}

TEST_F(SettingsWindowTest, MusicSwitchFlipsTheStoredSettingAndTheMusic)
{
    useSdk(true, false);
    engine::Settings* settings = engine::Settings::getInstance();
    ZRN_SystemAudio* audio = ZRN_Singleton<ZRN_SystemAudio>::getInstance();
    // The stored value may be either one at the start, so the checks compare with it and not with
    // a fixed on or off.
    const bool stored = settings->getBoolForKey(ZRN_SystemAudio::kKeyMusic, false);
    ZRN_RoleLayerSetting* window = openSettings();
    ASSERT_NE(window, nullptr);
    auto* music = dynamic_cast<ZRN_RoleSettingSwitch*>(window->getRows().at(0));
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->isOn(), stored);

    // One press has to change three things together: the stored setting, the audio object and the
    // switch itself. The second press must bring all three back to the starting value.
    music->getToggle()->activate();
    EXPECT_EQ(settings->getBoolForKey(ZRN_SystemAudio::kKeyMusic, false), !stored);
    EXPECT_EQ(audio->getMusicEnable(), !stored);
    EXPECT_EQ(music->isOn(), !stored);
    music->getToggle()->activate();
    EXPECT_EQ(settings->getBoolForKey(ZRN_SystemAudio::kKeyMusic, false), stored);
    EXPECT_EQ(audio->getMusicEnable(), stored);
    EXPECT_EQ(music->isOn(), stored);

    // Row 1 has its own key, so a switch wired to the music setting would fail here.
    auto* sound = dynamic_cast<ZRN_RoleSettingSwitch*>(window->getRows().at(1));
    const bool soundStored = settings->getBoolForKey(ZRN_SystemAudio::kKeySound, false);
    sound->getToggle()->activate();
    EXPECT_EQ(settings->getBoolForKey(ZRN_SystemAudio::kKeySound, false), !soundStored);
    EXPECT_EQ(audio->getSoundEnable(), !soundStored);
}

TEST_F(SettingsWindowTest, LogoutWaitsForTheNextFrameBindingAndFeedbackOpenTheirWindows)
{
    // Own accounts and a guest give the six rows that the indexes below rely on: 2 is logout, 3
    // binding and 4 feedback.
    SettingsSdk* sdk = useSdk(true, true);
    ZRN_RoleLayerSetting* window = openSettings();
    ASSERT_NE(window, nullptr);
    const std::vector<ZRN_RoleNodeSetting*>& rows = window->getRows();
    ASSERT_EQ(rows.size(), 6u);

    rows[3]->getControl()->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    rows[4]->getControl()->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    bool bind = false;
    bool feedback = false;
    for (engine::Node* child : window->getChildren())
    {
        // Once found, a window stays found, so the order of the children does not matter and both
        // may be open at once.
        bind = bind || dynamic_cast<ZRN_RoleLayerBindGuest*>(child) != nullptr;
        feedback = feedback || dynamic_cast<ZRN_FeedbackLayerMain*>(child) != nullptr;
    }
    EXPECT_TRUE(bind);
    EXPECT_TRUE(feedback);

    rows[2]->getControl()->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    // The press alone must not log out yet; the call comes with the next frame, and exactly once.
    EXPECT_EQ(sdk->logouts, 0);
    runFrames(1);
    EXPECT_EQ(sdk->logouts, 1);
}
TEST_F(SettingsWindowTest, ThePrivateChatRowClearsTheHistoryAndSaysSo)
{
    useSdk(false, false);
    ZRN_RoleLayerSetting* window = openSettings();
    ASSERT_NE(window, nullptr);
    // The chat row is last for every kind of account, so it is taken from the back, and its text
    // is checked before it is pressed.
    ZRN_RoleNodeSetting* row = window->getRows().back();
    ASSERT_EQ(row->getDescription()->getString(), "私人聊天记录");

    // A history read at login and one more message, both in the cache file.
    deliverFrame(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(zrntest::SamplePlayer::first()));
    // The role info had to come first, because the path of the cache file is built from the role's
    // ID.
    ZRN_ChatDataCenter* chat = ZRN_ChatDataCenter::getInstance();
    deliverFrame(chat, zrntest::ChatMessages::offline({{"白衣少女", "明天一起闯关", 200102, 100, 0, 0}}));
    deliverFrame(chat, zrntest::ChatMessages::push(2, {"云中客", "好", 200101, 200, 1, 0}));
    // One message from the history and one pushed make two, in the private list of type 2 and in
    // the file's list alike. Without this check, the zeros below could pass on a chat that was
    // empty from the start.
    ASSERT_EQ(chat->getChatListByType(2)->size(), 2u);
    ASSERT_EQ(chat->getMsgFile()->getMsgList().size(), 2u);

    row->getControl()->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(chat->getChatListByType(2)->size(), 0u);
    EXPECT_EQ(chat->getMsgFile()->getMsgList().size(), 0u);
    std::string path;
    // The file on disk is read as well, since empty lists in memory do not show that it was
    // rewritten.
    ASSERT_TRUE(ZRN_ChatMsgFile<ZRN_ChatData>::filePath(ZRN_RoleData::getInstance()->getRoleID(), 0, path));
    const std::string file = engine::FileUtils::getInstance()->getStringFromFile(path);
    // The space after the name tells the two tags apart: the outer Msgs element must still be
    // there, while no single Msg may be left.
    EXPECT_NE(file.find("<Msgs "), std::string::npos) << file;
    EXPECT_EQ(file.find("<Msg "), std::string::npos) << file;
    const std::vector<std::string> floating = PopUps::floatingMessages();
    // Searches all floating messages, so another one shown at the same time does no harm.
    EXPECT_NE(std::find(floating.begin(), floating.end(), "已清除"), floating.end());
}
} // namespace
