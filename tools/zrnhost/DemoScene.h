#pragma once

#include "scene/Scene.h"

// The scene the host runs until the game library provides its own: a background, a box
// moving back and forth by actions, and a one-second timer.
class DemoScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(DemoScene)
    bool init() override;

    int getTimerCalls() const { return m_timerCalls; }
    int getTurns() const { return m_turns; }

private:
    DemoScene() = default;
    int m_timerCalls = 0;
    int m_turns = 0;
};
