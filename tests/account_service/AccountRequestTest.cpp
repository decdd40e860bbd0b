#include "AccountService.h"
#include "EngineFixture.h"
#include "RealTimeWait.h"
#include "StandInDigest.h"

#include "account/ZRN_AccountDigest.h"
#include "account/ZRN_AccountRequest.h"
#include "account/ZRN_JsonAnswer.h"
#include "network/HttpClient.h"
#include "network/HttpResponse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
struct Exchange
{
    bool done = false;
    long status = 0;
    bool valid = false;
    ZRN_JsonAnswer answer;
    // -1 is none of the result codes the tests expect, which run from 0 to 4.
    int result = -1;
};

class AccountRequestTest : public EngineFixture
{
protected:
    void destroyExtraSingletons() override { engine::HttpClient::destroyInstance(); }

    // Sends the request and steps frames until its answer arrived on the main thread.
    std::shared_ptr<Exchange> exchange(engine::HttpRequest request)
    {
        // Shared with the callback, because a wait that runs out returns from here while the
        // request may still be under way. The late answer then writes to memory that is still
        // alive.
        auto out = std::make_shared<Exchange>();
        request.setResponseCallback([out](engine::HttpClient*, engine::HttpResponse* response) {
            out->done = true;
            out->status = response->getResponseCode();
            out->valid = out->answer.read(response);
            out->answer.getInt("result", out->result);
        });
        engine::HttpClient::getInstance()->send(request);
        // The ASSERT macros cannot be used in a function that returns a value. After a failed wait
        // the caller gets an Exchange with done still false.
        EXPECT_TRUE(zrntest::pumpFramesUntil([out] { return out->done; }));
        return out;
    }

    // The time goes into the key and into the request, so both must come from one value. The
    // default is evaluated anew on every call.
    int check(const std::string& account, const std::string& credential,
              const std::string& time = ZRN_AccountDigest::currentTime())
    {
        return exchange(ZRN_AccountRequest::accountCheck(base(), account,
                                                         ZRN_AccountDigest::loginKey(account, credential, time), time,
                                                         "1.0.0"))
            ->result;
    }

    std::string base() const { return m_service.baseUrl(); }

    zrntest::AccountService m_service;
};

TEST_F(AccountRequestTest, GuestCredentialIsUsedAsIssuedForTheAccountCheck)
{
    m_service.setServerList("2,一区,1,127.0.0.1,9001\n");
    auto guest = exchange(ZRN_AccountRequest::guestLogin(base(), "dev-1", "1.0.0"));
    // Success is 1 for a guest login but 0 for the account check further down.
    ASSERT_EQ(guest->result, 1);
    std::string account, password;
    ASSERT_TRUE(guest->answer.getText("account", account));
    ASSERT_TRUE(guest->answer.getText("password", password));
    // The issued password does not have the form of a credential, yet it goes into loginKey as it
    // is. Typed passwords pass through passwordCredential first, as the other tests do.
    EXPECT_FALSE(ZRN_AccountDigest::isCredential(password));

    const std::string time = ZRN_AccountDigest::currentTime();
    auto login = exchange(ZRN_AccountRequest::accountCheck(
        base(), account, ZRN_AccountDigest::loginKey(account, password, time), time, "1.0.0"));
    ASSERT_EQ(login->result, 0);
    uint32_t accid = 0, validTime = 0;
    std::string ticket, zones;
    EXPECT_TRUE(login->answer.getUInt32("accid", accid));
    EXPECT_TRUE(login->answer.getUInt32("valid_time", validTime)); // sent as decimal text
    EXPECT_TRUE(login->answer.getText("login_ticket", ticket));
    EXPECT_TRUE(login->answer.getText("server_list", zones));
    EXPECT_EQ(zones, "2,一区,1,127.0.0.1,9001\n");
    // The ticket is checked together with the account id, valid time and name that came with it,
    // so all four have to belong to one login.
    EXPECT_EQ(m_service.book().checkTicket(accid, validTime, account, ticket), zrntest::AccountBook::kAccepted);

    // The first request recorded is the guest login. Its macaddr was not passed in by the test;
    // the request fills in the zero address itself.
    const zrntest::HttpRecord record = m_service.http().requests().front();
    EXPECT_EQ(record.param("macaddr"), "00:00:00:00");
    EXPECT_EQ(record.param("devid"), "dev-1");
}

TEST_F(AccountRequestTest, AccountCheckRefusesWrongPasswordUnknownAccountAndStaleTime)
{
    m_service.book().addAccount("hero", "secret1");
    const std::string credential = ZRN_AccountDigest::passwordCredential("secret1");
    EXPECT_EQ(check("hero", credential), 0);
    EXPECT_EQ(check("hero", ZRN_AccountDigest::passwordCredential("secret2")), 2);
    // An unknown account is told apart from a wrong password: 1 against 2.
    EXPECT_EQ(check("nobody", credential), 1);
    // The key is made with this same old time and therefore matches the request, so it is the age
    // that gets it refused, with the same code 2 as a wrong password.
    const std::string stale = std::to_string(std::stol(ZRN_AccountDigest::currentTime()) - 1000);
    EXPECT_EQ(check("hero", credential, stale), 2);
}

TEST_F(AccountRequestTest, CreationRefusesDuplicatesAndTypedTextCannotAddParameters)
{
    const std::string digest = ZRN_AccountDigest::passwordCredential("abc123");
    EXPECT_EQ(exchange(ZRN_AccountRequest::createAccount(base(), "newhero", digest, "13800000000", "dev"))->result, 0);
    // A name already taken gives 1, and the check that follows shows that the first registration
    // still works.
    EXPECT_EQ(exchange(ZRN_AccountRequest::createAccount(base(), "newhero", digest, "", "dev"))->result, 1);
    EXPECT_EQ(check("newhero", digest), 0);

    // '&' and '=' in a typed name stay part of the name.
    EXPECT_EQ(exchange(ZRN_AccountRequest::createAccount(base(), "x&password=0&account=y", digest, "", "dev"))->result, 3);
    // The refused request is the latest one recorded. Its account holds the whole typed text, and
    // password is the digest rather than the "0" typed into the name.
    const zrntest::HttpRecord record = m_service.http().requests().back();
    EXPECT_EQ(record.method, "POST");
    EXPECT_EQ(record.param("account"), "x&password=0&account=y");
    EXPECT_EQ(record.param("password"), digest);
    EXPECT_FALSE(m_service.book().find("y"));
}

TEST_F(AccountRequestTest, BindingTurnsTheGuestIntoTheNewAccount)
{
    const zrntest::StandInAccount guest = m_service.book().addGuest();
    const std::string time = ZRN_AccountDigest::currentTime();
    const std::string key = ZRN_AccountDigest::loginKey(guest.name, guest.credential, time);
    const std::string digest = ZRN_AccountDigest::passwordCredential("bound1");
    // A key with its first digit changed (a key may begin with '0' itself).
    const std::string wrongKey = (key[0] == '0' ? "1" : "0") + key.substr(1);
    EXPECT_EQ(exchange(ZRN_AccountRequest::bindGuest(base(), guest.name, wrongKey, time, "bound", digest, ""))->result,
              4);
    // Binding succeeds after the refused attempt, so a wrong key leaves the guest as it was.
    EXPECT_EQ(exchange(ZRN_AccountRequest::bindGuest(base(), guest.name, key, time, "bound", digest, "139"))->result, 0);
    EXPECT_EQ(check("bound", digest), 0);
    // The guest's name is unknown afterwards, while the new name keeps the guest's accid: the
    // account is renamed, not copied.
    EXPECT_EQ(check(guest.name, guest.credential), 1);
    EXPECT_EQ(m_service.book().find("bound")->accid, guest.accid);
}

TEST_F(AccountRequestTest, PasswordChangeNeedsTheOldPassword)
{
    m_service.book().addAccount("hero", "old111");
    const std::string oldCredential = ZRN_AccountDigest::passwordCredential("old111");
    const std::string newCredential = ZRN_AccountDigest::passwordCredential("new222");
    const std::string time = ZRN_AccountDigest::currentTime();
    // Builds the key from the credential under test, while the new password is the same in each
    // call, so the outcome depends on account and old credential alone.
    auto change = [&](const std::string& account, const std::string& credential) {
        return exchange(ZRN_AccountRequest::changePassword(
                            base(), account, ZRN_AccountDigest::loginKey(account, credential, time), newCredential, time))
            ->result;
    };
    // The refusals come before the real change. After it, newCredential would be the right one for
    // "hero" and this line would no longer expect 2.
    EXPECT_EQ(change("hero", newCredential), 2);
    EXPECT_EQ(change("ghost", oldCredential), 1);
    EXPECT_EQ(change("hero", oldCredential), 0);
    EXPECT_EQ(check("hero", oldCredential), 2);
    EXPECT_EQ(check("hero", newCredential), 0);
}

TEST_F(AccountRequestTest, ServerListAnswer)
{
    m_service.setServerList("2,一区,1,127.0.0.1,9001\n");
    auto list = exchange(ZRN_AccountRequest::serverList(base(), 1, "1.0.0"));
    EXPECT_EQ(list->result, 0);
    std::string zones;
    EXPECT_TRUE(list->answer.getText("server_list", zones));
    EXPECT_EQ(zones, "2,一区,1,127.0.0.1,9001\n");
    // srctype is the number 1 handed to serverList, sent as text.
    EXPECT_EQ(m_service.http().requests().back().param("srctype"), "1");
}

TEST_F(AccountRequestTest, NonOkStatusAndBodiesThatAreNotAJsonObjectAreFailedRequests)
{
    // The first reply has a good body, so its status alone must fail it. The later ones have
    // status 200 and fail by their body: no JSON, nothing at all, an array instead of an object,
    // and an object followed by other text.
    const struct
    {
        int status;
        const char* body;
    } replies[] = {
        {500, "{\"result\":0}"}, {404, ""}, {200, "<html>busy</html>"}, {200, ""}, {200, "[0]"},
        {200, "{\"result\":0} trailing"},
    };
    for (const auto& reply : replies)
    {
        m_service.http().on("/server_list", zrntest::HttpReply{reply.status, reply.body});
        auto list = exchange(ZRN_AccountRequest::serverList(base(), 1, "1.0.0"));
        // The status is still reported for a failed request, so a caller can tell a refused status
        // from a bad body.
        EXPECT_EQ(list->status, reply.status);
        EXPECT_FALSE(list->valid) << reply.status << " " << reply.body;
    }
}

TEST(JsonAnswerTest, FieldsAreCheckedForPresenceAndType)
{
    ZRN_JsonAnswer answer;
    ASSERT_TRUE(answer.parse(R"({"i": 7, "neg": -3, "s": "42", "bad": "4x", "big": 4294967295,
                                 "huge": 4294967296, "f": 1.5, "t": "text", "b": true, "n": null})"));
    int64_t wide = 0;
    int value = 0;
    uint32_t u = 0;
    std::string text;
    EXPECT_TRUE(answer.getInt("i", value));
    EXPECT_EQ(value, 7);
    // Decimal text counts as a number, so "42" reads as 42.
    EXPECT_TRUE(answer.getInt("s", value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(answer.getInt("neg", wide));
    EXPECT_EQ(wide, -3);
    EXPECT_FALSE(answer.getUInt32("neg", u));
    // 4294967295 is the largest 32-bit unsigned value and is accepted; 4294967296, one more, is
    // refused instead of wrapping to 0. The first is also too large for an int, whose limit is
    // 2147483647.
    EXPECT_TRUE(answer.getUInt32("big", u));
    EXPECT_EQ(u, 4294967295u);
    EXPECT_FALSE(answer.getUInt32("huge", u));
    EXPECT_FALSE(answer.getInt("big", value));
    // Read into the 64-bit variable, so range plays no part: "4x" is not wholly a number, 1.5 is
    // not whole, and true is not taken as 1.
    for (const char* key : {"bad", "f", "t", "b", "n", "missing"})
        EXPECT_FALSE(answer.getInt(key, wide)) << key;
    EXPECT_TRUE(answer.getText("t", text));
    EXPECT_EQ(text, "text");
    // The conversion works one way only: text may be read as a number, but the number 7 is not
    // given out as text.
    for (const char* key : {"i", "b", "n", "missing"})
        EXPECT_FALSE(answer.getText(key, text)) << key;
}
} // namespace
