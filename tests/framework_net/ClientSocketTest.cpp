#include "BodyWriter.h"
#include "EngineFixture.h"
#include "GameServer.h"

#include "base/Ref.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_ConnectingState.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/net/ZRN_SocketConnection.h"
#include "framework/net/ZRN_SocketRequest.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>

using namespace std::chrono_literals;
using zrntest::BodyWriter;
using zrntest::Bytes;
using zrntest::GameFrame;
using zrntest::GameServer;

namespace
{
constexpr uint16_t kAsk = 20001;
constexpr uint16_t kAnswer = 20002;
constexpr uint16_t kOther = 20003;
// Connecting takes the client's one-second pause before its first write, and a busy machine
// far longer; only a failing wait reaches the deadline.
constexpr auto kDeadline = 15000ms;

class FakeConnectingState : public ZRN_ConnectingState
{
public:
    bool getIsConnecting() const override { return connecting; }
    void setIsConnecting(bool value) override { connecting = value; }
    bool connecting = false;
};

// Records what it receives: the number, the body from the read position on, and the frame.
class Recorder : public ZRN_MsgDeliver
{
public:
    struct Got
    {
        int number;
        Bytes body;
        uint32_t position;
        unsigned frame;
    };

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override
    {
        const uint32_t position = body->getReadPosition();
        Bytes rest(body->getRemaining());
        body->read(rest.data(), rest.size());
        got.push_back({number, rest, position, engine::Director::getInstance()->getTotalFrames()});
        if (onGot)
            onGot();
    }

    std::vector<Got> got;
    std::function<void()> onGot;
};

Bytes encode(uint16_t number, const Bytes& body)
{
    return GameFrame{number, 0, body}.encode();
}

Bytes joined(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

void stepFrame()
{
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    std::this_thread::sleep_for(1ms);
}

// Steps engine frames until done() holds or the real-time deadline passes.
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kDeadline)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        stepFrame();
    }
    return true;
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void pumpFrames(int n)
{
    for (int i = 0; i < n; ++i)
        stepFrame();
}

bool send(uint16_t number, const Bytes& body = {}, bool force = false)
{
    ZRN_SocketRequest* request = new ZRN_SocketRequest();
    ZRN_MsgBuffer* buffer = request->getMsgBuffer();
    buffer->writeBegin();
    buffer->writeU8(0);
    buffer->writeU16(number);
    for (unsigned char b : body)
        buffer->writeU8(b);
    buffer->writeEnd();
    request->setResponseProtocol(static_cast<uint16_t>(number + 1));
    const bool queued = ZRN_ClientSocket::getInstance()->Send(request, force);
    request->release();
    return queued;
}

class ClientSocketTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ZRN_ClientSocket::setServerIP("127.0.0.1");
        ZRN_ClientSocket::setServerPort(server.port());
        ZRN_ClientSocket::setConnectingState(&connecting);
        // These tests drive the client alone: its heartbeat would send 10013 and consume the
        // connection-lost flag. The heartbeat has a suite of its own.
        engine::Director::getInstance()->getScheduler()->pauseTarget(ZRN_ClientSocket::getInstance()->getHeartBit());
    }

    void destroyExtraSingletons() override
    {
        ZRN_ClientSocket::destroyInstance();
        // Both threads of every attempt have ended once no attempt is alive.
        EXPECT_TRUE(pumpUntil([] { return ZRN_SocketConnection::liveCount() == 0; }));
        ZRN_ClientSocket::setConnectingState(nullptr);
        ZRN_ClientSocket::setServerIP("");
        ZRN_ClientSocket::setServerPort(0);
    }

    // Sends kAsk and waits until the server has it, so the connection stands.
    void connect()
    {
        ASSERT_TRUE(send(kAsk));
        ASSERT_TRUE(server.waitForFrame(kAsk, kDeadline));
    }

    GameServer server;
    FakeConnectingState connecting;
};

TEST_F(ClientSocketTest, ReceiversGetOwnCopiesOnConsecutiveFramesInRegistrationOrder)
{
    auto first = std::make_unique<Recorder>();
    auto second = std::make_unique<Recorder>();
    first->msgRegister(kAnswer);
    second->msgRegister(kAnswer);
    first->msgRegister(kAnswer); // a repeat leaves one registration
    server.reply(kAsk, {BodyWriter().u32(258).str("ok").frame(kAnswer)});

    ASSERT_TRUE(send(kAsk, {7, 8}));
    ASSERT_TRUE(pumpUntil([&] { return !second->got.empty(); }));
    pumpFrames(5);

    const Bytes body = {0, 0, 1, 2, 0, 2, 'o', 'k'};
    ASSERT_EQ(first->got.size(), 1u);
    ASSERT_EQ(second->got.size(), 1u);
    EXPECT_EQ(first->got[0].number, kAnswer);
    EXPECT_EQ(first->got[0].body, body);
    EXPECT_EQ(second->got[0].body, body); // the first receiver read its copy to the end
    EXPECT_EQ(first->got[0].position, ZRN_MsgBuffer::kHeaderSize);
    EXPECT_EQ(second->got[0].frame, first->got[0].frame + 1);

    // The request went out as written; the idle dispatcher is paused again.
    const std::vector<GameFrame> asked = server.framesOf(kAsk);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].flag, 0);
    EXPECT_EQ(asked[0].body, (Bytes{7, 8}));
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isTargetPaused(ZRN_ClientSocket::getInstance()));
    EXPECT_EQ(ZRN_ClientSocket::getInstance()->getServerTime(), 0u); // no heartbeat yet
}

TEST_F(ClientSocketTest, LeavingReceiverNeverGetsItsQueuedReply)
{
    // Every receiver's reply is queued together; once the first is delivered the others wait
    // in the queue, and the middle one leaves either way.
    const std::vector<std::pair<const char*, std::function<void(std::unique_ptr<Recorder>&)>>> ways = {
        {"unregisters", [](std::unique_ptr<Recorder>& r) { r->msgUnRegister(kAnswer); }},
        {"is destroyed", [](std::unique_ptr<Recorder>& r) { r.reset(); }},
    };
    connect();
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.first);
        auto first = std::make_unique<Recorder>();
        auto leaving = std::make_unique<Recorder>();
        auto last = std::make_unique<Recorder>();
        first->msgRegister(kAnswer);
        leaving->msgRegister(kAnswer);
        last->msgRegister(kAnswer);
        leaving->msgUnRegister(kOther); // never registered: nothing happens

        ASSERT_TRUE(server.push(GameFrame{kAnswer, 0, {1}}));
        ASSERT_TRUE(pumpUntil([&] { return !first->got.empty(); }));
        way.second(leaving);
        ASSERT_TRUE(pumpUntil([&] { return !last->got.empty(); }));
        pumpFrames(5);
        if (leaving)
        {
            EXPECT_TRUE(leaving->got.empty());
            EXPECT_FALSE(leaving->protocolRegisted(kAnswer));
        }
        EXPECT_EQ(last->got.size(), 1u);
    }
}

TEST_F(ClientSocketTest, SendRules)
{
    ZRN_SocketRequest* oversized = new ZRN_SocketRequest();
    oversized->getMsgBuffer()->writeBegin();
    oversized->getMsgBuffer()->writeU8(0);
    oversized->getMsgBuffer()->writeU16(kOther);
    oversized->getMsgBuffer()->write(std::string(70000, 'x'));
    oversized->getMsgBuffer()->writeEnd();
    ZRN_SocketRequest* unfinished = new ZRN_SocketRequest();
    unfinished->getMsgBuffer()->writeBegin();
    unfinished->getMsgBuffer()->writeU8(0);
    unfinished->getMsgBuffer()->writeU16(kOther);
    ZRN_ClientSocket* client = ZRN_ClientSocket::getInstance();

    // A malformed request never reaches the wire, forced or not, and starts no attempt.
    EXPECT_FALSE(client->Send(oversized, true));
    EXPECT_FALSE(client->Send(unfinished, true));
    oversized->release();
    unfinished->release();
    EXPECT_FALSE(server.waitForConnections(1, 200ms));

    // While a reconnection runs only forced requests go out.
    connecting.connecting = true;
    EXPECT_FALSE(send(kOther, {1}, false));
    EXPECT_TRUE(send(kAsk, {2}, true));
    connecting.connecting = false;
    EXPECT_TRUE(send(kAsk, {3}, false));
    ZRN_ClientSocket::SendDisconnection();

    ASSERT_TRUE(server.waitForFrame(10098, kDeadline));
    // Frames leave in order, so a queued kOther would have arrived before the last one.
    const std::vector<GameFrame> frames = server.frames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].body, (Bytes{2}));
    EXPECT_EQ(frames[1].body, (Bytes{3}));
    EXPECT_TRUE(frames[2].body.empty());
    EXPECT_EQ(server.connectionCount(), 1u);
}

TEST_F(ClientSocketTest, EmptyHostWaitsThenConnects)
{
    ZRN_ClientSocket::setServerIP("");
    ASSERT_TRUE(send(kAsk));
    const auto until = std::chrono::steady_clock::now() + 1500ms;
    EXPECT_FALSE(pumpUntil([&] { return server.connectionCount() > 0; }, 1500ms));
    EXPECT_GE(std::chrono::steady_clock::now(), until);

    ZRN_ClientSocket::setServerIP("127.0.0.1");
    EXPECT_TRUE(server.waitForFrame(kAsk, kDeadline));
    EXPECT_EQ(server.connectionCount(), 1u);
}

TEST_F(ClientSocketTest, FrameSplitAtEveryOffsetIsDeliveredOnceWhole)
{
    Recorder recorder;
    recorder.msgRegister(kAnswer);
    connect();
    const Bytes body = {10, 11, 12, 13, 14, 15, 16};
    const Bytes whole = encode(kAnswer, body);
    for (size_t cut = 1; cut < whole.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        const size_t before = recorder.got.size();
        ASSERT_TRUE(server.sendRaw(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut))));
        pumpFrames(10);
        EXPECT_EQ(recorder.got.size(), before);
        if (cut == 3)
        {
            // Waiting for the rest of a frame costs no processor time.
            const double cpuBefore = processCpuSeconds();
            std::this_thread::sleep_for(300ms);
            EXPECT_LT(processCpuSeconds() - cpuBefore, 0.15);
        }
        ASSERT_TRUE(server.sendRaw(Bytes(whole.begin() + static_cast<std::ptrdiff_t>(cut), whole.end())));
        ASSERT_TRUE(pumpUntil([&] { return recorder.got.size() > before; }));
        EXPECT_EQ(recorder.got.back().body, body);
    }
    pumpFrames(5);
    EXPECT_EQ(recorder.got.size(), whole.size() - 1);
    EXPECT_TRUE(ZRN_ClientSocket::getInstance()->isConnected());
}

TEST_F(ClientSocketTest, StreamsOfFramesArriveWholeAndUnregisteredNumbersAreDropped)
{
    Recorder recorder;
    recorder.msgRegister(kAnswer);
    recorder.msgRegister(kOther);
    connect();

    // Two frames in one write, with a frame nobody registered between them.
    ASSERT_TRUE(server.sendRaw(joined({encode(kAnswer, {1}), encode(30000, {9, 9}), encode(kOther, {2})})));
    ASSERT_TRUE(pumpUntil([&] { return recorder.got.size() == 2; }));
    EXPECT_EQ(recorder.got[0].number, kAnswer);
    EXPECT_EQ(recorder.got[1].number, kOther);
    EXPECT_EQ(recorder.got[1].frame, recorder.got[0].frame + 1);

    // Frames far beyond one read, trickled in uneven pieces, the largest a frame can be.
    Bytes big(60000);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<unsigned char>(i * 7);
    const Bytes largest(ZRN_MsgBuffer::kMaxFrameSize - ZRN_MsgBuffer::kHeaderSize, 0xEE);
    ASSERT_TRUE(server.sendChunks(joined({encode(kAnswer, big), encode(kOther, largest)}),
                                  {1, 1, 3, 4000, 20000, 65000}, 2ms));
    ASSERT_TRUE(pumpUntil([&] { return recorder.got.size() == 4; }));
    EXPECT_EQ(recorder.got[2].body, big);
    EXPECT_EQ(recorder.got[3].body, largest);
    pumpFrames(5);
    EXPECT_EQ(recorder.got.size(), 4u);
}

TEST_F(ClientSocketTest, ServerCloseSetsLostOnceDiscardsQueuedRequestsAndKeepsQueuedReplies)
{
    Recorder recorder;
    recorder.msgRegister(kAnswer);
    ZRN_ClientSocket* client = ZRN_ClientSocket::getInstance();

    // Requests wait out the pause after connecting; the server closes first. A frame it sent
    // before closing is still delivered.
    server.reply(kAsk, {GameFrame{kAnswer, 0, {5}}});
    ASSERT_TRUE(send(kOther, {1}));
    ASSERT_TRUE(server.waitForConnections(1, kDeadline));
    ASSERT_TRUE(server.push(GameFrame{kAnswer, 0, {4}}));
    server.closeClient();
    connecting.connecting = true;
    ASSERT_TRUE(pumpUntil([&] { return client->isConnectionLost(); }));
    EXPECT_FALSE(client->isConnected());
    ASSERT_TRUE(pumpUntil([&] { return !connecting.connecting && !recorder.got.empty(); }));
    EXPECT_EQ(recorder.got[0].body, (Bytes{4}));

    client->clearConnectionLost();
    pumpFrames(30);
    EXPECT_FALSE(client->isConnectionLost());
    EXPECT_TRUE(server.framesOf(kOther).empty());

    // The next request starts a new attempt on a new connection.
    ASSERT_TRUE(send(kAsk));
    ASSERT_TRUE(server.waitForFrame(kAsk, kDeadline));
    ASSERT_TRUE(pumpUntil([&] { return recorder.got.size() == 2; }));
    EXPECT_EQ(server.connectionCount(), 2u);
    EXPECT_TRUE(server.framesOf(kOther).empty());
}

TEST_F(ClientSocketTest, ServerThatNeverAnswersLeavesTheConnectionStanding)
{
    Recorder recorder;
    recorder.msgRegister(kAnswer);
    server.reply(kAsk, {GameFrame{kAnswer, 0, {}}});
    server.setSilent(true);
    connect();
    ASSERT_TRUE(send(kAsk, {1}));
    ASSERT_TRUE(server.waitForFrames(kAsk, 2, kDeadline));
    pumpFrames(30);
    EXPECT_TRUE(recorder.got.empty());
    ZRN_ClientSocket* client = ZRN_ClientSocket::getInstance();
    EXPECT_TRUE(client->isConnected());
    EXPECT_FALSE(client->isConnectionLost());
}

TEST_F(ClientSocketTest, RefusedConnectionEndsTheAttempt)
{
    server.stopListening();
    connecting.connecting = true;
    ASSERT_TRUE(send(kAsk, {}, true));
    ASSERT_TRUE(pumpUntil([&] { return !connecting.connecting; }));
    ZRN_ClientSocket* client = ZRN_ClientSocket::getInstance();
    EXPECT_FALSE(client->isConnected());
    EXPECT_FALSE(client->isConnectionLost());
    EXPECT_EQ(server.connectionCount(), 0u);

    // Each later request makes a new attempt, which fails the same way.
    connecting.connecting = true;
    ASSERT_TRUE(send(kAsk, {}, true));
    ASSERT_TRUE(pumpUntil([&] { return !connecting.connecting; }));
}

TEST_F(ClientSocketTest, ShortFrameLengthIsALostConnection)
{
    Recorder recorder;
    recorder.msgRegister(kAnswer);
    connect();
    ASSERT_TRUE(server.sendRaw(joined({encode(kAnswer, {1}), Bytes{0x00, 0x03, 0x00}, encode(kAnswer, {2})})));
    ZRN_ClientSocket* client = ZRN_ClientSocket::getInstance();
    ASSERT_TRUE(pumpUntil([&] { return client->isConnectionLost() && !recorder.got.empty(); }));
    EXPECT_TRUE(server.waitForDisconnects(1, kDeadline));
    pumpFrames(5);
    ASSERT_EQ(recorder.got.size(), 1u);
    EXPECT_EQ(recorder.got[0].body, (Bytes{1}));
}

TEST_F(ClientSocketTest, FrameStalledPastTheReceiveTimeOutIsALostConnection)
{
    Recorder recorder;
    recorder.msgRegister(kAnswer);
    connect();
    // A whole frame, then the start of the largest frame and nothing more.
    ASSERT_TRUE(server.sendRaw(joined({encode(kAnswer, {1}), Bytes{0xFF, 0xFF, 0x00, 0x27, 0x11, 7, 7}})));
    ZRN_ClientSocket* client = ZRN_ClientSocket::getInstance();
    ASSERT_TRUE(pumpUntil([&] { return client->isConnectionLost() && !recorder.got.empty(); }));
    EXPECT_FALSE(client->isConnected());
    EXPECT_TRUE(server.waitForDisconnects(1, kDeadline));
    ASSERT_EQ(recorder.got.size(), 1u);
    EXPECT_EQ(recorder.got[0].body, (Bytes{1}));
}

TEST_F(ClientSocketTest, DestroyingTheClientEndsBothThreadsAndDropsQueuedReplies)
{
    auto first = std::make_unique<Recorder>();
    auto second = std::make_unique<Recorder>();
    first->msgRegister(kAnswer);
    second->msgRegister(kAnswer);
    connect();
    ASSERT_TRUE(send(kOther)); // leaves a request in the send thread's hands
    ASSERT_TRUE(server.push(GameFrame{kAnswer, 0, {1}}));
    ASSERT_TRUE(pumpUntil([&] { return !first->got.empty(); }));

    ZRN_ClientSocket::destroyInstance();
    EXPECT_FALSE(ZRN_ClientSocket::isAlive());
    EXPECT_TRUE(server.waitForDisconnects(1, kDeadline));
    EXPECT_TRUE(pumpUntil([] { return ZRN_SocketConnection::liveCount() == 0; }));
    server.push(GameFrame{kAnswer, 0, {2}});
    pumpFrames(20);
    EXPECT_TRUE(second->got.empty());
    EXPECT_EQ(first->got.size(), 1u);

    // Receivers that outlive the client leave without bringing it back, and so does one that
    // drops a number by itself (a window leaving the scene after logout).
    first->msgUnRegister(kAnswer);
    EXPECT_FALSE(ZRN_ClientSocket::isAlive());
    EXPECT_FALSE(first->protocolRegisted(kAnswer));
    first.reset();
    second.reset();
    EXPECT_FALSE(ZRN_ClientSocket::isAlive());
    EXPECT_EQ(server.connectionCount(), 1u);
}

TEST_F(ClientSocketTest, HandlerMayDestroyTheClient)
{
    auto first = std::make_unique<Recorder>();
    auto second = std::make_unique<Recorder>();
    first->msgRegister(kAnswer);
    second->msgRegister(kAnswer);
    first->onGot = [] { ZRN_ClientSocket::destroyInstance(); };
    connect();
    ASSERT_TRUE(server.push(GameFrame{kAnswer, 0, {1}}));
    ASSERT_TRUE(pumpUntil([&] { return !first->got.empty(); }));
    EXPECT_FALSE(ZRN_ClientSocket::isAlive());
    pumpFrames(20);
    EXPECT_TRUE(second->got.empty());
    EXPECT_TRUE(server.waitForDisconnects(1, kDeadline));
    // Receivers that outlive the client (as after a logout) leave without bringing it back.
    first.reset();
    second.reset();
    EXPECT_FALSE(ZRN_ClientSocket::isAlive());
}
}

TEST_F(ClientSocketTest, PushesSentOneAtATimeAreEachDelivered)
{
    // Each push waits for the previous one, so the dispatcher pauses on an empty queue and
    // must be woken again every time.
    Recorder receiver;
    receiver.msgRegister(kAnswer);
    connect();
    for (unsigned char i = 1; i <= 15; ++i)
    {
        SCOPED_TRACE(static_cast<int>(i));
        ASSERT_TRUE(server.push(GameFrame{kAnswer, 0, {i}}));
        ASSERT_TRUE(pumpUntil([&] { return receiver.got.size() == i; }));
        pumpFrames(3);
    }
    EXPECT_EQ(receiver.got.size(), 15u);
}
