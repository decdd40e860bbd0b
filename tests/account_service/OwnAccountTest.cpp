/*
 * Tests the own-account sign-in below the windows: the SDK object is called directly and a
 * recording delegate stands in for the login screen. A sign-in goes from goLogin() to the account
 * service, which issues a ticket, and on to the game server, which checks it; the accepted login
 * is then written to the user data file. Failures are tested at each of these stages, and each
 * must end the loading overlay or leave the player signed out. Tests that need a signed-in or
 * saved state write it directly instead of playing it through.
 */
#include "LoginMessages.h"
#include "OwnAccountFixture.h"
#include "PopUps.h"
#include "StandInDigest.h"

#include "account/ZRN_AccountDigest.h"
#include "account/ZRN_AppStoreLoginData.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"
#include "account/ZRN_UserDataFile.h"
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using zrntest::HttpReply;
using LoginMsg = zrntest::LoginMessages::AccountLogin;

class OwnAccountTest : public OwnAccountFixture
{
protected:
    // The path must match exactly; the query is not part of it.
    bool serviceGot(const std::string& path)
    {
        for (const zrntest::HttpRecord& record : service.http().requests())
            if (record.path == path)
                return true;
        return false;
    }

    static bool delegateGot(const RecordingDelegate& d, const std::string& call)
    {
        return std::find(d.calls.begin(), d.calls.end(), call) != d.calls.end();
    }

    // Writes the text in the encoding the reader expects, byte by byte. The cast keeps bytes above
    // 127 from turning negative before they are encoded.
    static void writeStored(const std::string& text)
    {
        std::vector<unsigned char> bytes;
        for (char c : text)
            bytes.push_back(ZRN_UserDataFile::encodeByte(static_cast<unsigned char>(c)));
        engine::FileUtils::getInstance()->writeDataToFile(bytes, ZRN_UserDataFile::getPath());
    }
};

TEST_F(OwnAccountTest, WrongPasswordOrUnknownAccountNeverReachesTheGameServer)
{
    service.book().addAccount("hero", "secret1");
    useZones(1);
    const struct
    {
        const char* account;
        const char* password;
        const char* message;
    } cases[] = {{"hero", "secret2", "账号或密码不正确"}, {"nobody", "secret1", "帐号不存在"}};
    for (const auto& c : cases)
    {
        const ZRN_AppStoreLoginData data = ZRN_AppStoreLoginData::withPassword(c.account, c.password);
        own()->setLoginData(&data);
        own()->goLogin();
        // Read before any frame is pumped, so the overlay must appear within goLogin() itself.
        EXPECT_TRUE(PopUps::hasLoading());
        EXPECT_TRUE(waitForMessage(c.message)) << c.account;
        EXPECT_FALSE(PopUps::hasLoading());
    }
    // A game server connection might come late, so its absence is checked over 200 milliseconds
    // and not at a single moment.
    EXPECT_FALSE(game.waitForConnections(1, std::chrono::milliseconds(200)));
    EXPECT_FALSE(own()->getPlatformLogin());
    // The account check carried a key, never the password or its digest.
    for (const zrntest::HttpRecord& record : service.http().requests())
    {
        // The common start "secret" covers both passwords used in the cases.
        EXPECT_EQ(record.target.find("secret"), std::string::npos);
        EXPECT_EQ(record.target.find(zrntest::passwordDigest("secret1")), std::string::npos);
    }
}

TEST_F(OwnAccountTest, AccountLoginGoesOnToTheGameServerWithTheIssuedTicket)
{
    service.book().addAccount("hero", "secret1", true);
    useZones(2);
    const ZRN_AppStoreLoginData data = ZRN_AppStoreLoginData::withPassword("hero", "secret1");
    own()->setLoginData(&data);
    own()->goLogin();
    // Waiting for this frame also covers the account check, because the message carries the ticket
    // that check returned.
    ASSERT_TRUE(waitForGameFrame(zrntest::LoginMessages::kAccountLogin));
    const std::optional<zrntest::GameFrame> frame = game.framesOf(zrntest::LoginMessages::kAccountLogin).front();
    const std::optional<LoginMsg> login = zrntest::LoginMessages::readAccountLogin(*frame);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->accountName, "hero");
    EXPECT_EQ(login->zoneId, 2);
    EXPECT_EQ(login->channel, 1);
    EXPECT_EQ(login->accid, service.book().find("hero")->accid);
    ASSERT_TRUE(pumpUntil([&] { return own()->getIsLogined(); }));
    EXPECT_TRUE(pumpUntil([] { return PopUps::runningLoadingScene(); }));

    // The accepted login is saved with the zone; the service recorded the zone too.
    ZRN_SavedLogin saved;
    ASSERT_TRUE(savedLogin(saved));
    EXPECT_EQ(saved.account, "hero");
    EXPECT_EQ(saved.credential, zrntest::passwordDigest("secret1"));
    EXPECT_FALSE(saved.guest);
    EXPECT_EQ(saved.lastZone, 2u);
    EXPECT_EQ(service.book().find("hero")->loginHistory, "2");
}

TEST_F(OwnAccountTest, CreationAdoptsTheNewAccountAndADuplicateStoresNothing)
{
    service.book().addAccount("taken", "abc123");
    // The duplicate comes first, while the SDK object is still empty, so anything it adopted or
    // saved would be visible.
    own()->createAccount("taken", "abc123", "");
    EXPECT_TRUE(waitForMessage("帐号已存在"));
    EXPECT_TRUE(own()->getLoginData().getAccount().empty());
    ZRN_SavedLogin saved;
    EXPECT_FALSE(savedLogin(saved));
    EXPECT_FALSE(delegateGot(delegate, "onRegisterAccountSuccessed"));

    own()->createAccount("newhero", "abc123", "13800000000");
    ASSERT_TRUE(waitForMessage("注册成功"));
    EXPECT_FALSE(PopUps::hasLoading());
    // The recorded calls were not cleared after the duplicate, so this exact list also shows that
    // the duplicate made none. The name is set before the window is told of the success.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"setAccount newhero", "onRegisterAccountSuccessed"}));
    EXPECT_EQ(own()->getLoginData().getAccount(), "newhero");
    EXPECT_EQ(own()->getPassword(), zrntest::passwordDigest("abc123"));
    EXPECT_FALSE(own()->getIsGuest());
    ASSERT_TRUE(savedLogin(saved));
    EXPECT_EQ(saved.account, "newhero");
    EXPECT_EQ(saved.credential, zrntest::passwordDigest("abc123"));
    EXPECT_EQ(service.book().find("newhero")->credential, zrntest::passwordDigest("abc123"));
    EXPECT_EQ(service.book().find("newhero")->phone, "13800000000");
}

TEST_F(OwnAccountTest, BindingTurnsTheSignedInGuestIntoTheNewAccount)
{
    const zrntest::StandInAccount guest = service.book().addGuest();
    const ZRN_AppStoreLoginData data(guest.name, guest.credential, true);
    own()->setLoginData(&data);
    own()->setAccName(guest.name);
    own()->bindGuestAccount("bound", "pw1234", "139");
    ASSERT_TRUE(waitForMessage("注册成功"));
    EXPECT_TRUE(delegateGot(delegate, "onRegisterAccountSuccessed"));
    EXPECT_EQ(own()->getLoginData().getAccount(), "bound");
    EXPECT_FALSE(own()->getIsGuest());
    ASSERT_TRUE(service.book().find("bound"));
    // The account is renamed, not copied: the id stays the guest's and the old name can no longer
    // be found.
    EXPECT_EQ(service.book().find("bound")->accid, guest.accid);
    EXPECT_FALSE(service.book().find(guest.name));

    // A second binding of the same guest fails its verification: the guest is gone.
    own()->setLoginData(&data);
    // The first binding replaced the login data, so the guest's old name and credential were put
    // back just before this.
    own()->bindGuestAccount("bound2", "pw1234", "");
    EXPECT_TRUE(waitForMessage("验证失败"));
    EXPECT_FALSE(service.book().find("bound2"));
}

TEST_F(OwnAccountTest, FailedRequestsAndRefusals)
{
    // The rows cover an error status, a body that is not JSON, a refusal, and a field of the wrong
    // type, such as an account given as the number 7. The error status counts even when the body
    // looks like a success, as in the first row.
    const struct
    {
        const char* path;
        HttpReply reply;
        const char* message; // a floating message, or the title of a box
        bool box;
    } cases[] = {
        {"/guest", {500, "{\"result\":1}"}, "网络超时", false},
        {"/guest", {200, "<html>busy</html>"}, "网络超时", false},
        {"/guest", {200, "{\"result\":0}"}, "被禁止使用游客帐号", false},
        {"/guest", {200, "{\"result\":1,\"account\":7,\"password\":\"p\"}"}, "被禁止使用游客帐号", false},
        {"/create/", {502, "{\"result\":0}"}, "错误", true},
        {"/create/", {200, "not json"}, "错误", true},
        {"/create/", {200, "{\"result\":9}"}, "未知错误", false},
        {"/server_list", {503, ""}, "无法获取服务器列表", false},
        {"/server_list", {200, "{\"result\":0"}, "无法获取服务器列表", false},
        {"/server_list", {200, "{\"result\":1,\"server_list\":\"2,x,9,h,1\\n\"}"}, "服务器列表无法获取", false},
        {"/server_list", {200, "{\"result\":0}"}, "服务器列表无法获取", false},
    };
    // Fills the list with three zones, so that a failed list request has something it could
    // wrongly remove.
    useZones(1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.path) + " " + c.reply.body);
        // Replaces the answer for this path, so several rows can use the same path one after
        // another.
        service.http().on(c.path, c.reply);
        // Copied into a string so that the comparisons below compare text and not pointers.
        const std::string path = c.path;
        if (path == "/guest")
            own()->onGuestLogin();
        else if (path == "/create/")
            own()->createAccount("newhero", "abc123", "");
        else
            ZRN_ServerList::getInstance()->send_request_server_list(1);
        EXPECT_TRUE(c.box ? waitForBox(c.message) : waitForMessage(c.message));
        if (c.box)
        {
            EXPECT_EQ(PopUps::messageBoxes().back().text, "服务器连接失败,请检查网络.");
            EXPECT_EQ(PopUps::messageBoxes().back().button, "确定");
            // Each box is closed before the next row, which may wait for a box with the same
            // title.
            PopUps::pressTopBoxButton();
        }
        // The failure ends the wait: no overlay turns on behind it.
        EXPECT_FALSE(PopUps::hasLoading());
        // Nothing was adopted: no account, the old zones stay.
        EXPECT_TRUE(own()->getLoginData().getAccount().empty());
        EXPECT_EQ(ZRN_ServerList::getInstance()->getServerZoneCount(), 3);
        // Several rows expect the same message, so the old one has to be gone, or the next wait
        // would end at once.
        EXPECT_TRUE(runUntil([] { return PopUps::floatingMessages().empty(); }, 600));
    }
    EXPECT_FALSE(own()->getPlatformLogin());
}

TEST_F(OwnAccountTest, SavedLoginKeepsTheLastTwoZones)
{
    useZones(5);
    const ZRN_AppStoreLoginData data = ZRN_AppStoreLoginData::withPassword("hero", "secret1");
    own()->setLoginData(&data);
    // The previous zone moves only when the zone really changes. Saving zone 1 twice keeps 1 and
    // 0, then zone 2 gives 2 and 1, saving it again keeps them, and going back to zone 1 gives 1
    // and 2. With no zone selected nothing is recorded.
    const struct
    {
        int selected;
        uint32_t last;
        uint32_t previous;
    } steps[] = {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {2, 2, 1}, {2, 2, 1}, {1, 1, 2}};
    for (const auto& step : steps)
    {
        ZRN_ServerList::getInstance()->setSelectedServerID(step.selected);
        own()->saveLoginData();
        ZRN_SavedLogin saved;
        ASSERT_TRUE(savedLogin(saved));
        EXPECT_EQ(saved.lastZone, step.last) << "selected " << step.selected;
        EXPECT_EQ(saved.previousZone, step.previous) << "selected " << step.selected;
    }

    // The next start reads back all five values.
    restartSdk();
    // The SDK object is new, so the values checked below can only come from the file.
    ASSERT_TRUE(own()->loadUserData());
    EXPECT_EQ(own()->getLoginData().getAccount(), "hero");
    EXPECT_EQ(own()->getPassword(), zrntest::passwordDigest("secret1"));
    EXPECT_FALSE(own()->getIsGuest());
    EXPECT_EQ(own()->getLastZone(), 1u);
    EXPECT_EQ(own()->getPreviousZone(), 2u);
}

TEST_F(OwnAccountTest, PasswordOfAnEarlierVersionSignsInAndIsRewrittenAsItsCredential)
{
    service.book().addAccount("hero", "secret1");
    // The lines are account, password, guest flag, last zone and previous zone. The password is
    // plain text here and not a credential.
    writeStored("hero\nsecret1\n0\n2\n1\n");
    own()->onReady4Login();
    EXPECT_EQ(delegate.calls.front(), "setAccount hero");
    // The digest is made as soon as the data is read, before anything is saved again.
    EXPECT_EQ(own()->getPassword(), zrntest::passwordDigest("secret1"));
    // The last zone played is offered.
    EXPECT_TRUE(waitForDelegateCall("setServerDetail 2"));

    useZones(2);
    // The service compares credentials, so the sign-in gets through only if the converted password
    // matches the one in its book.
    own()->goLogin();
    ASSERT_TRUE(waitForGameFrame(zrntest::LoginMessages::kVersionCheck));
    own()->saveLoginData();
    ZRN_SavedLogin saved;
    ASSERT_TRUE(savedLogin(saved));
    EXPECT_EQ(saved.credential, zrntest::passwordDigest("secret1"));
}

TEST_F(OwnAccountTest, WithoutUsableSavedDataTheLoginButtonSignsInAsANewGuest)
{
    // One file is empty and the other has three of the five lines. Both must count as no saved
    // data, and nothing of the short one may be used, not even its account name.
    for (const char* stored : {"", "hero\nsecret1\n0\n"})
    {
        SCOPED_TRACE(stored);
        writeStored(stored);
        // Without this, the second round would find the calls of the first one and pass without
        // doing anything.
        delegate.calls.clear();
        own()->onReady4Login();
        EXPECT_EQ(delegate.calls.front(), "setAccount 游客登录");
        // The best zone: the last one not in maintenance.
        EXPECT_TRUE(waitForDelegateCall("setServerDetail 2"));
    }
    useZones(1);
    own()->goLogin();
    // The version check shows that the guest sign-in got past the account service and reached the
    // game server.
    ASSERT_TRUE(waitForGameFrame(zrntest::LoginMessages::kVersionCheck));
    EXPECT_TRUE(serviceGot("/guest"));
    EXPECT_TRUE(own()->getIsGuest());
    // The guest's key was made from the issued password as it is.
    const zrntest::StandInAccount guest = *service.book().find(own()->getLoginData().getAccount());
    // Equal to the issued value, so it was not digested a second time.
    EXPECT_EQ(own()->getPassword(), guest.credential);
}
} // namespace

namespace
{
TEST_F(OwnAccountTest, GameServerRefusesTicketsTheServiceDidNotIssueOrThatExpired)
{
    service.book().addAccount("hero", "secret1");
    useZones(1);
    // Issued at the normal clock, so this ticket is good until the second case moves the clock.
    const zrntest::StandInTicket issued = service.book().issueTicket("hero");
    const struct
    {
        std::string ticket;
        long clockOffset;
        const char* message;
    } cases[] = {
        {"forged-ticket", 0, "key错误请重试."},
        {issued.ticket, zrntest::AccountBook::kTicketLifetime + 60, "key超时请重试."},
    };
    for (const auto& c : cases)
    {
        // The clock is moved to 60 past the ticket's lifetime, so a ticket the book did issue is
        // refused for its age alone.
        service.book().setClockOffset(c.clockOffset);
        // Sets by hand what the account check would have returned and goes straight to the game
        // server, so the ticket is the only thing that can be refused.
        own()->setAccid(issued.accid);
        own()->setTimeStamp(issued.validTime);
        own()->setAccName("hero");
        own()->setServerKey(c.ticket);
        own()->send_account_login();
        EXPECT_TRUE(waitForMessage(c.message));
        // The refusal leaves the SDK object signed out, which is also what the next case starts
        // from.
        EXPECT_FALSE(own()->getIsLogined());
        EXPECT_TRUE(PopUps::runningLoginBackground());
    }
}
} // namespace
