#pragma once

#include <string>

#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class MenuItemImage;
class Ref;
} // namespace engine
class ZRN_FunctionItem;
class ZRN_ResultDetail;

// What the function entrances share: the bound controller's row of the function table, the
// open or closed look by the level gate, and entering the function through the manager. Each
// entrance keeps its own layout, looks and click.
class ZRN_FunctionEntranceBase : public ZRN_FunctionWindow
{
public:
    ~ZRN_FunctionEntranceBase() override;

    // Stores the controller; true when it is not null.
    bool setFunctionInterface(ZRN_Function* function) override;
    // The open look when the player's level reaches the row's need level, else the closed
    // look; nothing without a row.
    void onResetWnd() override;
    virtual void enable() = 0;
    virtual void disable() = 0;

    ZRN_FunctionItem* getFunctionItem() const { return m_pFunctionItem; }

protected:
    ZRN_FunctionEntranceBase();

    // Takes the bound controller's row, with the table's pictures in the frame cache.
    void bindFunctionItem();
    // The level gate (explained with ASCII or full-width punctuation when shut), then the entry,
    // replacing the function window. A refused entry is shown by the manager, once.
    void enterThroughGate(bool fullWidth);
    // Enters the row's function with this entrance as the sender; nothing without a row.
    void enterFunction(ZRN_ResultDetail* detail, bool replace);
    // All three pictures of the item from one cached frame; nothing for a missing frame or item.
    static void showFrameOn(engine::MenuItemImage* item, const std::string& frameName);

    ZRN_FunctionItem* m_pFunctionItem;
};
