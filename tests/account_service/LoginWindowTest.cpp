/*
 * Plays the login, account centre, zone panel and guest binding windows as a user would: text is
 * put into named boxes, named buttons are tapped and frames are pumped until a message, a box or a
 * game frame appears. What the windows show is then compared with the SDK object, the account book
 * of the service, the saved login and the frames the game server received. Windows that close
 * themselves are looked for one frame later, since they are still attached until then. Tables of
 * refused input run in one open window, so messages are cleared between rows.
 */
#include "LoginMessages.h"
#include "OwnAccountFixture.h"
#include "PopUps.h"
#include "StandInDigest.h"

#include "account/ZRN_AppStoreLoginData.h"
#include "account/ZRN_LayerAccountCenter.h"
#include "account/ZRN_LayerLogin.h"
#include "account/ZRN_LayerServerPanel.h"
#include "account/ZRN_NodeServerItem.h"
#include "account/ZRN_RoleLayerBindGuest.h"
#include "account/ZRN_ServerList.h"
#include "base/LogCapture.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/EditBox.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace
{
// A stand-in for the settings window that opens the binding window: it counts its refreshes.
class SettingsStandIn : public ZRN_ResWindow
{
public:
    static SettingsStandIn* create() { return initialised(new SettingsStandIn()); }
    void onResetWnd() override { ++resets; }
    // Compared before and after a binding, so only the difference counts and not the absolute
    // value.
    int resets = 0;

protected:
    // The layout path is set here because create() passes the finished object straight on to
    // initialised().
    SettingsStandIn() { m_szResPath = "res/message_layer_tips.ccbi"; }
};

class LoginWindowTest : public OwnAccountFixture
{
protected:
    Scene* scene() const { return Director::getInstance()->getRunningScene(); }

    ZRN_LayerLogin* openLogin()
    {
        ZRN_LayerLogin* login = ZRN_LayerLogin::create();
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns one. Callers therefore go on even when this fails.
        EXPECT_NE(login, nullptr);
        scene()->addChild(login, 0, 1);
        // The zone list arrives and a zone is offered.
        EXPECT_TRUE(pumpUntil([] { return !PopUps::hasLoading(); }));
        return login;
    }

    // Replaces the text of the box, so a table row need not empty it first. A missing box ends
    // only this function, not the calling test.
    static void type(ZRN_ResWindow* window, const std::string& box, const std::string& text)
    {
        auto* edit = dynamic_cast<EditBox*>(findNode(window->getRootNode(), box));
        ASSERT_NE(edit, nullptr) << box;
        edit->setText(text.c_str());
    }

    // The login window stays below with its own node hidden while the centre is open. The result
    // is null when the child is missing or of another type, so callers must check it.
    ZRN_LayerAccountCenter* openAccountCenter(ZRN_LayerLogin* login)
    {
        tapNamed(login, "change_account");
        auto* center = dynamic_cast<ZRN_LayerAccountCenter*>(login->getChildByTag(ZRN_LayerLogin::kAccountCenterTag));
        EXPECT_NE(center, nullptr);
        EXPECT_FALSE(login->getLoginNode()->isVisible());
        return center;
    }

    // waitForMessage() accepts any message still on show, so the text of one row would satisfy the
    // next row that expects the same text. The first two rows of the account centre test do
    // exactly that.
    void clearMessages()
    {
        runUntil([] { return PopUps::floatingMessages().empty(); }, 600);
        // Boxes are closed from the top down until none is left to press, with a frame after each
        // press.
        while (PopUps::pressTopBoxButton())
            runFrames(1);
    }
};

// Before a zone is offered its row carries no state mark.
TEST_F(LoginWindowTest, AZoneRowWithoutAZoneShowsNoState)
{
    // Created directly and not through openLogin(), so no frame runs and the zone list has not
    // arrived yet.
    ZRN_LayerLogin* login = ZRN_LayerLogin::create();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getShownServerState(), 0);
}

TEST_F(LoginWindowTest, GuestLoginFromTheLoginButtonToTheGameServer)
{
    // Started before the window exists, so that the whole sign-in is captured for the search at
    // the end.
    LogCapture log;
    ZRN_LayerLogin* login = openLogin();
    EXPECT_EQ(login->getAccountText()->getString(), "游客登录");
    // The best zone is offered, and the message client points at it.
    EXPECT_EQ(login->getServerNameText()->getString(), "二区");
    // The shown state is not the first field of the zone line: zone 2 is listed with 3 and shown
    // as 1, while zone 1 is listed with 2 and shown as 2.
    EXPECT_EQ(login->getShownServerState(), 1);
    EXPECT_EQ(ZRN_ServerList::getInstance()->getSelectedServerID(), 2);
    EXPECT_EQ(ZRN_ClientSocket::getServerIP(), "127.0.0.1");
    EXPECT_EQ(ZRN_ClientSocket::getServerPort(), game.port());

    tapNamed(login, "login_button");
    ASSERT_TRUE(waitForGameFrame(zrntest::LoginMessages::kAccountLogin));
    ASSERT_TRUE(pumpUntil([] { return PopUps::runningGuideScene(); })); // a new guest has no role
    EXPECT_TRUE(sdk()->getIsLogined());

    std::vector<std::string> paths;
    for (const zrntest::HttpRecord& record : service.http().requests())
        paths.push_back(record.path);
    // The list is compared whole and in order, so an extra or repeated request fails the test as
    // well.
    EXPECT_EQ(paths, (std::vector<std::string>{"/server_list", "/guest", "/baseinfo/"}));
    const std::vector<zrntest::GameFrame> frames = game.frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().number, zrntest::LoginMessages::kVersionCheck);

    const std::optional<zrntest::LoginMessages::AccountLogin> read =
        zrntest::LoginMessages::readAccountLogin(game.framesOf(zrntest::LoginMessages::kAccountLogin).front());
    // The check must come before the dereference below, as the message may not have been readable.
    ASSERT_TRUE(read);
    const zrntest::LoginMessages::AccountLogin sent = *read;
    const zrntest::StandInAccount guest = *service.book().find(sent.accountName);
    EXPECT_TRUE(guest.guest);
    EXPECT_EQ(sent.accid, guest.accid);
    EXPECT_EQ(sent.zoneId, 2);
    EXPECT_EQ(guest.loginHistory, "2");
    ZRN_SavedLogin saved;
    ASSERT_TRUE(savedLogin(saved));
    EXPECT_EQ(saved.account, guest.name);
    // An issued guest password is kept as it is and not digested again, so it equals the
    // credential in the book.
    EXPECT_EQ(saved.credential, guest.credential);
    EXPECT_TRUE(saved.guest);
    EXPECT_EQ(saved.lastZone, 2u);

    // Neither the issued password, the ticket nor a request address reached the log.
    for (const LogCapture::Entry& entry : log.entries())
    {
        EXPECT_EQ(entry.message.find(guest.credential), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(sent.serverKey), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("loginkey"), std::string::npos) << entry.message;
    }
}

TEST_F(LoginWindowTest, ServerPanelOpensOnlyWithZonesAndItsChoiceReachesTheLoginWindow)
{
    // Set before the window opens, because opening it is what requests the list.
    service.setServerList("");
    ZRN_LayerLogin* login = openLogin();
    tapNamed(login, "choose_server");
    EXPECT_TRUE(waitForMessage("当前没有服务器列表"));
    EXPECT_TRUE(login->getLoginNode()->isVisible());
    EXPECT_EQ(login->getChildByTag(ZRN_LayerLogin::kServerPanelTag), nullptr);

    service.setServerList(zoneLines());
    ZRN_ServerList::getInstance()->send_request_server_list(1);
    // Waits for the new count, since the request above only starts the exchange. The zone lines
    // hold three zones.
    ASSERT_TRUE(pumpUntil([] { return ZRN_ServerList::getInstance()->getServerZoneCount() == 3; }));
    tapNamed(login, "choose_server");
    auto* panel = dynamic_cast<ZRN_LayerServerPanel*>(login->getChildByTag(ZRN_LayerLogin::kServerPanelTag));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(login->getLoginNode()->isVisible());
    // Relies on the container's children being in zone order; the id is checked next, before the
    // tap depends on it.
    auto* first = static_cast<ZRN_NodeServerItem*>(panel->getZoneView()->getContainer()->getChildren().front());
    ASSERT_EQ(first->getServerID(), 1);
    const Size button = ZRN_NodeServerItem::getWndSize();
    // Taps need scene coordinates, so the middle of the button is converted from the item's own
    // space. This works wherever the scroll view has placed it.
    tap(first->convertToWorldSpace(Vec2(button.width / 2, button.height / 2)));
    EXPECT_EQ(login->getServerNameText()->getString(), "一区");
    EXPECT_EQ(login->getShownServerState(), 2);
    EXPECT_EQ(ZRN_ServerList::getInstance()->getSelectedServerID(), 1);
    EXPECT_TRUE(login->getLoginNode()->isVisible());
    // The login node is visible again at once, but the panel leaves its parent only with the next
    // frame.
    runFrames(1);
    EXPECT_EQ(login->getChildByTag(ZRN_LayerLogin::kServerPanelTag), nullptr);
}

// The zones are put into the list directly and no frame is pumped after create(), so the name has
// to be set while the window is being created.
TEST_F(LoginWindowTest, AfterAnAccountSwitchTheLastZoneShowsAtOnce)
{
    useZones(1);
    sdk()->setSwitchAccount(true);
    ZRN_LayerLogin* login = ZRN_LayerLogin::create();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getServerNameText()->getString(), "一区");
}

TEST_F(LoginWindowTest, AccountCentreSignsInWithTheTypedAccount)
{
    service.book().addAccount("hero", "secret1");
    ZRN_LayerLogin* login = openLogin();
    ZRN_LayerAccountCenter* center = openAccountCenter(login);
    ASSERT_NE(center, nullptr);

    const struct
    {
        const char* account;
        const char* password;
        const char* message;
    } refused[] = {{"", "secret1", "账号和密码不能为空"}, {"hero", "", "账号和密码不能为空"}, {"我是管理员", "secret1", "不能包括敏感字符"}};
    // A refusal must leave the centre attached to the login window, so that the player can correct
    // the input and the next row can use the same boxes.
    for (const auto& c : refused)
    {
        type(center, "login_account", c.account);
        type(center, "login_password", c.password);
        tapNamed(center, "login_button");
        EXPECT_TRUE(waitForMessage(c.message)) << c.account;
        EXPECT_EQ(center->getParent(), login);
        clearMessages();
    }
    // None of the refused rows may have handed an account to the SDK object.
    EXPECT_EQ(own()->getLoginData().getAccount(), "");

    type(center, "login_account", "hero");
    type(center, "login_password", "secret1");
    tapNamed(center, "login_button");
    runFrames(1);
    EXPECT_EQ(login->getChildByTag(ZRN_LayerLogin::kAccountCenterTag), nullptr);
    EXPECT_TRUE(login->getLoginNode()->isVisible());
    EXPECT_EQ(login->getAccountText()->getString(), "hero");
    // The SDK object holds the digest of the typed password, not the password itself.
    EXPECT_EQ(own()->getPassword(), zrntest::passwordDigest("secret1"));
    tapNamed(login, "login_button");
    EXPECT_TRUE(waitForGameFrame(zrntest::LoginMessages::kVersionCheck));
}

TEST_F(LoginWindowTest, NewAccountChecksReportInOrderBeforeAnythingIsSent)
{
    ZRN_LayerLogin* login = openLogin();
    ZRN_LayerAccountCenter* center = openAccountCenter(login);
    ASSERT_NE(center, nullptr);
    tapNamed(center, "to_register");
    EXPECT_EQ(center->getPage(), ZRN_LayerAccountCenter::kPageRegister);
    // Each row passes the checks that come before the one it tests. The row with "abc 12" and "abc
    // 13" breaks two rules, a forbidden space and a mismatch, and so fixes which of them is
    // reported first.
    const struct
    {
        const char* account;
        const char* password1;
        const char* password2;
        const char* refusal; // a floating message, or "错误" for the box
    } cases[] = {
        {"", "abc123", "abc123", "账号不能为空"},
        {"客服001", "abc123", "abc123", "账户包含非法字符"},
        {"newhero", "", "abc123", "密码不能为空"},
        {"newhero", "abc 12", "abc 13", "两次输入密码不相同"}, // reported before the characters
        {"newhero", "abc 12", "abc 12", "错误"},
        {"newhero", "密码12", "密码12", "错误"},
    };
    for (const auto& c : cases)
    {
        // Names the row in a failure message, as the lines below are shared by all of them.
        SCOPED_TRACE(std::string(c.account) + "/" + c.password1);
        type(center, "new_account", c.account);
        type(center, "new_password_1", c.password1);
        type(center, "new_password_2", c.password2);
        tapNamed(center, "register_button");
        // The rule on characters is reported in a message box and the others as floating messages,
        // so the two need different waits.
        if (std::string(c.refusal) == "错误")
        {
            ASSERT_TRUE(waitForBox("错误"));
            EXPECT_EQ(PopUps::messageBoxes().back().text, "密码只能用数字和字母");
        }
        else
        {
            EXPECT_TRUE(waitForMessage(c.refusal));
        }
        clearMessages();
    }
    EXPECT_TRUE(service.http().requests().size() == 1u); // the zone list only

    // All rules are met now, so this attempt goes to the service, in the same window that refused
    // the rows before.
    type(center, "new_account", "newhero");
    type(center, "new_password_1", "abc123");
    type(center, "new_password_2", "abc123");
    type(center, "phone", "13800000000");
    tapNamed(center, "register_button");
    ASSERT_TRUE(waitForMessage("注册成功"));
    runFrames(1);
    EXPECT_EQ(login->getChildByTag(ZRN_LayerLogin::kAccountCenterTag), nullptr);
    EXPECT_EQ(login->getAccountText()->getString(), "newhero");
    EXPECT_EQ(service.book().find("newhero")->phone, "13800000000");
}

TEST_F(LoginWindowTest, PasswordChangeSavesTheNewCredentialAndShowsTheAccount)
{
    service.book().addAccount("hero", "old111");
    ZRN_LayerLogin* login = openLogin();
    ZRN_LayerAccountCenter* center = openAccountCenter(login);
    ASSERT_NE(center, nullptr);
    tapNamed(center, "change_password_item");
    EXPECT_EQ(center->getPage(), ZRN_LayerAccountCenter::kPageResetPassword);

    // The first four rows break a rule on the input itself. The last two are well formed and can
    // only be refused by comparing them with the account book, which holds "hero" with "old111"
    // and no "ghost".
    const struct
    {
        const char* account;
        const char* oldPassword;
        const char* password1;
        const char* password2;
        const char* refusal;
    } cases[] = {
        {"", "old111", "new222", "new222", "账号不能为空"},
        {"hero", "", "new222", "new222", "密码不能为空"},
        {"hero", "old111", "new222", "new333", "新输入的两次密码不一致"},
        {"hero", "old111", "new 22", "new 22", "错误"}, // the rule of a new account
        {"hero", "wrong1", "new222", "new222", "验证失败"},
        {"ghost", "old111", "new222", "new222", "无此号账号"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.account) + "/" + c.oldPassword + "/" + c.password1);
        type(center, "reset_account", c.account);
        type(center, "reset_old", c.oldPassword);
        type(center, "reset_new_1", c.password1);
        type(center, "reset_new_2", c.password2);
        tapNamed(center, "reset_button");
        EXPECT_TRUE(std::string(c.refusal) == "错误" ? waitForBox("错误") : waitForMessage(c.refusal));
        EXPECT_EQ(center->getParent(), login);
        clearMessages();
    }
    // The rows also included a mismatch and a wrong old password, and none of them may have
    // touched the stored credential.
    EXPECT_EQ(service.book().find("hero")->credential, zrntest::passwordDigest("old111"));

    type(center, "reset_account", "hero");
    type(center, "reset_old", "old111");
    type(center, "reset_new_1", "new222");
    type(center, "reset_new_2", "new222");
    tapNamed(center, "reset_button");
    ASSERT_TRUE(waitForMessage("密码修改成功"));
    runFrames(1);
    EXPECT_EQ(login->getChildByTag(ZRN_LayerLogin::kAccountCenterTag), nullptr);
    EXPECT_EQ(login->getAccountText()->getString(), "hero");
    EXPECT_EQ(service.book().find("hero")->credential, zrntest::passwordDigest("new222"));
    ZRN_SavedLogin saved;
    // The file must follow the change, or the next start would offer the old credential.
    ASSERT_TRUE(savedLogin(saved));
    EXPECT_EQ(saved.account, "hero");
    EXPECT_EQ(saved.credential, zrntest::passwordDigest("new222"));
}

TEST_F(LoginWindowTest, InputBoxesHaveTheirLimitsAndModes)
{
    ZRN_LayerAccountCenter* center = ZRN_LayerAccountCenter::create();
    ASSERT_NE(center, nullptr);
    // The lambda does not check for null, so each name used below must exist in the layout as an
    // edit box.
    auto box = [&](const char* name) { return dynamic_cast<EditBox*>(findNode(center->getRootNode(), name)); };
    EXPECT_EQ(box("new_account")->getMaxLength(), 32);
    EXPECT_EQ(box("new_account")->getInputMode(), EditBox::InputMode::SingleLine);
    EXPECT_EQ(box("reset_old")->getInputFlag(), EditBox::InputFlag::Password);
    EXPECT_EQ(box("reset_old")->getMaxLength(), 32);
    EXPECT_EQ(box("phone")->getInputMode(), EditBox::InputMode::PhoneNumber);
    EXPECT_EQ(box("phone")->getMaxLength(), 20);
    EXPECT_EQ(box("login_account")->getFontColor(), Color3B::BLACK);
    // The limit holds for text set by code too, not only for typed text: 40 characters are cut to
    // 32.
    box("login_account")->setText(std::string(40, 'a').c_str());
    EXPECT_EQ(std::string(box("login_account")->getText()).size(), 32u);
}

TEST_F(LoginWindowTest, BindingAGuestRefreshesTheWindowThatOpenedIt)
{
    const zrntest::StandInAccount guest = service.book().addGuest();
    const ZRN_AppStoreLoginData data(guest.name, guest.credential, true);
    // The signed-in guest is set up directly, without a request, so the binding is the only
    // exchange under test.
    own()->setLoginData(&data);
    own()->setAccName(guest.name);

    SettingsStandIn* settings = SettingsStandIn::create();
    ASSERT_NE(settings, nullptr);
    scene()->addChild(settings);
    // The extra reference keeps the window alive after it has been taken off its parent, so that
    // getParent() can still be asked below.
    RefPtr<ZRN_RoleLayerBindGuest> kept(ZRN_RoleLayerBindGuest::create());
    ZRN_RoleLayerBindGuest* bind = kept.get();
    ASSERT_NE(bind, nullptr);
    settings->pushWindow(bind);
    EXPECT_EQ(sdk()->getDelegate(), bind);
    // Taken after the push, so that a refresh caused by opening the window is not counted.
    const int resets = settings->resets;

    type(bind, "new_account", "bound");
    type(bind, "new_password_1", "pw1234");
    type(bind, "new_password_2", "pw4321");
    // The passwords differ on this first press. The window stays open, and correcting one box is
    // enough for the second press.
    tapNamed(bind, "bind_button");
    EXPECT_TRUE(waitForMessage("两次输入密码不相同"));
    type(bind, "new_password_2", "pw1234");
    tapNamed(bind, "bind_button");
    ASSERT_TRUE(waitForMessage("注册成功"));
    runFrames(1);
    EXPECT_EQ(bind->getParent(), nullptr);
    // Exactly one refresh: the refused press must not have caused another.
    EXPECT_EQ(settings->resets, resets + 1);
    EXPECT_FALSE(own()->getIsGuest());
    // Binding keeps the account id and changes the name, so whatever is tied to the id stays with
    // the player.
    EXPECT_EQ(service.book().find("bound")->accid, guest.accid);
    // The binding window is no longer the delegate once it is gone.
    kept = nullptr;
    // The reference has just been released, and a frame runs before the delegate is read.
    runFrames(1);
    EXPECT_EQ(sdk()->getDelegate(), nullptr);
}
} // namespace
