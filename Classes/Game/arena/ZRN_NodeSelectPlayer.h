#pragma once

#include "arena/ZRN_NodeSelectControl.h"

// A finalist's toggle with the player's head.
class ZRN_NodeSelectPlayer : public ZRN_NodeSelectControl
{
public:
    static ZRN_NodeSelectPlayer* create();
    void setHeadID(bool isMale, int head, int title);
};
