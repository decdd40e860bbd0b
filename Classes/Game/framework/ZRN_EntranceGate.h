#pragma once

class ZRN_FunctionItem;

// The level gate every entrance applies before it enters its function.
class ZRN_EntranceGate
{
public:
    // Whether the player's level reaches the row's need level; false without a row.
    static bool isOpen(const ZRN_FunctionItem* item);
    // True when the function may be entered; otherwise shows why not: "没有开通的功能" without a
    // row, or the need level and name, with ASCII or full-width punctuation.
    static bool checkOrExplain(const ZRN_FunctionItem* item, bool fullWidth);
};
