/*
 * Opens a desktop window with an SDL renderer and shows finished frames in it, scaled to fit with
 * black bars. Both present overloads end in show: one passes on a texture made by the window's
 * renderer, the other first uploads a canvas into a streaming texture kept between calls. show
 * records the size of the last frame, and toFrame uses that size to map window points back to
 * frame pixels.
 */
#include "sdl/SdlWindow.h"

#include "sdl/SdlImage.h"

#include <SDL.h>

namespace engine {

namespace {

// Room left for the window's decorations and the desktop's panels.
constexpr float kScreenShare = 0.92f;

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int frameWidth, int frameHeight,
                                           std::string& error)
{
    if (frameWidth <= 0 || frameHeight <= 0) {
        error = "frame size must be positive";
        return nullptr;
    }
    int width = frameWidth, height = frameHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // On a usable area of 1920 x 1040 the limits are 1766 x 956, the products with 0.92 cut to
        // whole pixels. If the bounds can't be read, the frame size is used as it is.
        const Letterbox fit = Letterbox::shrinkToFit(frameWidth, frameHeight, static_cast<int>(usable.w * kScreenShare),
                                                     static_cast<int>(usable.h * kScreenShare));
        width = fit.w;
        height = fit.h;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        error = SDL_GetError();
        // No SdlWindow owns the window yet, so it is destroyed by hand, after the error text has
        // been copied.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, frameWidth, frameHeight));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, int frameWidth, int frameHeight)
    : m_window(window), m_renderer(renderer), m_frameWidth(frameWidth), m_frameHeight(frameHeight)
{
}

SdlWindow::~SdlWindow()
{
    // Textures belong to their renderer, so this one goes before the renderer, and the renderer
    // before its window.
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
}

uint32_t SdlWindow::id() const
{
    return SDL_GetWindowID(m_window);
}

void SdlWindow::show(SDL_Texture* frame, int width, int height)
{
    m_frameWidth = width;
    m_frameHeight = height;
    // The frame may just have been drawn into a texture; without this reset the copy below would
    // go there and not to the window.
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(m_renderer, &outW, &outH);
    const Letterbox box = Letterbox::fit(width, height, outW, outH);
    // The bars beside the frame are black; a frame filling the window leaves none.
    if (!frame || box.x > 0 || box.y > 0 || box.x + box.w < outW || box.y + box.h < outH) {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
    }
    if (frame) {
        const SDL_Rect dst{box.x, box.y, box.w, box.h};
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(m_renderer, frame, nullptr, &dst);
    }
    SDL_RenderPresent(m_renderer);
}

void SdlWindow::present(SDL_Texture* frame)
{
    int w = 0, h = 0;
    if (!frame || SDL_QueryTexture(frame, nullptr, nullptr, &w, &h) != 0)
        return;
    show(frame, w, h);
}

void SdlWindow::present(const SdlImage& canvas)
{
    if (!m_texture || m_textureWidth != canvas.width() || m_textureHeight != canvas.height()) {
        if (m_texture)
            SDL_DestroyTexture(m_texture);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      canvas.width(), canvas.height());
        if (m_texture)
            SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeLinear);
        // The size is stored even if creation failed; the null texture alone makes the next call
        // try again, while show paints black.
        m_textureWidth = canvas.width();
        m_textureHeight = canvas.height();
    }
    if (m_texture)
        SDL_UpdateTexture(m_texture, nullptr, canvas.row(0), canvas.stride() * 4);
    show(m_texture, canvas.width(), canvas.height());
}

bool SdlWindow::toFrame(float windowX, float windowY, Vec2& framePixel) const
{
    int w = 0, h = 0;
    // Mouse points are in window units, which on high-DPI screens can differ from the output
    // pixels show works in, so the fit is made against the window size.
    SDL_GetWindowSize(m_window, &w, &h);
    return Letterbox::fit(m_frameWidth, m_frameHeight, w, h).toFrame(windowX, windowY, framePixel);
}

} // namespace engine
