// The shipped walks replay the same on a quiet and on a busy machine: every press lands on a
// screen the walk has waited for, so no press depends on how long a reply or a load takes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Line {
    int number = 0;
    std::string command; // tap, tapnode, down, wait, type, ...
    std::string rest;    // what follows the command
};

std::vector<Line> commands(std::istream& in)
{
    std::vector<Line> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream words(text);
        std::string frame, command;
        if (!(words >> frame) || frame[0] == '#' || !(words >> command))
            continue;
        std::string rest;
        std::getline(words, rest);
        lines.push_back({number, command, rest});
    }
    return lines;
}

bool presses(const std::string& command) { return command == "tap" || command == "tapnode" || command == "down"; }

// "<line>: ..." for each press the walk makes without waiting for its screen first: a press is
// fine right after a wait (or a gone) or after text typed into the box it waited for. A press after a press
// guesses how long the first one's answer takes (a run of the same press "until it has come").
std::vector<std::string> unwaitedPresses(std::istream& in)
{
    std::vector<std::string> faults;
    const std::vector<Line> lines = commands(in);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!presses(lines[i].command))
            continue;
        const std::string before = i == 0 ? "" : lines[i - 1].command;
        if (before != "wait" && before != "gone" && before != "type")
            faults.push_back(std::to_string(lines[i].number) + ": " + lines[i].command + lines[i].rest +
                             " follows no wait");
    }
    return faults;
}

std::vector<std::string> unwaitedPresses(const std::string& text)
{
    std::istringstream in(text);
    return unwaitedPresses(in);
}

} // namespace

TEST(WalkScripts, PressesFollowTheirWaits)
{
    struct Case {
        const char* script;
        std::size_t faults;
    };
    const Case cases[] = {
        {"10 wait ok\n11 tapnode ok\n", 0},
        {"# a comment\n\n10 wait box\n11 tap 10 10\n12 type name\n13 tap 10 40\n", 0},
        {"10 wait list\n11 down 5 5\n12 move 5 50\n13 up 5 50\n", 0},
        {"10 tap 5 5\n", 1},
        {"10 wait ok\n11 tapnode ok\n20 tapnode next\n", 1},
        {"10 wait a\n11 tap 5 5\n20 tap 5 5\n30 tap 5 5\n", 2},
        {"10 wait a\n11 tap 5 5\n20 wait b\n21 tap 5 5\n", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unwaitedPresses(c.script).size(), c.faults) << c.script;
}

TEST(WalkScripts, ShippedWalksWaitBeforeEachPress)
{
    std::size_t walks = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZRN_WALKS_DIR)) {
        if (entry.path().extension() != ".txt")
            continue;
        ++walks;
        std::ifstream in(entry.path());
        for (const std::string& fault : unwaitedPresses(in))
            ADD_FAILURE() << entry.path().filename().string() << ":" << fault;
    }
    EXPECT_GT(walks, 50u);
}
