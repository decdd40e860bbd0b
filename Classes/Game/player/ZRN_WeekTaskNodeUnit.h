#pragma once

#include "player/ZRN_TaskNodeUnit.h"

// A row of the weekly task list, with the members and handlers of the daily row. Its one
// button claims a claimable task and goes to the function of one in progress.
//
// Layout "res/task_node_unit_01.ccbi".
class ZRN_WeekTaskNodeUnit : public ZRN_TaskNodeUnit
{
public:
    static constexpr const char* kLayout = "res/task_node_unit_01.ccbi";

    static ZRN_WeekTaskNodeUnit* create();
    static engine::Size getNodeSize();

protected:
    ZRN_WeekTaskNodeUnit();
    void onSkipClicked() override;
};
