#pragma once

#include <string>

// Command line of the host program.
struct HostOptions {
    int frames = 120;
    float frameWidth = 640.f;
    float frameHeight = 1136.f;
    std::string resources = "Resources";
    std::string writable = "writable";
    bool help = false;

    // False (with a message in `error`) on an unknown option or a bad value.
    bool parse(int argc, char** argv, std::string& error);
    static const char* usage();
};
