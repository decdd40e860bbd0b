#pragma once

#include "base/Color.h"
#include "scene/Renderer.h"
#include "sdl/FrameDrawList.h"
#include "sdl/SdlImage.h"
#include "sdl/TextStore.h"
#include "sdl/TextureStore.h"

#include <memory>
#include <string>

namespace engine {

// Draws the node tree into an offscreen canvas of the director's frame size (one pixel per
// frame pixel, top-left origin), by software: colour and gradient layers, sprites and
// nine-slice sprites from their image files (a named box where an image is missing), labels
// in TrueType fonts, progress timers, draw nodes, clipping nodes and scroll views, with the
// nodes' opacity, colour and blend functions. A window shows the canvas; a screenshot saves it.
//
// Needs TTF_Init (SdlLibraries) for labels; needs no video device.
class SdlRenderer : public Renderer {
public:
    // The font of system-font labels and placeholder names (CMake setting ZRN_DEFAULT_FONT).
    static std::string defaultFontPath();

    explicit SdlRenderer(const std::string& defaultFont = defaultFontPath());
    ~SdlRenderer() override;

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

    // Null until a frame was drawn.
    const SdlImage* getCanvas() const { return m_canvas.get(); }
    // Frames drawn into the canvas so far.
    unsigned getDrawnFrames() const { return m_drawnFrames; }
    // Placeholder boxes (missing pictures) the last drawn frame showed.
    unsigned getPlaceholdersInLastFrame() const { return m_placeholdersInLastFrame; }

private:
    bool prepareCanvas();
    // World points (bottom-left origin) to canvas pixels, from the director's resolution.
    static Mat4 worldToCanvas();

    bool m_drawing = true;
    Color4B m_clearColor = Color4B(0, 0, 0, 255);
    std::unique_ptr<SdlImage> m_canvas;
    FrameDrawList m_list;
    TextureStore m_textures;
    TextStore m_text;
    unsigned m_drawnFrames = 0;
    unsigned m_placeholdersInLastFrame = 0;
};

} // namespace engine
