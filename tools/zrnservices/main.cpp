// zrnservices: the stand-in services for the desktop client, on loopback. Prints where they
// listen and runs until it is interrupted (Ctrl-C) or terminated.

#include "StandInServices.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <pthread.h>

namespace {

const char* kUsage = "usage: zrnservices\n"
                     "  Starts the stand-in account and update services and the game server on 127.0.0.1\n"
                     "  and prints their addresses; stops on Ctrl-C or SIGTERM.\n";

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const bool help = std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0;
        std::fputs(kUsage, help ? stdout : stderr);
        if (!help)
            std::fprintf(stderr, "zrnservices: unknown option %s\n", argv[i]);
        return help ? 0 : 2;
    }
    // The servers' threads inherit this mask, so the signals reach the wait below only.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        StandInServices services;
        std::printf("zrnservices: game server 127.0.0.1 %u\n", static_cast<unsigned>(services.gamePort()));
        std::printf("zrnservices: account service %s\n", services.accountBase().c_str());
        std::printf("zrnservices: update service %s\n", services.updateBase().c_str());
        std::printf("zrnservices: ready\n");
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
        std::printf("zrnservices: stopped\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zrnservices: %s\n", e.what());
        return 1;
    }
    return 0;
}
