#pragma once

class ZRN_MsgBuffer;

// The guide's demonstration fight: plays the battle record of its reply as a battle of type 7
// without skip and without result window (it leaves by itself when it ends).
class ZRN_BattleDemoFight
{
public:
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kStartDelay = 0.8f;

    // Reads the record at the body's position and pushes its battle with a fade; false when
    // no battle could be made.
    static bool play(ZRN_MsgBuffer* record);
};
