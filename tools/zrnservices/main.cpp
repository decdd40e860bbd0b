// zrnservices: the stand-in services for the desktop client, on loopback. Prints where they
// listen and runs until it is interrupted (Ctrl-C) or terminated.

#include "StandInServices.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <pthread.h>
#include <string>

namespace {

// Turns the command line into a StandInOptions, builds one StandInServices from it and then sleeps
// until a stop signal comes. parseOptions fills the options with the help of parsePort and
// parseClock, and its result decides whether main goes on or exits. main blocks the stop signals
// before it builds the services, then moves the clock if asked, prints the addresses and a ready
// line, and waits. The services live inside main's try block, so leaving that block destroys them.
const char* kUsage =
    "usage: zrnservices [--only account|game|update]... [--game-port N] [--account-url URL]\n"
    "                   [--world-boss open|closed] [--world-boss-seconds N] [--clock HH:MM]\n"
    "  Starts the stand-in account and update services and the game server on 127.0.0.1\n"
    "  and prints their addresses; stops on Ctrl-C or SIGTERM. The game server serves\n"
    "  several clients at once, each as the account it signed in with.\n"
    "  --only S         run only the service S (repeat for more); the others run elsewhere:\n"
    "  --game-port N    the game server's port (by default one the system picks); the\n"
    "                   account service needs it when the game server does not run here\n"
    "  --account-url U  the account service (http://127.0.0.1:PORT/), which checks the\n"
    "                   game logins when it does not run here\n"
    "  --clock HH:MM    the game server's clock starts at that time of today (meal times,\n"
    "                   activities) and runs on from there\n"
    "  --world-boss S   the world boss's event: open from the start (the default), or\n"
    "                   closed, opening ten minutes after the start\n"
    "  --world-boss-seconds N  the event's length (default 1800); it closes after it\n"
    "  For example, each in its own terminal, so that the game server can be stopped alone:\n"
    "    zrnservices --only account --game-port 7001   (prints the account service's URL)\n"
    "    zrnservices --only update\n"
    "    zrnservices --only game --account-url http://127.0.0.1:PORT/ --game-port 7001\n";

// "HH:MM" as seconds after 0:00.
bool parseClock(const std::string& text, int& seconds)
{
    unsigned hours = 0;
    unsigned minutes = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "12:30" converts two fields and passes, "12:30x" converts
    // three and fails. "123:00" stops after one, since %2u takes "12" and then finds "3" instead
    // of the colon. Single digits pass, so "7:5" is 07:05.
    if (std::sscanf(text.c_str(), "%2u:%2u%c", &hours, &minutes, &rest) != 2 || hours > 23 || minutes > 59)
        return false;
    // 12:30 gives 12 * 3600 + 30 * 60 = 45000. The largest result is 86340, and none can be
    // mistaken for the -1 that means no --clock.
    seconds = static_cast<int>(hours * 3600 + minutes * 60);
    return true;
}

// Also reads the world boss's seconds, which have the same range. On failure the output keeps its
// old value.
bool parsePort(const char* text, uint16_t& port)
{
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    // Rejects empty text, trailing characters ("7001x") and 0, which in the options means a port
    // the system picks. A number too large for strtoul comes back as ULONG_MAX, so the upper bound
    // catches it too.
    if (!*text || *end || value == 0 || value > 65535)
        return false;
    port = static_cast<uint16_t>(value);
    return true;
}

// 0 to run; otherwise the exit status, the message already written.
int parseOptions(int argc, char** argv, StandInOptions& options)
{
    bool only = false;
    // Collects the --only choices apart from options, whose services all default to true. Starting
    // from all false lets repeated --only options add up.
    StandInOptions chosen;
    chosen.account = chosen.game = chosen.update = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(kUsage, stdout);
            // Negative so that main can tell help from an error: it stops the program too, but
            // with exit status 0.
            return -1;
        }
        // Every option that takes a value must be listed here, so the missing-value check below is
        // written once. The last else of the chain relies on this list: only --account-url can
        // reach it.
        const bool takesValue = std::strcmp(arg, "--only") == 0 || std::strcmp(arg, "--game-port") == 0 ||
                                std::strcmp(arg, "--account-url") == 0 || std::strcmp(arg, "--world-boss") == 0 ||
                                std::strcmp(arg, "--world-boss-seconds") == 0 || std::strcmp(arg, "--clock") == 0;
        if (!takesValue) {
            std::fputs(kUsage, stderr);
            std::fprintf(stderr, "zrnservices: unknown option %s\n", arg);
            return 2;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "zrnservices: %s needs a value\n", arg);
            return 2;
        }
        // Steps past the value, so the loop never reads it as an option.
        const std::string value = argv[++i];
        if (std::strcmp(arg, "--only") == 0) {
            only = true;
            if (value == "account")
                chosen.account = true;
            else if (value == "game")
                chosen.game = true;
            else if (value == "update")
                chosen.update = true;
            else {
                std::fprintf(stderr, "zrnservices: --only takes account, game or update, not %s\n", value.c_str());
                return 2;
            }
        } else if (std::strcmp(arg, "--game-port") == 0) {
            if (!parsePort(value.c_str(), options.gamePort)) {
                std::fprintf(stderr, "zrnservices: --game-port takes a port from 1 to 65535, not %s\n", value.c_str());
                return 2;
            }
        } else if (std::strcmp(arg, "--clock") == 0) {
            if (!parseClock(value, options.clockAt)) {
                std::fprintf(stderr, "zrnservices: --clock takes a time of day as HH:MM, not %s\n", value.c_str());
                return 2;
            }
        } else if (std::strcmp(arg, "--world-boss") == 0) {
            if (value != "open" && value != "closed") {
                std::fprintf(stderr, "zrnservices: --world-boss takes open or closed, not %s\n", value.c_str());
                return 2;
            }
            options.worldBossOpen = value == "open";
        } else if (std::strcmp(arg, "--world-boss-seconds") == 0) {
            uint16_t seconds = 0;
            if (!parsePort(value.c_str(), seconds)) {
                std::fprintf(stderr, "zrnservices: --world-boss-seconds takes 1 to 65535, not %s\n", value.c_str());
                return 2;
            }
            options.worldBossSeconds = seconds;
        } else {
            options.accountUrl = value;
        }
    }
    // Without --only the defaults stand and all three services run.
    if (only) {
        options.account = chosen.account;
        options.game = chosen.game;
        options.update = chosen.update;
    }
    // Checked after the loop, so the order of the options doesn't matter. The account service's
    // server list has to name a game port, and with no game server here there is none to ask for
    // it.
    if (options.account && !options.game && options.gamePort == 0) {
        std::fputs("zrnservices: the account service without the game server needs --game-port\n", stderr);
        return 2;
    }
    if (options.game && !options.account && options.accountUrl.empty()) {
        std::fputs("zrnservices: the game server without the account service needs --account-url\n", stderr);
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    StandInOptions options;
    if (const int status = parseOptions(argc, argv, options))
        return status < 0 ? 0 : status;
    // The servers' threads inherit this mask, so the signals reach the wait below only.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the services are built, as a thread gets its mask when it is created. A
    // signal that arrives during startup stays pending, and sigwait then returns at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        StandInServices services(options);
        // clock() is null without the game server, and --clock then has no effect.
        if (options.clockAt >= 0 && services.clock()) {
            zrntest::StandInClock& clock = *services.clock();
            // Counts from the start of the clock's own day: 12:30 moves it to that day's 0:00 plus
            // 45000 seconds.
            clock.moveTo(zrntest::StandInClock::startOfDay(clock.now()) + static_cast<uint32_t>(options.clockAt));
        }
        // Asks the services for the port, as options.gamePort may still be 0 when the system
        // picked one.
        if (options.game)
            std::printf("zrnservices: game server 127.0.0.1 %u\n", static_cast<unsigned>(services.gamePort()));
        if (options.account)
            std::printf("zrnservices: account service %s\n", services.accountBase().c_str());
        if (options.update)
            std::printf("zrnservices: update service %s\n", services.updateBase().c_str());
        std::printf("zrnservices: ready\n");
        // Piped output is usually fully buffered, so without the flush a script waiting for the
        // ready line would see nothing while sigwait blocks.
        std::fflush(stdout);
        int signal = 0;
        // Takes the blocked signal without a handler or the default kill, so control leaves the
        // block normally and the destructor of services runs.
        sigwait(&stopSignals, &signal);
        std::printf("zrnservices: stopped\n");
    } catch (const std::exception& e) {
        // Reached when starting the services throws; whatever was built has been unwound by then.
        std::fprintf(stderr, "zrnservices: %s\n", e.what());
        return 1;
    }
    return 0;
}
