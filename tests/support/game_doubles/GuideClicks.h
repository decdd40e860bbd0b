#pragma once

#include "framework/windows/ZRN_TutorialClickSink.h"

#include <vector>

// Stands in for the guide: records the clicks reported to it and honours its pause.
class GuideClicks : public ZRN_TutorialClickSink
{
public:
    void onClickEvent(int tag) override { clicks.push_back(tag); }
    bool isClickPause() const override { return paused; }
    void click_Pause() override { paused = true; }
    void click_Resume() override { paused = false; }

    std::vector<int> clicks;
    bool paused = false;
};
