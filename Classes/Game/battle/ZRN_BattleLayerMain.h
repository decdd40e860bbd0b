#pragma once

#include <cstdint>

// The battle stage. What exists of it so far is the class-wide speed level, which the server
// gates raise when a faster speed opens and which a battle maps to its time scale.
class ZRN_BattleLayerMain
{
public:
    // 1, 2 or 3; 1 at program start. The game controller's ZRN_GameController::s_nBattleSpeedLevel,
    // which its gates raise.
    static uint8_t& m_nSpeedLevel;
};
