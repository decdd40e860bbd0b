#include "BodyReader.h"
#include "BodyWriter.h"
#include "FriendMessages.h"
#include "GameFixture.h"
#include "GameServer.h"
#include "SamplePlayer.h"

#include "framework/net/ZRN_ClientSocket.h"
#include "social/ZRN_FunctionFriend.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace
{
using zrntest::BodyReader;
using zrntest::BodyWriter;
using zrntest::GameFrame;
using zrntest::SamplePlayer;
namespace Friend = zrntest::FriendMessages;

// A second player on its own loopback connection, speaking frames.
class RawClient
{
public:
    explicit RawClient(uint16_t port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawClient() { ::close(m_fd); }
    bool connected() const { return m_connected; }
    bool send(const GameFrame& frame)
    {
        const zrntest::Bytes bytes = frame.encode();
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // The next frame of that number, skipping others; false past the deadline.
    bool receive(uint16_t number, GameFrame& frame, std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;)
        {
            while (m_reader.next(frame))
                if (frame.number == number)
                    return true;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{m_fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return false;
            uint8_t buffer[4096];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            m_reader.append(buffer, static_cast<size_t>(n));
        }
    }

private:
    int m_fd = -1;
    bool m_connected = false;
    zrntest::GameFrameReader m_reader;
};

std::vector<uint32_t> friendIds(const GameFrame& list)
{
    BodyReader in(list.body);
    std::vector<uint32_t> ids;
    in.u8();
    const uint16_t n = in.u16();
    for (uint16_t i = 0; i < n && in.ok(); ++i)
    {
        ids.push_back(in.u32());
        in.u8(), in.u8(), in.u8(), in.str(), in.u64(), in.u32(), in.str(), in.u32(), in.u32(), in.u32(), in.u16();
        in.u8(), in.u8(), in.u32(), in.u32(), in.u32(), in.u32(), in.u32(), in.u8();
    }
    return ids;
}

// Two players on one stand-in: the game client signs in as the sample's first player, a raw
// connection plays the second; the stand-in's friend circle answers each as itself.
class FriendCircleTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        m_server.serveEveryClient();
        // The first connection is the game client, every later one the second player.
        zrntest::FriendCircle::answer(m_server, m_circle, [this] {
            return m_server.requestConnection() == 1 ? SamplePlayer::first() : SamplePlayer::second();
        });
        connectTo(m_server);
        m_controller = std::make_unique<ZRN_FunctionFriend>();
        m_controller->onLoading();
        ASSERT_TRUE(m_server.waitForFrames(Friend::kAddList, 1, kDeadline));
        ASSERT_TRUE(m_server.waitForConnections(1, kDeadline));
    }

    void TearDown() override
    {
        m_controller.reset();
        GameFixture::TearDown();
    }

    zrntest::GameServer m_server;
    std::shared_ptr<zrntest::FriendCircle> m_circle = std::make_shared<zrntest::FriendCircle>();
    std::unique_ptr<ZRN_FunctionFriend> m_controller;
};

TEST_F(FriendCircleTest, OneAsksTheOtherAcceptsAndBothListsShowIt)
{
    const uint32_t first = SamplePlayer::first().roleId;
    const uint32_t second = SamplePlayer::second().roleId;
    RawClient other(m_server.port());
    ASSERT_TRUE(other.connected());
    GameFrame frame;
    ASSERT_TRUE(other.send(BodyWriter().u8(1).frame(Friend::kFriendList)));
    ASSERT_TRUE(other.receive(Friend::kFriendListReply, frame, kDeadline));
    EXPECT_TRUE(friendIds(frame).empty());

    // The client finds the second player among the strangers and asks it.
    ZRN_FunctionFriend::send_friend_strangerlist();
    ASSERT_TRUE(pumpUntil([&] {
        for (const ZRN_StrangeFriend* s : m_controller->getStrangerList())
            if (s->getRoleID() == second)
                return true;
        return false;
    }));
    m_controller->send_friend_add(std::vector<uint32_t>{second});
    ASSERT_TRUE(pumpUntil([&] { return m_controller->getPendingIDs().empty(); }));
    for (const ZRN_StrangeFriend* s : m_controller->getStrangerList())
    {
        if (s->getRoleID() == second)
        {
            EXPECT_EQ(s->getAddStatus(), 2);
        }
    }

    // The request waits for the other player, who hears of it at once.
    ASSERT_TRUE(other.receive(Friend::kAddListPush, frame, kDeadline));
    BodyReader pushed(frame.body);
    EXPECT_EQ(pushed.u16(), 1);
    EXPECT_EQ(pushed.u32(), first);
    EXPECT_FALSE(m_circle->areFriends(first, second));
    EXPECT_EQ(m_circle->requestsTo(second), (std::vector<uint32_t>{first}));

    // It agrees: its reply, the new friend, and the client's list gains it by push.
    ASSERT_TRUE(other.send(BodyWriter().u16(1).u32(first).frame(Friend::kAgree)));
    ASSERT_TRUE(other.receive(Friend::kAgreeReply, frame, kDeadline));
    EXPECT_EQ(frame.body, (zrntest::Bytes{0}));
    ASSERT_TRUE(pumpUntil([&] { return m_controller->isFriend(second); }));
    EXPECT_TRUE(m_circle->areFriends(first, second));
    ASSERT_TRUE(other.send(BodyWriter().u8(1).frame(Friend::kFriendList)));
    ASSERT_TRUE(other.receive(Friend::kFriendListReply, frame, kDeadline));
    EXPECT_EQ(friendIds(frame), (std::vector<uint32_t>{first}));

    // The other gives energy; the client draws it, which returns a gift; giving twice a day fails.
    ASSERT_TRUE(other.send(BodyWriter().u16(1).u32(first).frame(Friend::kGive)));
    ASSERT_TRUE(other.receive(Friend::kGiveReply, frame, kDeadline));
    EXPECT_EQ(frame.body[0], 1);
    ASSERT_TRUE(pumpUntil([&] { return m_controller->getDrawableEnergyCount() == 1; }));
    ZRN_FunctionFriend::send_friend_draw_energy({second});
    ASSERT_TRUE(pumpUntil([&] { return m_controller->getDrawableEnergyCount() == 0; }));
    EXPECT_EQ(m_controller->getDrawTimes(), 1u);
    EXPECT_EQ(m_controller->getLeftDrawEnergyTimes(), zrntest::FriendCircle::kDrawsPerDay - 1);
    ASSERT_TRUE(other.receive(Friend::kGivenPush, frame, kDeadline));
    ASSERT_TRUE(other.send(BodyWriter().u16(1).u32(first).frame(Friend::kGive)));
    ASSERT_TRUE(other.receive(Friend::kGiveReply, frame, kDeadline));
    EXPECT_EQ(frame.body[0], 3);

    // A challenge: a battle record from both formations, counted once.
    ZRN_FunctionFriend::send_friend_chanllenge(second, "白衣剑客");
    ASSERT_TRUE(pumpUntil([&] { return m_controller->getFriendByID(second)->getChanllenged(); }));
    EXPECT_EQ(m_controller->getLeftChanllengeTimes(), zrntest::FriendCircle::kChallengesPerDay - 1);
    const std::vector<GameFrame> replies = m_server.framesOf(Friend::kChallenge);
    EXPECT_EQ(replies.size(), 1u);
}
} // namespace

namespace
{
// The circle alone on a clock the test moves: gifts once a day each way, challenges once per
// friend, the counters back on a new day.
TEST(FriendCircleClock, GiftsAndChallengesAreDailyAndANewDayResetsThem)
{
    uint32_t now = 86400 * 100 + 3600;
    zrntest::FriendCircle circle([&now] { return now; });
    const SamplePlayer a = SamplePlayer::first();
    const SamplePlayer b = SamplePlayer::second();
    circle.play(a, 0);
    circle.play(b, 0);
    std::vector<zrntest::FriendCircle::Push> pushes;
    uint32_t energy = 0;
    const auto sink = [&energy](uint32_t n) {
        energy += n;
        return std::vector<GameFrame>{};
    };
    const auto ask = [&](const SamplePlayer& who, const GameFrame& request) {
        return circle.answer(who.roleId, request, pushes, {}, sink);
    };
    ask(a, BodyWriter().u16(1).u32(b.roleId).frame(Friend::kAdd));
    ask(b, BodyWriter().u16(1).u32(a.roleId).frame(Friend::kAgree));
    ASSERT_TRUE(circle.areFriends(a.roleId, b.roleId));

    const auto give = [&](const SamplePlayer& from, const SamplePlayer& to) {
        return ask(from, BodyWriter().u16(1).u32(to.roleId).frame(Friend::kGive)).front().body[0];
    };
    const auto challenge = [&](const SamplePlayer& from, const SamplePlayer& to) {
        return ask(from, BodyWriter().u32(to.roleId).frame(Friend::kChallenge)).back().body[0];
    };
    EXPECT_EQ(give(a, b), 1);
    EXPECT_EQ(give(a, b), 3);
    std::vector<GameFrame> drawn = ask(b, GameFrame{Friend::kDrawAll, 0, {}});
    EXPECT_EQ(drawn.back().body, Friend::drawReply(0, zrntest::FriendCircle::kDrawsPerDay - 1, {a.roleId}).body);
    EXPECT_EQ(energy, zrntest::FriendCircle::kEnergyPerDraw);
    // Drawing returned the gift: b cannot give again today.
    EXPECT_EQ(give(b, a), 3);
    EXPECT_EQ(ask(b, GameFrame{Friend::kDrawAll, 0, {}}).back().body[0], 2);
    EXPECT_EQ(challenge(a, b), 0);
    EXPECT_EQ(challenge(a, b), 2);

    now += 86400;
    EXPECT_EQ(give(b, a), 1);
    EXPECT_EQ(challenge(a, b), 0);
    const std::vector<GameFrame> list = ask(a, BodyWriter().u8(1).frame(Friend::kFriendList));
    EXPECT_EQ(friendIds(list.back()), (std::vector<uint32_t>{b.roleId}));
    const zrntest::Bytes& body = list.back().body;
    ASSERT_GE(body.size(), 3u);
    // The counters after the list: all draws left, one challenge spent today.
    EXPECT_EQ(body[body.size() - 3], zrntest::FriendCircle::kDrawsPerDay);
    EXPECT_EQ(body[body.size() - 1], zrntest::FriendCircle::kChallengesPerDay - 1);
}
} // namespace
