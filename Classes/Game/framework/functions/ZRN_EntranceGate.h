#pragma once

#include "base/RefPtr.h"
#include "base/Types.h"

namespace engine
{
class Ref;
}
class ZRN_Function;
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
    // checkOrExplain(), then enters the row's function from `sender`, replacing the function
    // window; a refused entry is shown by the manager, once.
    static void enterThroughGate(const ZRN_FunctionItem* item, engine::Ref* sender, bool fullWidth);
    // The controller's row of the function table, with the table's pictures in the frame
    // cache; null without a controller or row.
    static ZRN_FunctionItem* functionItemOf(const ZRN_Function* function);

    // The size of the size node of a banner made once for the purpose (Banner::create(null),
    // Banner::getSizeNode()); (-1, -1) when it cannot be made.
    template <class Banner>
    static engine::Size measuredBannerSize()
    {
        static engine::Size size(-1, -1);
        static bool measured = false;
        if (!measured)
        {
            measured = true;
            engine::RefPtr<Banner> banner = Banner::create(nullptr);
            if (banner && banner->getSizeNode())
                size = banner->getSizeNode()->getContentSize();
        }
        return size;
    }
};
