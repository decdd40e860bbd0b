#pragma once

#include "base/Color.h"
#include "scene/Renderer.h"
#include "sdl/FrameClipping.h"
#include "sdl/FrameDrawList.h"
#include "sdl/NodePainter.h"
#include "sdl/RenderSink.h"
#include "sdl/SdlImage.h"
#include "sdl/TextStore.h"
#include "sdl/TextureStore.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Draws the node tree through SDL's renderer, one pixel per frame pixel (top-left origin):
// colour and gradient layers, sprites and nine-slice sprites from their image files (a named
// box where an image is missing), labels in TrueType fonts, progress timers, draw nodes,
// clipping nodes, scroll views and edit boxes, with the nodes' opacity, colour and blend
// functions. Each engine texture and each line of text becomes a texture of the renderer.
//
// By default it draws with SDL's software renderer into an offscreen canvas of the director's
// frame size (needs no video device; a screenshot saves the canvas). drawWith() hands it a
// window's renderer (accelerated where the machine has one), which then draws into a frame
// texture that the window shows. Where that renderer is SDL's software one, the frame texture
// is a streaming one, locked for each frame and drawn into in memory by a software renderer of
// its own, as the canvas is. Needs TTF_Init (SdlLibraries) for labels.
class SdlRenderer : public Renderer {
public:
    // The font of system-font labels and placeholder names (CMake setting ZRN_DEFAULT_FONT).
    static std::string defaultFontPath();

    explicit SdlRenderer(const std::string& defaultFont = defaultFontPath());
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws from now on with `renderer` into a frame texture (getFrameTexture()); `renderer`
    // must outlive this one. False, drawing on into the offscreen canvas, when it cannot draw
    // into textures.
    bool drawWith(SDL_Renderer* renderer);

    // While off, frames are only counted and the canvas keeps what it last showed (headless
    // runs draw once, at the end).
    void setDrawingEnabled(bool enabled) { m_drawing = enabled; }
    bool isDrawingEnabled() const { return m_drawing; }
    // What the canvas shows where nothing is drawn (opaque black by default).
    void setClearColor(const Color4B& color) { m_clearColor = color; }

    void beginFrame() override;
    void drawNode(Node* node, const Mat4& transform) override;
    void endFrame() override;

    // Draws a node tree now as a frame would (the director's running scene, for a screenshot).
    void drawTree(Node* root);

    // The last frame's pixels, null until a frame was drawn: the offscreen canvas, or (after
    // drawWith) the frame texture read back, which is slow: for screenshots.
    const SdlImage* getCanvas();
    // The texture frames are drawn into after drawWith(), else null.
    SDL_Texture* getFrameTexture() const { return m_frame; }
    // Frames drawn so far.
    unsigned getDrawnFrames() const { return m_drawnFrames; }
    // Placeholder boxes (missing pictures) the last drawn frame showed.
    unsigned getPlaceholdersInLastFrame() const { return m_placeholdersInLastFrame; }
    // Where the shapes go: what it sent to SDL (counts) and its geometry-only reference.
    RenderSink& sink() { return m_sink; }

private:
    // The pixel format of the frame texture on a window's renderer.
    static uint32_t frameFormat(SDL_Renderer* renderer);
    // Makes the target of the frame's size ready and clear; false when there is none.
    bool prepareTarget(int width, int height);
    // The frame texture of a software window's renderer, locked, with a software renderer
    // drawing into its pixels; false when it cannot be made.
    bool prepareMemoryFrame(int width, int height);
    void dropFrame();
    void useRenderer(SDL_Renderer* renderer);
    void dropTextures();
    // World points (bottom-left origin) to canvas pixels, from the director's resolution.
    static Mat4 worldToCanvas();

    bool m_drawing = true;
    Color4B m_clearColor = Color4B(0, 0, 0, 255);
    std::unique_ptr<SdlImage> m_canvas;
    SDL_Renderer* m_software = nullptr; // owned: draws into m_canvas
    SDL_Renderer* m_window = nullptr;   // a window's, after drawWith
    SDL_Texture* m_frame = nullptr;     // owned, on m_window
    SDL_Surface* m_framePixels = nullptr; // owned: m_frame's locked pixels, m_software's target
    bool m_locked = false;
    bool m_inMemory = false; // m_window is SDL's software renderer
    FrameDrawList m_list;
    FrameClipping m_clipping;
    RenderSink m_sink;
    NodePainter m_painter;
    TextureStore m_textures;
    TextStore m_text;
    unsigned m_drawnFrames = 0;
    unsigned m_placeholdersInLastFrame = 0;
};

} // namespace engine
