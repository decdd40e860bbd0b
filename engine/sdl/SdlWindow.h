#pragma once

#include "base/Vec2.h"
#include "sdl/Letterbox.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlImage;

// The desktop window: shows the renderer's canvas (the phone's frame) scaled to fit, with bars
// where the window's shape differs, so resizing keeps the frame and its design resolution.
// Needs SdlLibraries::startVideo.
class SdlWindow {
public:
    // A resizable window of the frame's size, shrunk to fit the screen. Null with a reason
    // when there is no display.
    static std::unique_ptr<SdlWindow> open(const std::string& title, int frameWidth, int frameHeight,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Shows a frame drawn with renderer() into a texture, scaled into the window.
    void present(SDL_Texture* frame);
    // Shows a canvas drawn elsewhere (of any size), scaled into the window.
    void present(const SdlImage& canvas);
    // A point in window coordinates (mouse events) in frame pixels, clamped to the frame;
    // false when it lies on a bar.
    bool toFrame(float windowX, float windowY, Vec2& framePixel) const;
    uint32_t id() const;
    SDL_Window* window() const { return m_window; }
    // The window's renderer: accelerated where the machine has one, SDL's software one otherwise.
    SDL_Renderer* renderer() const { return m_renderer; }

private:
    void show(SDL_Texture* frame, int width, int height);
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, int frameWidth, int frameHeight);

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    int m_frameWidth;
    int m_frameHeight;
};

} // namespace engine
