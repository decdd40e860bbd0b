#ifndef ZRN_TESTS_GAME_SERVER_GAINSINKS_H
#define ZRN_TESTS_GAME_SERVER_GAINSINKS_H

#include "GameFrame.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zrntest
{
// Where a feature's gains go besides its own state: the coins to the player's purse, the
// experience to the player's level, the items to the inventory. Each gives the pushes that
// tell the client; a sink left empty keeps nothing and pushes nothing.
struct GainSinks
{
    std::function<std::vector<GameFrame>(uint32_t coins)> coin;
    std::function<std::vector<GameFrame>(uint32_t exp)> exp;
    std::function<std::vector<GameFrame>(uint16_t templateId, uint32_t amount)> item;

    // Runs the sink when set and appends its pushes.
    template <class Sink, class... Args> static void into(std::vector<GameFrame>& out, const Sink& sink, Args... args)
    {
        if (!sink)
            return;
        std::vector<GameFrame> frames = sink(args...);
        out.insert(out.end(), frames.begin(), frames.end());
    }
};
}

#endif
