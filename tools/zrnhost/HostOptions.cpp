#include "HostOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool parsePositiveInt(const char* text, int& out)
{
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value <= 0 || value > 100000000)
        return false;
    out = static_cast<int>(value);
    return true;
}

bool parseSize(const char* text, float& width, float& height)
{
    int w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return false;
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    return true;
}

} // namespace

const char* HostOptions::usage()
{
    return "usage: zrnhost [--frames N] [--frame-size WxH] [--resources DIR] [--writable DIR]\n"
           "  --frames N        frames to run at the animation interval (default 120)\n"
           "  --frame-size WxH  frame size in pixels (default 640x1136)\n"
           "  --resources DIR   the package assets (default Resources)\n"
           "  --writable DIR    the writable path, created when missing (default writable)\n";
}

bool HostOptions::parse(int argc, char** argv, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            help = true;
            continue;
        }
        if (i + 1 >= argc) {
            error = std::string("missing value for ") + arg;
            return false;
        }
        const char* value = argv[++i];
        bool ok = true;
        if (std::strcmp(arg, "--frames") == 0)
            ok = parsePositiveInt(value, frames);
        else if (std::strcmp(arg, "--frame-size") == 0)
            ok = parseSize(value, frameWidth, frameHeight);
        else if (std::strcmp(arg, "--resources") == 0)
            resources = value;
        else if (std::strcmp(arg, "--writable") == 0)
            writable = value;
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
