#pragma once

#include "base/Types.h"
#include "events/EventKeyboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Director;
class Scene;
class TouchInput;
} // namespace engine

// Base of engine tests: every test starts with a fresh director of frameSize(), a fresh
// FileUtils whose writable path is a new temporary directory, and the shared random
// generator seeded with 1. TearDown destroys every engine singleton (director, file
// utilities, settings), drains the autorelease pool, removes the temporary directory, and
// fails the test when Refs created during it are still alive.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    EngineFixture();
    ~EngineFixture() override;

    void SetUp() override;
    void TearDown() override;

    // The frame size the director starts with (design resolution = frame size).
    virtual engine::Size frameSize() const { return engine::Size(640.f, 1136.f); }
    // Called in TearDown before the singletons are destroyed (destroy game singletons here).
    virtual void destroyExtraSingletons() {}

    engine::Director* director() const;
    // Runs a scene and steps one frame so that it is the running scene.
    engine::Scene* runScene(engine::Scene* scene = nullptr);

    void runFrames(int frames, float dt = kFrame);
    // Frames of dt until at least `seconds` of unscaled time passed.
    void runFor(float seconds, float dt = kFrame);
    // Steps until the predicate holds (checked before each frame); false after maxFrames.
    bool runUntil(const std::function<bool()>& predicate, int maxFrames, float dt = kFrame);

    // Touches in GL coordinates (design points, bottom-left origin), through the director's
    // event dispatcher; one finger per id.
    void touchBegan(const engine::Vec2& point, int id = 0);
    void touchMoved(const engine::Vec2& point, int id = 0);
    void touchEnded(const engine::Vec2& point, int id = 0);
    void touchCancelled(int id = 0);
    // Began and ended at the same point.
    void tap(const engine::Vec2& point, int id = 0);
    // A key press and release (KEY_BACK is the hardware back key).
    void keyDown(engine::EventKeyboard::KeyCode key);
    void keyUp(engine::EventKeyboard::KeyCode key);
    void pressKey(engine::EventKeyboard::KeyCode key);

    const std::string& writablePath() const { return m_writablePath; }

private:
    engine::TouchInput& touchInput();

    std::unique_ptr<engine::TouchInput> m_touchInput;
    long m_liveAtStart = 0;
    std::string m_writablePath;
};
