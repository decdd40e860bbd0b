/*
 * Sends requests through the HTTP client singleton to local servers and checks results, timing and
 * lifetimes. The transfer runs off the main thread, and the finished response stays queued until a
 * director frame delivers it to its callback. Tests that only want the result pump frames; others
 * wait without frames, which leaves responses in the queue while an owner or the client itself is
 * destroyed. Callbacks write to shared Outcome objects, which stay alive however late a response
 * comes.
 */
#include "EngineFixture.h"
#include "FullBacklogListener.h"
#include "RealTimeWait.h"
#include "StubHttpServer.h"
#include "TestCertificate.h"

#include "network/HttpClient.h"
#include "network/PercentEncoding.h"
#include "scene/Director.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using zrntest::HttpReply;

namespace {

using Clock = std::chrono::steady_clock;
using zrntest::pumpFramesUntil;
using zrntest::waitUntil;

// Waits, without stepping frames, until every response has been queued for the main thread.
bool waitUntilQueued()
{
    // The pending count falls when a response is queued, not when it is delivered. With no frame
    // stepped, the callbacks have not run when this returns.
    return waitUntil([] { return HttpClient::getInstance()->getPendingCount() == 0; });
}

std::string lower(std::string text)
{
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

struct Outcome {
    int calls = 0;
    std::thread::id thread;
    bool succeed = false;
    // Starts at -1 because 0 is a real result: it is the code of a request that never got an HTTP
    // status.
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
};

// The callback owns a share of `out`, so it can run after the test has dropped its own. It copies
// the values it needs and counts its calls, which makes a second delivery visible.
HttpRequest::Callback recordInto(std::shared_ptr<Outcome> out)
{
    return [out](HttpClient*, HttpResponse* response) {
        ++out->calls;
        out->thread = std::this_thread::get_id();
        out->succeed = response->isSucceed();
        out->code = response->getResponseCode();
        out->body = response->getResponseDataString();
        out->error = response->getErrorBuffer();
        out->tag = response->getHttpRequest().getTag();
    };
}

HttpRequest makeGet(const std::string& url, std::shared_ptr<Outcome> out)
{
    HttpRequest request;
    request.setUrl(url);
    // With a null `out` the callback stays unset; fetch() then installs its own.
    if (out)
        request.setResponseCallback(recordInto(std::move(out)));
    return request;
}

class HttpClientTest : public EngineFixture {
protected:
    // A new client for each test also drops settings such as the CA file and any requests still
    // running.
    void destroyExtraSingletons() override { HttpClient::destroyInstance(); }

    // Sends and steps frames until the response arrived.
    std::shared_ptr<Outcome> fetch(HttpRequest request)
    {
        // The request is a copy, so replacing its callback does not affect the caller. If the wait
        // runs out, the test is marked as failed but goes on with an Outcome whose calls are 0 and
        // code is -1.
        auto out = std::make_shared<Outcome>();
        request.setResponseCallback(recordInto(out));
        HttpClient::getInstance()->send(request);
        EXPECT_TRUE(pumpFramesUntil([&] { return out->calls > 0; }, 10000ms)) << request.getUrl();
        return out;
    }

    zrntest::StubHttpServer m_server;
};

TEST_F(HttpClientTest, ResponseArrivesOnTheMainThreadInTheNextFrame)
{
    // The length is given because the text holds a zero byte: 12 characters of JSON, the zero and
    // "tail" make 17. Without it the string would end at the zero and the test could not show that
    // bodies are binary-safe.
    const std::string body("{\"result\":0}\0tail", 17);
    m_server.on("/server_list", HttpReply {200, body});
    auto out = std::make_shared<Outcome>();
    HttpRequest request = makeGet(m_server.baseUrl() + "server_list?srctype=1", out);
    request.setTag("get server list");

    HttpClient::getInstance()->send(request);
    ASSERT_TRUE(waitUntilQueued());
    // The response is ready by now, but no frame has been stepped, so the callback must not have
    // run yet.
    EXPECT_EQ(out->calls, 0) << "delivered outside the frame loop";
    runFrames(1);

    ASSERT_EQ(out->calls, 1);
    EXPECT_EQ(out->thread, std::this_thread::get_id());
    EXPECT_TRUE(out->succeed);
    EXPECT_EQ(out->code, 200);
    EXPECT_EQ(out->body, body);
    EXPECT_EQ(out->error, "");
    EXPECT_EQ(out->tag, "get server list");
    ASSERT_EQ(m_server.requests().size(), 1u);
    EXPECT_EQ(m_server.requests()[0].method, "GET");
    EXPECT_EQ(m_server.requests()[0].target, "/server_list?srctype=1");
}

TEST_F(HttpClientTest, PostSendsTheFormBody)
{
    m_server.on("/create/", HttpReply {200, "{\"result\":0}"});
    // The name holds a space, multi-byte characters and an ampersand. Left unencoded, the
    // ampersand would end the account value and begin another field.
    const std::string form = "account=" + engine::percentEncode("张 三&x") + "&phoneNum=138";
    HttpRequest request;
    request.setUrl(m_server.baseUrl() + "create/");
    request.setRequestType(HttpRequest::Type::Post);
    request.setRequestData(form);

    auto out = fetch(request);

    EXPECT_TRUE(out->succeed);
    // The vector is held in a local because `got` refers to one of its elements.
    const std::vector<zrntest::HttpRecord> records = m_server.requests();
    ASSERT_EQ(records.size(), 1u);
    const zrntest::HttpRecord& got = records[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.body, form);
    // The request sets no content type, so this is the one the client adds to a POST by itself.
    EXPECT_EQ(got.headers.find("Content-Type")->second, "application/x-www-form-urlencoded");
    EXPECT_EQ(got.param("account"), "张 三&x");
    EXPECT_EQ(got.param("phoneNum"), "138");
}

TEST_F(HttpClientTest, FailuresAreReportedWithCodeAndError)
{
    m_server.on("/missing", HttpReply {404, "not here", "text/plain"});
    m_server.on("/broken", HttpReply {500, "{\"result\":0}"});
    m_server.on("/moved", HttpReply {302, ""});
    struct Case {
        std::string url;
        long code;
        std::string body;
        std::string errorPart;
    };
    // The first three cases have an HTTP status and keep code and body although they count as
    // failures; a redirect is reported as 302 and not followed. The last three never get a status,
    // so their code is 0. "onnect" and "rotocol" lack their first letter so that either case of it
    // matches.
    const Case cases[] = {
        {m_server.baseUrl() + "missing", 404, "not here", "HTTP status 404"},
        {m_server.baseUrl() + "broken", 500, "{\"result\":0}", "HTTP status 500"},
        {m_server.baseUrl() + "moved", 302, "", "HTTP status 302"},
        {"http://127.0.0.1:" + std::to_string(zrntest::FullBacklogListener::closedPort()) + "/x", 0,
            "", "onnect"},
        {"file:///etc/hostname", 0, "", "rotocol"},
        {"not a url at all", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto out = fetch(makeGet(c.url, nullptr));
        EXPECT_FALSE(out->succeed);
        EXPECT_EQ(out->code, c.code);
        EXPECT_EQ(out->body, c.body);
        EXPECT_FALSE(out->error.empty());
        // An empty errorPart is found in any text, so for the last case only the check for a
        // non-empty error counts.
        EXPECT_NE(out->error.find(c.errorPart), std::string::npos) << out->error;
    }
}

TEST_F(HttpClientTest, TimeOutsEndSlowRequests)
{
    // A connection to this listener is not completed, so the connect time-out is the limit that
    // runs out.
    zrntest::FullBacklogListener blackHole;
    m_server.on("/silent", HttpReply {200, "late", "text/plain", 10000ms});
    // One byte every 50 ms makes about five seconds for the 100 bytes. The 600 ms limit must cut
    // it off although data keeps arriving, and since the status has been read by then the code is
    // 200.
    HttpReply trickle {200, std::string(100, 't'), "text/plain"};
    trickle.trickleBytes = 1;
    trickle.trickleInterval = 50ms;
    m_server.on("/trickle", trickle);

    struct Case {
        std::string url;
        std::chrono::milliseconds connect;
        std::chrono::milliseconds total;
        std::chrono::milliseconds expected;
        long code;
    };
    // `expected` is the shorter of the two limits, the one that should end the request.
    const Case cases[] = {
        {blackHole.baseUrl() + "x", 300ms, 10000ms, 300ms, 0}, // connect time-out
        {m_server.baseUrl() + "silent", 5000ms, 400ms, 400ms, 0}, // no answer
        {m_server.baseUrl() + "trickle", 5000ms, 600ms, 600ms, 200}, // body still coming
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpRequest request = makeGet(c.url, nullptr);
        request.setConnectTimeout(c.connect);
        request.setTimeout(c.total);
        auto start = Clock::now();
        auto out = fetch(request);
        auto elapsed = Clock::now() - start;
        EXPECT_FALSE(out->succeed);
        EXPECT_EQ(out->code, c.code);
        EXPECT_NE(lower(out->error).find("time"), std::string::npos) << out->error;
        // The request may not end before its limit.
        EXPECT_GE(elapsed, c.expected);
        EXPECT_LT(elapsed, c.expected + 3000ms); // generous for slow machines
    }
}

TEST_F(HttpClientTest, ResponseForAGoneOwnerIsDropped)
{
    m_server.on("/a", HttpReply {200, "a"});
    auto kept = std::make_shared<Outcome>();
    auto dropped = std::make_shared<Outcome>();
    auto resetOne = std::make_shared<Outcome>();
    engine::CallbackToken keptOwner;
    engine::CallbackToken resetOwner;
    {
        auto gone = std::make_unique<engine::CallbackToken>();
        HttpRequest a = makeGet(m_server.baseUrl() + "a", dropped);
        a.setOwner(*gone);
        HttpClient::getInstance()->send(a);
        HttpRequest b = makeGet(m_server.baseUrl() + "a", kept);
        b.setOwner(keptOwner);
        HttpClient::getInstance()->send(b);
        HttpRequest c = makeGet(m_server.baseUrl() + "a", resetOne);
        c.setOwner(resetOwner);
        HttpClient::getInstance()->send(c);
        // All three responses have to be queued before a token goes away. This tests the owner
        // check made at delivery, not one made while sending.
        ASSERT_TRUE(waitUntilQueued());
    } // the first owner is destroyed after its response was queued
    // Resetting a token cuts off responses bound to it earlier, even though the token object
    // itself lives on.
    resetOwner.reset();

    ASSERT_TRUE(pumpFramesUntil([&] { return kept->calls > 0; }));
    // The extra frames give a response that was not dropped time to show up.
    runFrames(5);
    EXPECT_EQ(kept->calls, 1);
    EXPECT_EQ(dropped->calls, 0);
    EXPECT_EQ(resetOne->calls, 0);
}

TEST_F(HttpClientTest, DestroyedClientDeliversNothing)
{
    m_server.on("/a", HttpReply {200, "a"});
    m_server.on("/slow", HttpReply {200, "slow", "text/plain", 10000ms});
    auto queued = std::make_shared<Outcome>();
    auto running = std::make_shared<Outcome>();
    HttpClient::getInstance()->send(makeGet(m_server.baseUrl() + "slow", running));
    HttpClient::getInstance()->send(makeGet(m_server.baseUrl() + "a", queued));
    // Both requests must have reached the server, so the slow one is really in progress when the
    // client is destroyed.
    ASSERT_TRUE(m_server.waitForRequests(2, 5000ms));
    // One pending request means that the quick response is queued and the slow one still open, so
    // both states are covered at once.
    ASSERT_TRUE(waitUntil([] { return HttpClient::getInstance()->getPendingCount() == 1; }));

    auto start = Clock::now();
    HttpClient::destroyInstance(); // must not wait for the slow answer
    // The slow answer comes after ten seconds, so two seconds leave room for a slow machine and
    // still show that the destructor did not wait for it.
    EXPECT_LT(Clock::now() - start, 2000ms);
    runFrames(5);
    EXPECT_EQ(queued->calls, 0);
    EXPECT_EQ(running->calls, 0);
}

TEST_F(HttpClientTest, ConcurrentRequestsAreEachDeliveredOnce)
{
    // Echoes the number from the query, so a response handed to the wrong callback shows in its
    // body.
    m_server.on("/n", [](const zrntest::HttpRecord& r) { return HttpReply {200, r.param("i")}; });
    m_server.on("/slow", HttpReply {200, "slow", "text/plain", 300ms});
    std::vector<std::shared_ptr<Outcome>> outs;
    for (int i = 0; i < 16; ++i) {
        outs.push_back(std::make_shared<Outcome>());
        // Requests 0, 4, 8 and 12 go to the slow address and the other twelve are answered at
        // once, so responses finish in another order than they were sent.
        std::string path = i % 4 == 0 ? "slow" : "n?i=" + std::to_string(i);
        HttpClient::getInstance()->send(makeGet(m_server.baseUrl() + path, outs.back()));
    }
    ASSERT_TRUE(pumpFramesUntil([&] {
        for (auto& o : outs) {
            if (o->calls == 0)
                return false;
        }
        return true;
    }));
    for (int i = 0; i < 16; ++i) {
        // The wait above ends once each request has been answered at least once; this check rules
        // out a second delivery.
        EXPECT_EQ(outs[i]->calls, 1);
        EXPECT_EQ(outs[i]->body, i % 4 == 0 ? "slow" : std::to_string(i));
    }
}

TEST(PercentEncoding, EncodesEverythingButUnreservedCharacters)
{
    struct Case {
        std::string value;
        std::string encoded;
    };
    // A space becomes %20 and not a plus sign, hex digits are upper case, and text is encoded byte
    // by byte, so one Chinese character in UTF-8 gives three groups. The last value has an
    // explicit length because it begins with a zero byte.
    const Case cases[] = {
        {"", ""},
        {"Az09-._~", "Az09-._~"},
        {"a b&c=d#e+f", "a%20b%26c%3Dd%23e%2Bf"},
        {"/?%:@!$'()*,;[]", "%2F%3F%25%3A%40%21%24%27%28%29%2A%2C%3B%5B%5D"},
        {"中文", "%E4%B8%AD%E6%96%87"},
        {std::string("\0\x7f\xff\n", 4), "%00%7F%FF%0A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::percentEncode(c.value), c.encoded) << c.value;
}

TEST_F(HttpClientTest, EncodedQueryValuesArriveUnchanged)
{
    m_server.on("/baseinfo/", HttpReply {200, "{}"});
    // Each special character here would damage an unencoded query: & would split it, # would end
    // it, and the final % would begin an incomplete escape.
    const std::string account = "a&b=c #x+y/z?中文%";
    const std::string url = m_server.baseUrl() +
        "baseinfo/?account=" + engine::percentEncode(account) +
        "&version=" + engine::percentEncode("1.2.3");
    auto out = fetch(makeGet(url, nullptr));
    EXPECT_TRUE(out->succeed);
    ASSERT_EQ(m_server.requests().size(), 1u);
    // Two parameters and no more: nothing inside the account value was taken for a separator.
    EXPECT_EQ(m_server.requests()[0].params.size(), 2u);
    EXPECT_EQ(m_server.requests()[0].param("account"), account);
    EXPECT_EQ(m_server.requests()[0].param("version"), "1.2.3");
}

TEST_F(HttpClientTest, HttpsPeerIsVerified)
{
    zrntest::TestCertificate cert = zrntest::TestCertificate::create(writablePath());
    {
        // This server lives in the inner block so that it stops only after the client has been
        // destroyed at the end of it.
        zrntest::StubHttpServer server(
            zrntest::StubHttpServer::Tls {cert.certificatePath, cert.privateKeyPath});
        server.on("/update_info", HttpReply {200, "{\"type\":\"0\"}"});
        // Fetches through the singleton both times, so the CA file set in between has to take
        // effect on a client that has already been used.
        auto fetchOnce = [&] {
            auto out = std::make_shared<Outcome>();
            HttpClient::getInstance()->send(makeGet(server.baseUrl() + "update_info", out));
            EXPECT_TRUE(pumpFramesUntil([&] { return out->calls > 0; }, 10000ms));
            return out;
        };

        // The client has not been given this certificate as a CA, so the request must fail with an
        // error that mentions it.
        auto untrusted = fetchOnce();
        EXPECT_FALSE(untrusted->succeed);
        EXPECT_NE(untrusted->error.find("certificate"), std::string::npos) << untrusted->error;

        HttpClient::getInstance()->setSslCaFile(cert.certificatePath);
        auto trusted = fetchOnce();
        EXPECT_TRUE(trusted->succeed) << trusted->error;
        EXPECT_EQ(trusted->body, "{\"type\":\"0\"}");
        HttpClient::destroyInstance(); // closes its kept-alive connection before the server stops
    }
}

} // namespace
