#pragma once

#include <string>

// Command line of the host program.
struct HostOptions {
    static constexpr int kHeadlessFrames = 120;
    // Smaller frames cannot show a window of the game at all.
    static constexpr int kMinFrameSide = 320;

    // 0: until the window closes or the game ends (kHeadlessFrames without a window).
    int frames = 0;
    float frameWidth = 640.f;
    float frameHeight = 1136.f;
    std::string resources = "Resources";
    // "" for the per-user data directory.
    std::string writable;
    bool headless = false;
    // The host's own demo scene, even when the game library has an entry.
    bool demo = false;
    // --battle: the seed of a generated battle to play on the battle scene; -1 for none.
    long battleSeed = -1;
    std::string screenshot;
    std::string script;
    // Base addresses of the account and update services, ending with '/'; "" for the game's own.
    std::string accountUrl;
    std::string updateUrl;
    bool help = false;

    // False (with a message in `error`) on an unknown option or a bad value.
    bool parse(int argc, char** argv, std::string& error);
    // The frames to run; 0 means no limit.
    int frameLimit() const { return frames > 0 ? frames : (headless ? kHeadlessFrames : 0); }
    // A frame wider than high cuts off the bottom of the portrait design.
    bool isLandscape() const { return frameWidth > frameHeight; }
    static const char* usage();
};
