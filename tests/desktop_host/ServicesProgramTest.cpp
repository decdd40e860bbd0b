#include "ChildProcess.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <regex>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

bool connects(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

} // namespace

TEST(ServicesProgram, StartsTheStandInsOnLoopbackAndStopsOnSignal)
{
    ChildProcess services;
    ASSERT_TRUE(services.start({ZRN_SERVICES_PROGRAM}, {}));
    ASSERT_TRUE(services.waitForOutput("zrnservices: ready", 30s)) << services.output();
    std::smatch game, http;
    const std::string out = services.output();
    ASSERT_TRUE(std::regex_search(out, game, std::regex("game server 127\\.0\\.0\\.1 (\\d+)"))) << out;
    ASSERT_TRUE(std::regex_search(out, http, std::regex("http services http://127\\.0\\.0\\.1:(\\d+)/"))) << out;

    EXPECT_TRUE(connects(std::stoi(game[1])));
    httplib::Client client("127.0.0.1", std::stoi(http[1]));
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const httplib::Result answer = client.Get("/guest/");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 404); // no service answers yet

    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
    EXPECT_NE(services.output().find("zrnservices: stopped"), std::string::npos);
}

TEST(ServicesProgram, RefusesUnknownOptions)
{
    const ChildProcess::Result run = ChildProcess::run({ZRN_SERVICES_PROGRAM, "--port", "80"}, {}, 30s);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown option --port"), std::string::npos) << run.output;
}
