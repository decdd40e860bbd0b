/*
 * Gives SDL tests a renderer whose output they can read back pixel by pixel. The SDL libraries
 * live for the whole suite, while each test's setup hands a new renderer to the director. A test
 * draws a scene first and then samples the canvas; sampling before any canvas exists throws.
 */
#include "SdlFixture.h"

#include "scene/Director.h"
#include "scene/Scene.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlRenderer.h"
#include "ui/UiSingletons.h"

#include <cmath>
#include <cstdlib>

using namespace engine;

std::unique_ptr<SdlLibraries> SdlFixture::s_libraries;

void SdlFixture::SetUpTestSuite()
{
    s_libraries = std::make_unique<SdlLibraries>();
}

void SdlFixture::TearDownTestSuite()
{
    s_libraries.reset();
}

void SdlFixture::SetUp()
{
    // A failed assertion returns from here, so neither the engine nor the renderer is set up; the
    // inner check avoids dereferencing a null pointer for the message.
    ASSERT_TRUE(s_libraries && s_libraries->ok()) << (s_libraries ? s_libraries->error() : "");
    EngineFixture::SetUp();
    auto renderer = std::make_unique<SdlRenderer>();
    // Taken before the move, which gives the unique_ptr away; this pointer does not own the
    // renderer.
    m_renderer = renderer.get();
    director()->setRenderer(std::move(renderer));
}

void SdlFixture::destroyExtraSingletons()
{
    UiSingletons::destroyAll();
}

void SdlFixture::draw(Scene* scene)
{
    runScene(scene);
}

const SdlImage& SdlFixture::canvas() const
{
    const SdlImage* c = m_renderer->getCanvas();
    if (!c)
        throw std::runtime_error("nothing drawn yet");
    return *c;
}

Color4B SdlFixture::at(float x, float y) const
{
    // Flips y to count rows from the top: y = 0.5 reads row 59, y = 59.5 row 0. Floor keeps -0.5
    // from truncating to pixel 0.
    return canvas().pixel(static_cast<int>(std::floor(x)), kHeight - 1 - static_cast<int>(std::floor(y)));
}

std::string SdlFixture::writeImage(const std::string& name, int w, int h,
                                   const std::function<Color4B(int, int)>& pixel) const
{
    std::string error;
    std::unique_ptr<SdlImage> image = SdlImage::create(w, h, error);
    if (!image)
        throw std::runtime_error(error);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image->row(y)[x] = SdlImage::pack(pixel(x, y));
    }
    const std::string path = writablePath() + name;
    if (!image->savePng(path, error))
        throw std::runtime_error(error);
    return path;
}

::testing::AssertionResult ColorNear(const Color4B& a, const Color4B& e, int tolerance)
{
    // The tolerance is inclusive: with 2, channels 100 and 102 match, 100 and 103 do not.
    auto off = [&](int x, int y) { return std::abs(x - y) > tolerance; };
    if (off(a.r, e.r) || off(a.g, e.g) || off(a.b, e.b) || off(a.a, e.a)) {
        return ::testing::AssertionFailure() << "colour (" << int(a.r) << ", " << int(a.g) << ", " << int(a.b)
                                             << ", " << int(a.a) << "), expected (" << int(e.r) << ", " << int(e.g)
                                             << ", " << int(e.b) << ", " << int(e.a) << ")";
    }
    return ::testing::AssertionSuccess();
}
