#pragma once

#include <functional>

class ZRN_TrainerRoadDungeon;
class ZRN_TrainerRoadRewardBox;

// How the road map's nodes hand their clicks back to the road's main window, which owns the
// record and shares it by pointer with the map and every node. A node calls a callback only
// when it is set.
struct ZRN_TrainerRoadProcess
{
    std::function<void(ZRN_TrainerRoadRewardBox*)> m_boxCallback;
    std::function<void(ZRN_TrainerRoadDungeon*)> m_dungeonCallback;
};
