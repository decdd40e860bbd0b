/*
 * Turns the command line into option fields through strict text checks. parse() goes through the
 * arguments once, setting flags directly and passing values to small parsers that write their
 * result only on success. A bad argument stops the scan with a message while the options before it
 * stay stored, so the caller has to go by the return value.
 */
#include "HostOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool parsePositiveInt(const char* text, int& out)
{
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // An empty text converts to 0 and fails the value test, so it needs no check of its own; "12x"
    // fails because the conversion stops at the x.
    if (!end || *end != '\0' || value <= 0 || value > 100000000)
        return false;
    out = static_cast<int>(value);
    return true;
}

bool parseSeed(const char* text, long& out)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Zero is a valid seed, so the end == text test is what refuses an empty or non-numeric text,
    // which strtol also turns into 0. The upper bound keeps the seed within 32 bits for the cast
    // in HostProgram::startScene().
    if (!end || end == text || *end != '\0' || value < 0 || value > 0xffffffffL)
        return false;
    out = value;
    return true;
}

bool parseSize(const char* text, float& width, float& height)
{
    int w = 0, h = 0;
    char tail = 0;
    // The extra %c catches anything after the height: "640x1136" converts two items and passes,
    // "640x1136p" converts three and is refused. Each side must lie between 320 and 16384.
    if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w < HostOptions::kMinFrameSide || h < HostOptions::kMinFrameSide || w > 16384 || h > 16384)
        return false;
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    return true;
}

bool endsWith(const std::string& text, const char* suffix)
{
    const std::size_t n = std::strlen(suffix);
    // The strict > asks for at least one character before the suffix: ".png" alone is refused,
    // while "a.png" is compared from position 1. Case counts, so ".PNG" does not match.
    return text.size() > n && text.compare(text.size() - n, n, suffix) == 0;
}

// An http(s) address, given a trailing '/' when it has none.
bool parseBaseUrl(const char* text, std::string& out)
{
    const std::string url = text;
    const std::size_t scheme = url.find("://");
    // The part before the separator must be exactly http or https in lower case. For http, scheme
    // is 4, so a text of 7 characters has nothing after the separator and is refused, as is one
    // with a space, tab or line break in it.
    if (scheme == std::string::npos || (url.compare(0, scheme, "http") != 0 && url.compare(0, scheme, "https") != 0)
        || url.size() == scheme + 3 || url.find_first_of(" \t\r\n") != std::string::npos)
        return false;
    // url holds at least the separator here, so back() is valid.
    out = url.back() == '/' ? url : url + "/";
    return true;
}

} // namespace

const char* HostOptions::usage()
{
    return "usage: zrnhost [options]\n"
           "  --headless          no window; without --frames runs 120 frames\n"
           "  --demo              the host's demo scene instead of the game\n"
           "  --battle SEED       play one battle generated from the seed (0 to 4294967295) on the\n"
           "                      battle scene, after the start scene\n"
           "  --frames N          frames to run at the animation interval, besides those a script's\n"
           "                      waits hold (default: until the window closes or the game ends)\n"
           "  --screenshot F.png  after the last frame, save what the screen shows (offscreen\n"
           "                      when headless)\n"
           "  --script FILE       replay input, a command a line: \"<frame> tap <x> <y>\",\n"
           "                      \"<frame> down <x> <y>\", \"<frame> move <x> <y>\" and \"<frame> up <x> <y>\"\n"
           "                      (a drag), \"<frame> type <text>\", \"<frame> back\"; x, y in frame\n"
           "                      pixels from the top-left corner; \"<frame> wait <node> [n]\" holds\n"
           "                      the script until a node of that name (\"a/b\": b under a) shows\n"
           "                      (at most n frames, default 3600), \"<frame> gone <node> [n]\" until\n"
           "                      none shows, and\n"
           "                      \"<frame> tapnode <node>\" taps its centre; a word starting with #\n"
           "                      begins a comment\n"
           "  --frame-size WxH    the phone's frame in pixels, each side at least 320 (default\n"
           "                      640x1136); the game is laid out for a portrait frame\n"
           "  --resources DIR     the package assets (default Resources)\n"
           "  --writable DIR      the writable path, created when missing (default: the per-user\n"
           "                      data directory)\n"
           "  --account-url URL   base address of the account service (default: the game's own)\n"
           "  --update-url URL    base address of the update service (default: the game's own)\n";
}

bool HostOptions::parse(int argc, char** argv, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            help = true;
            continue;
        }
        if (std::strcmp(arg, "--headless") == 0) {
            headless = true;
            continue;
        }
        if (std::strcmp(arg, "--demo") == 0) {
            demo = true;
            continue;
        }
        if (i + 1 >= argc) {
            error = std::string("missing value for ") + arg;
            return false;
        }
        // The options below take a value, so the next argument is consumed even when it starts
        // with dashes. Repeating an option replaces its earlier value.
        const char* value = argv[++i];
        bool ok = true;
        if (std::strcmp(arg, "--frames") == 0)
            ok = parsePositiveInt(value, frames);
        else if (std::strcmp(arg, "--battle") == 0)
            ok = parseSeed(value, battleSeed);
        else if (std::strcmp(arg, "--frame-size") == 0)
            ok = parseSize(value, frameWidth, frameHeight);
        else if (std::strcmp(arg, "--resources") == 0)
            resources = value;
        else if (std::strcmp(arg, "--writable") == 0) {
            writable = value;
            ok = !writable.empty();
        } else if (std::strcmp(arg, "--screenshot") == 0) {
            screenshot = value;
            ok = endsWith(screenshot, ".png");
        } else if (std::strcmp(arg, "--script") == 0) {
            script = value;
            ok = !script.empty();
        } else if (std::strcmp(arg, "--account-url") == 0)
            ok = parseBaseUrl(value, accountUrl);
        else if (std::strcmp(arg, "--update-url") == 0)
            ok = parseBaseUrl(value, updateUrl);
        else {
            error = std::string("unknown option ") + arg;
            return false;
        }
        if (!ok) {
            error = std::string("bad value for ") + arg + ": " + value;
            return false;
        }
    }
    return true;
}
