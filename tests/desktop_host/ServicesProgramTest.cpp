/*
 * Runs the program named by ZRN_SERVICES_PROGRAM as a child process and checks it from outside,
 * over HTTP and over the framed game connection. A test that needs running services waits for the
 * ready line, reads ports out of the printed output, connects to them and at the end sends SIGTERM
 * and expects exit code 0. Other cases cover refused command lines, two clients at once, and the
 * account and game services in processes of their own. Tests share no process: each starts its own
 * children.
 */
#include "BodyWriter.h"
#include "ChildProcess.h"
#include "GameConnection.h"
#include "GameFrame.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <fstream>
#include <random>
#include <netinet/in.h>
#include <regex>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

TEST(ServicesProgram, StartsTheStandInsOnLoopbackWiredToEachOther)
{
    ChildProcess services;
    ASSERT_TRUE(services.start({ZRN_SERVICES_PROGRAM}, {}));
    ASSERT_TRUE(services.waitForOutput("zrnservices: ready", 30s)) << services.output();
    std::smatch game, account, update;
    // A named copy is needed because the smatch objects hold iterators into the searched string;
    // matching against a temporary would leave them dangling. It is taken after the ready line,
    // when the addresses have to be in the output.
    const std::string out = services.output();
    ASSERT_TRUE(std::regex_search(out, game, std::regex("game server 127\\.0\\.0\\.1 (\\d+)"))) << out;
    ASSERT_TRUE(std::regex_search(out, account, std::regex("account service http://127\\.0\\.0\\.1:(\\d+)/"))) << out;
    ASSERT_TRUE(std::regex_search(out, update, std::regex("update service http://127\\.0\\.0\\.1:(\\d+)/"))) << out;

    // The server list names the stand-in game server as its zone; guests are issued.
    httplib::Client client("127.0.0.1", std::stoi(account[1]));
    // The short timeouts turn a service that accepts but never answers into a failed assertion
    // instead of a long wait.
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const httplib::Result zones = client.Get("/server_list?srctype=1&version=1.0.0");
    // A Result without a response converts to false, so this has to come before zones-> is used.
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
    // Spaces around the colon are allowed, but the value has to be the quoted string "0", not a
    // bare number.
    EXPECT_TRUE(std::regex_search(check->body, std::regex("\"type\"\\s*:\\s*\"0\""))) << check->body;

    // The game server accepts the version check.
    GameConnection connection(std::stoi(game[1]));
    ASSERT_TRUE(connection.connected());
    // The request is frame 12301 with the version string as its body; acceptance is frame 12302
    // whose whole body is the single byte 1.
    ASSERT_TRUE(connection.send(zrntest::BodyWriter().str("1.0.0").frame(12301)));
    zrntest::GameFrame reply;
    ASSERT_TRUE(connection.receive(reply, 10s));
    EXPECT_EQ(reply.number, 12302);
    EXPECT_EQ(reply.body, zrntest::Bytes{1});

    // SIGTERM's default action would kill the process without a word, so exit code 0 together with
    // the stopped line shows that the program caught the signal and wound down by itself.
    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
    EXPECT_NE(services.output().find("zrnservices: stopped"), std::string::npos);
}

TEST(ServicesProgram, RefusesUnknownOptionsAndServicesMissingTheirPeers)
{
    // Each row pairs the arguments after the program's path with a fragment its output must
    // contain. The last row ends right after --only, so the option has no value to take.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--port", "80"}, "unknown option --port"},
        {{"--only", "chat"}, "--only takes account, game or update, not chat"},
        {{"--only", "game"}, "the game server without the account service needs --account-url"},
        {{"--only", "account"}, "the account service without the game server needs --game-port"},
        {{"--game-port", "70000"}, "--game-port takes a port from 1 to 65535, not 70000"},
        {{"--only"}, "--only needs a value"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {ZRN_SERVICES_PROGRAM};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Runs the program to its end, within 30 seconds, because a refused command line has to
        // make it exit by itself; the exit code for these refusals is 2.
        const ChildProcess::Result run = ChildProcess::run(args, {}, 30s);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

namespace {

// Returns a word for the step that failed rather than a bool, so that a failing EXPECT_EQ prints
// whether sending, receiving or the reply's content was at fault. It leaves the connection open,
// so a caller can check the same one again.
std::string versionCheck(GameConnection& connection)
{
    if (!connection.send(zrntest::BodyWriter().str("1.0.0").frame(12301)))
        return "not sent";
    zrntest::GameFrame reply;
    if (!connection.receive(reply, 10s))
        return "no reply";
    return reply.number == 12302 && reply.body == zrntest::Bytes{1} ? "accepted" : "wrong reply";
}

// A port nothing listens on now.
// A port free now and below the system's ephemeral range, so that no other process's socket on
// port 0 takes it before the service binds it.
int freePort()
{
    // Used when the range file can't be opened, since the extraction then leaves the variable
    // untouched. Otherwise the first number in the file, the lowest ephemeral port, replaces it.
    int low = 32768;
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    range >> low;
    const int first = 10000;
    // With low at 32768 the span is 22768, giving candidates 10000 to 32767. The lower bound of 1
    // keeps the modulo below from dividing by zero when low is 10000 or less.
    const int span = std::max(1, low - first);
    // The process id goes into the seed so that test processes started within the same second try
    // different ports.
    std::mt19937 random(static_cast<unsigned>(::getpid()) * 2654435761u ^ static_cast<unsigned>(std::time(nullptr)));
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int port = first + static_cast<int>(random() % static_cast<unsigned>(span));
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        // Binding without listening is enough to learn whether the port is taken. The socket is
        // closed on either outcome, before the port is returned, so that the service can bind it.
        const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        if (free)
            return port;
    }
    // Reached when 200 tries found no free port; a port that was found is at least 10000, so 0
    // can't be mistaken for one.
    return 0;
}

} // namespace

TEST(ServicesProgram, TheGameServerAnswersSeveralClientsAtOnce)
{
    ChildProcess services;
    ASSERT_TRUE(services.start({ZRN_SERVICES_PROGRAM}, {}));
    ASSERT_TRUE(services.waitForOutput("zrnservices: ready", 30s)) << services.output();
    std::smatch game;
    const std::string out = services.output();
    ASSERT_TRUE(std::regex_search(out, game, std::regex("game server 127\\.0\\.0\\.1 (\\d+)"))) << out;

    // Both connections are open before the first request, and the requests then alternate, so a
    // server that dropped or blocked one client for the other would fail a check.
    GameConnection first(std::stoi(game[1])), second(std::stoi(game[1]));
    ASSERT_TRUE(first.connected() && second.connected());
    EXPECT_EQ(versionCheck(second), "accepted");
    EXPECT_EQ(versionCheck(first), "accepted") << "the second client did not replace the first";
    EXPECT_EQ(versionCheck(second), "accepted");

    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// The account service alone, told the game server's port; the game server alone, told the
// account service's address, which checks its logins; the game server stopped and started
// again while the account service runs on.
TEST(ServicesProgram, EachServiceRunsAloneToldWhereTheOthersAre)
{
    // Chosen up front because the account service takes the game server's port as an argument
    // while no game server is running yet.
    const std::string port = std::to_string(freePort());
    ChildProcess accounts;
    ASSERT_TRUE(accounts.start({ZRN_SERVICES_PROGRAM, "--only", "account", "--game-port", port}, {}));
    ASSERT_TRUE(accounts.waitForOutput("zrnservices: ready", 30s)) << accounts.output();
    std::smatch account;
    const std::string out = accounts.output();
    // Group 1 is the whole URL, handed to the game server later as --account-url; group 2 is the
    // port inside it, for the HTTP client here.
    ASSERT_TRUE(std::regex_search(out, account, std::regex("account service (http://127\\.0\\.0\\.1:(\\d+)/)"))) << out;
    EXPECT_EQ(out.find("game server"), std::string::npos) << out;
    EXPECT_EQ(out.find("update service"), std::string::npos) << out;
    httplib::Client client("127.0.0.1", std::stoi(account[2]));
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    // No game server has been started at this point, so the list must be built from the
    // --game-port argument.
    const httplib::Result zones = client.Get("/server_list?srctype=1&version=1.0.0");
    ASSERT_TRUE(zones) << httplib::to_string(zones.error());
    EXPECT_NE(zones->body.find(",127.0.0.1," + port), std::string::npos) << zones->body;

    // Both rounds use the same port and account URL. The child is declared inside the loop, so the
    // second round has a new process, and the account service must serve it without being
    // restarted itself.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first start" : "started again");
        ChildProcess game;
        ASSERT_TRUE(game.start({ZRN_SERVICES_PROGRAM, "--only", "game", "--game-port", port, "--account-url",
                                account[1].str()},
                               {}));
        ASSERT_TRUE(game.waitForOutput("zrnservices: ready", 30s)) << game.output();
        EXPECT_NE(game.output().find("game server 127.0.0.1 " + port), std::string::npos) << game.output();
        GameConnection connection(std::stoi(port));
        ASSERT_TRUE(connection.connected());
        EXPECT_EQ(versionCheck(connection), "accepted");
        // A login with a ticket the account service never issued: it says so through the game server.
        ASSERT_TRUE(connection.send(zrntest::BodyWriter()
                                        .u32(4242)
                                        .u32(1)
                                        .str("nobody")
                                        .str("forged")
                                        .str("")
                                        .u16(1)
                                        .str("dev")
                                        .u16(0)
                                        .frame(10001)));
        zrntest::GameFrame reply;
        ASSERT_TRUE(connection.receive(reply, 10s));
        EXPECT_EQ(reply.number, 10002);
        EXPECT_EQ(reply.body, (zrntest::Bytes{0, 2})) << "the key error, as the account service judged it";
        // The client connection is still open here, so the next round also shows that the port can
        // be bound again soon after it served a client.
        EXPECT_EQ(game.stop(SIGTERM, 30s), 0) << game.output();
    }
    // The account service outlived the game server.
    EXPECT_TRUE(client.Get("/server_list?srctype=1&version=1.0.0"));
    EXPECT_EQ(accounts.stop(SIGTERM, 30s), 0) << accounts.output();
}
