#pragma once

#include <functional>

#include "base/Ref.h"

class ZRN_AcitivityData;
class ZRN_ActivityDraw;

// What the welfare window hands to its panes and rows: the claim of a row and the rebuild of
// the tabs. Reference-counted so a pane or row never calls through a freed one.
class ZRN_ActivityCallBackProcess : public engine::Ref
{
public:
    using DrawClicked = std::function<void(ZRN_ActivityDraw*)>;
    using RemoveProc = std::function<void(ZRN_AcitivityData*)>;

    static ZRN_ActivityCallBackProcess* create(const DrawClicked& drawClicked, const RemoveProc& remove);

    void ActivityDrawClicked(ZRN_ActivityDraw* draw) const;
    void RemoveActivity(ZRN_AcitivityData* activity) const;
    // The window is gone: later calls do nothing.
    void clear();

private:
    ZRN_ActivityCallBackProcess() = default;

    DrawClicked m_drawClicked;
    RemoveProc m_removeActivity;
};
