#pragma once

#include "EngineFixture.h"
#include "base/Color.h"
#include "sdl/SdlImage.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class SdlLibraries;
class SdlRenderer;
} // namespace engine

// Engine fixture with a small frame drawn by the SDL renderer, and the SDL libraries started
// once for the suite (no video or audio device needed).
class SdlFixture : public EngineFixture {
protected:
    static constexpr int kWidth = 80;
    static constexpr int kHeight = 60;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    engine::Size frameSize() const override { return engine::Size(kWidth, kHeight); }
    void SetUp() override;
    void destroyExtraSingletons() override;

    // Runs the scene for one frame; the canvas then shows it.
    void draw(engine::Scene* scene);
    const engine::SdlImage& canvas() const;
    // The canvas pixel under a world point (bottom-left origin).
    engine::Color4B at(float x, float y) const;
    // Writes a PNG of w x h pixels coloured by `pixel` into the writable path; its full path.
    std::string writeImage(const std::string& name, int w, int h,
                           const std::function<engine::Color4B(int x, int y)>& pixel) const;

    engine::SdlRenderer* renderer() const { return m_renderer; }
    static engine::SdlLibraries& libraries() { return *s_libraries; }

private:
    static std::unique_ptr<engine::SdlLibraries> s_libraries;
    engine::SdlRenderer* m_renderer = nullptr;
};

// Colour equality within a tolerance per channel, for gtest.
::testing::AssertionResult ColorNear(const engine::Color4B& actual, const engine::Color4B& expected,
                                     int tolerance = 2);
