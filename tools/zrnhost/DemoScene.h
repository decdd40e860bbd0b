#pragma once

#include "scene/Scene.h"

namespace engine {
class LayerColor;
class TextField;
} // namespace engine

// The scene the host runs while the game library has no entry: a gradient background, a
// title, a box moving back and forth by actions that jumps to where a finger taps, a text
// field taking typed text, and a one-second timer. The back key ends the run.
class DemoScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(DemoScene)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    int getTimerCalls() const { return m_timerCalls; }
    int getTurns() const { return m_turns; }

private:
    DemoScene() = default;
    engine::LayerColor* m_box = nullptr;
    engine::TextField* m_field = nullptr;
    int m_timerCalls = 0;
    int m_turns = 0;
};
