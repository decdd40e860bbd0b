#include "BodyWriter.h"
#include "ChildProcess.h"
#include "GameFrame.h"

#include <httplib.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <regex>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A loopback connection to the game server that sends a frame and reads one back.
class GameConnection {
public:
    explicit GameConnection(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~GameConnection() { ::close(m_fd); }

    bool connected() const { return m_connected; }
    bool send(const zrntest::GameFrame& frame)
    {
        const zrntest::Bytes bytes = frame.encode();
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    bool receive(zrntest::GameFrame& frame, std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!m_reader.next(frame)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{m_fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return false;
            uint8_t buffer[512];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            m_reader.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
    zrntest::GameFrameReader m_reader;
};

} // namespace

TEST(ServicesProgram, StartsTheStandInsOnLoopbackWiredToEachOther)
{
    ChildProcess services;
    ASSERT_TRUE(services.start({ZRN_SERVICES_PROGRAM}, {}));
    ASSERT_TRUE(services.waitForOutput("zrnservices: ready", 30s)) << services.output();
    std::smatch game, account, update;
    const std::string out = services.output();
    ASSERT_TRUE(std::regex_search(out, game, std::regex("game server 127\\.0\\.0\\.1 (\\d+)"))) << out;
    ASSERT_TRUE(std::regex_search(out, account, std::regex("account service http://127\\.0\\.0\\.1:(\\d+)/"))) << out;
    ASSERT_TRUE(std::regex_search(out, update, std::regex("update service http://127\\.0\\.0\\.1:(\\d+)/"))) << out;

    // The server list names the stand-in game server as its zone; guests are issued.
    httplib::Client client("127.0.0.1", std::stoi(account[1]));
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const httplib::Result zones = client.Get("/server_list?srctype=1&version=1.0.0");
    ASSERT_TRUE(zones) << httplib::to_string(zones.error());
    EXPECT_EQ(zones->status, 200);
    EXPECT_NE(zones->body.find(",127.0.0.1," + std::string(game[1])), std::string::npos) << zones->body;
    const httplib::Result guest = client.Get("/guest?macaddr=0&devid=dev&version=1.0.0");
    ASSERT_TRUE(guest);
    EXPECT_NE(guest->body.find("\"result\":1"), std::string::npos) << guest->body;

    // The update service has nothing newer to offer.
    httplib::Client updates("127.0.0.1", std::stoi(update[1]));
    updates.set_connection_timeout(5);
    updates.set_read_timeout(5);
    const httplib::Result check =
        updates.Get("/update_info?package_id=1&project_id=1&cversion=1.0.0&rversion=0&notice_type=1&src_type=1");
    ASSERT_TRUE(check) << httplib::to_string(check.error());
    EXPECT_EQ(check->status, 200);
    EXPECT_TRUE(std::regex_search(check->body, std::regex("\"type\"\\s*:\\s*\"0\""))) << check->body;

    // The game server accepts the version check.
    GameConnection connection(std::stoi(game[1]));
    ASSERT_TRUE(connection.connected());
    ASSERT_TRUE(connection.send(zrntest::BodyWriter().str("1.0.0").frame(12301)));
    zrntest::GameFrame reply;
    ASSERT_TRUE(connection.receive(reply, 10s));
    EXPECT_EQ(reply.number, 12302);
    EXPECT_EQ(reply.body, zrntest::Bytes{1});

    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
    EXPECT_NE(services.output().find("zrnservices: stopped"), std::string::npos);
}

TEST(ServicesProgram, RefusesUnknownOptions)
{
    const ChildProcess::Result run = ChildProcess::run({ZRN_SERVICES_PROGRAM, "--port", "80"}, {}, 30s);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown option --port"), std::string::npos) << run.output;
}
