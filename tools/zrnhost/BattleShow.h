#pragma once

#include <cstdint>

// A battle generated from a seed by the stand-in game server's generator, played on the game's
// battle scene over the start scene: the sample player against the second sample player in
// one to three waves (1 + seed mod 3). For looking at the battle stage in the desktop window.
class BattleShow {
public:
    // Whether this build has the generator (it comes with the tests).
    static bool available();
    // Loads the configuration tables and pushes the battle; false (with a message) when the
    // build has no generator or the battle could not be made.
    static bool start(uint32_t seed);
};
