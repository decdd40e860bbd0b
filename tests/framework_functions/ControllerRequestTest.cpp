/*
 * Sends the arena list request through the client socket to a game server held by the fixture and
 * checks the frame that arrives. SetUp points the socket at that server's port, and the teardown
 * hook waits for the connections to end before it resets the address.
 */
#include "FunctionsFixture.h"

#include <chrono>
#include <thread>

#include "GameServer.h"
#include "arena/ZRN_FunctionPvp.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_SocketConnection.h"
#include "scene/Director.h"

namespace
{
using namespace std::chrono_literals;

// Controllers' requests against the stand-in game server on loopback.
class ControllerRequestTest : public FunctionsFixture
{
protected:
    void SetUp() override
    {
        FunctionsFixture::SetUp();
        ZRN_ClientSocket::setServerIP("127.0.0.1");
        ZRN_ClientSocket::setServerPort(m_server.port());
    }

    void destroyExtraSingletons() override
    {
        FunctionsFixture::destroyExtraSingletons();
        // Both threads of the attempt end by themselves once the client is gone.
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        // Polls about once a millisecond for at most 3 seconds, so a connection that stays alive
        // fails the check below instead of hanging the run.
        while (ZRN_SocketConnection::liveCount() != 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        EXPECT_EQ(ZRN_SocketConnection::liveCount(), 0);
        ZRN_ClientSocket::setServerIP("");
        ZRN_ClientSocket::setServerPort(0);
    }

    zrntest::GameServer m_server;
};

TEST_F(ControllerRequestTest, ArenaListRequestIsAnEmptyBody)
{
    ZRN_FunctionPvp::SendPvpList();
    std::optional<zrntest::GameFrame> frame = m_server.waitForFrame(ZRN_FunctionPvp::kPvpListRequest, 3000ms);
    // An empty optional has to stop the test here, because the next lines dereference it.
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->flag, 0);
    EXPECT_TRUE(frame->body.empty());
}
} // namespace
