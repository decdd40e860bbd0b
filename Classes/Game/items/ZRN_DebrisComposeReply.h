#pragma once

#include <cstdint>

class ZRN_MsgBuffer;
class ZRN_Window;

// The debris compose reply (10632: u8 result; for 1, u16 debris template id) as a window
// shows it: a refusal floats "材料不足"; a success pushes the product of the debris onto the
// window in the reward pop-up, as a reward of the given kind. The inventory and the stores
// have applied the compose before a window reads the reply.
class ZRN_DebrisComposeReply
{
public:
    // True when the compose succeeded.
    static bool show(ZRN_MsgBuffer& body, ZRN_Window* window, uint8_t rewardKind);
};
