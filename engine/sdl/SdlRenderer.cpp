/*
 * Records the nodes of a frame as they are visited and paints them in endFrame(), once the whole
 * list is known. prepareTarget() picks one of three targets: the offscreen canvas, a target
 * texture on an accelerated window renderer, or the locked pixels of a streaming texture on a
 * software one. The sink and the texture and text stores are pointed at whichever renderer paints,
 * so their textures have to be dropped before that renderer is destroyed. A frame locked or set as
 * the target in prepareTarget() is released again at the end of endFrame().
 */
#include "sdl/SdlRenderer.h"

#include "base/Log.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "sdl/NodePainter.h"
#include "sdl/PaintContext.h"
#include "sdl/SdlTexture.h"

#include <SDL.h>

#include <cmath>

namespace engine {

std::string SdlRenderer::defaultFontPath()
{
    return ZRN_DEFAULT_FONT;
}

// No SDL renderer exists yet: the first drawn frame makes one for the canvas, unless drawWith()
// supplies a window's before that.
SdlRenderer::SdlRenderer(const std::string& defaultFont)
    : m_text(defaultFont)
{
}

SdlRenderer::~SdlRenderer()
{
    // Textures go before the renderers that made them.
    dropTextures();
    dropFrame();
}

void SdlRenderer::dropFrame()
{
    // The renderer drawing into the frame's pixels goes before them, they before the texture.
    if (m_software)
        SDL_DestroyRenderer(m_software);
    m_software = nullptr;
    if (m_framePixels)
        SDL_FreeSurface(m_framePixels);
    m_framePixels = nullptr;
    if (m_frame) {
        if (m_locked)
            SDL_UnlockTexture(m_frame);
        SDL_DestroyTexture(m_frame);
    }
    m_frame = nullptr;
    m_locked = false;
}

// Call this while the renderer that made the textures is still alive; the callers here do so
// before they destroy m_software.
void SdlRenderer::dropTextures()
{
    m_textures.clear();
    m_text.clear();
    m_sink.clear();
    m_clipping.release();
}

// Failed preparations pass null here too, which replaces the pointer to a renderer already
// destroyed.
void SdlRenderer::useRenderer(SDL_Renderer* renderer)
{
    m_sink.setRenderer(renderer);
    m_textures.setRenderer(renderer);
    m_text.setRenderer(renderer);
}

// A refused renderer changes nothing, since the test comes before the first drop. On success the
// canvas's software renderer goes with dropFrame(), while m_canvas itself stays and later serves
// getCanvas() as the buffer for read-back.
bool SdlRenderer::drawWith(SDL_Renderer* renderer)
{
    if (!renderer || !SDL_RenderTargetSupported(renderer))
        return false;
    dropTextures();
    dropFrame();
    m_window = renderer;
    m_inMemory = SdlTexture::isSoftware(renderer);
    useRenderer(renderer);
    return true;
}

void SdlRenderer::beginFrame()
{
    Renderer::beginFrame();
    m_list.clear();
}

// Nothing is painted here: the clipping and the choice of shown items in endFrame() work on the
// finished list.
void SdlRenderer::drawNode(Node* node, const Mat4& transform)
{
    Renderer::drawNode(node, transform);
    if (m_drawing)
        m_list.add(node, transform);
}

// Turns drawing on for this one frame and puts the caller's setting back, so a run with drawing
// disabled can still take a picture. A null root still goes through a whole frame, with no nodes
// in it.
void SdlRenderer::drawTree(Node* root)
{
    const bool drawing = m_drawing;
    m_drawing = true;
    beginFrame();
    if (root)
        root->visit(this, Mat4::identity());
    endFrame();
    m_drawing = drawing;
}

Mat4 SdlRenderer::worldToCanvas()
{
    // The frame-to-world mapping is affine with a flipped y: take it from two frame points.
    const Director* director = Director::getInstance();
    const Vec2 o = director->convertFramePointToGL(Vec2(0, 0));
    const Vec2 p = director->convertFramePointToGL(Vec2(1, 1));
    const float dx = p.x - o.x, dy = p.y - o.y;
    // Two equal coordinates would divide by zero below. As an example, take a 960x640 frame
    // showing a 480x320 world: o is (0, 320) and p is (0.5, 319.5), so dx is 0.5 and dy is -0.5.
    // World point (100, 300) is shifted to (100, -20) and scaled by (2, -2) to canvas pixel (200,
    // 40).
    if (dx == 0.f || dy == 0.f)
        return Mat4::identity();
    return Mat4::scaling(1.f / dx, 1.f / dy) * Mat4::translation(-o.x, -o.y);
}

uint32_t SdlRenderer::frameFormat(SDL_Renderer* renderer)
{
    // SDL's software renderer scales the frame into its window in place only from the
    // window's own format; from another it makes a scratch surface of the window's size for
    // every frame shown. The frame is opaque: a format without alpha draws the same.
    if (SdlTexture::isSoftware(renderer))
        if (SDL_Window* window = SDL_RenderGetWindow(renderer))
            if (SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888)
                return SDL_PIXELFORMAT_RGB888;
    return SDL_PIXELFORMAT_ARGB8888;
}

bool SdlRenderer::prepareMemoryFrame(int w, int h)
{
    int fw = 0, fh = 0;
    // On a new size the stores are emptied as well, because their textures belong to m_software,
    // which dropFrame() destroys along with the frame.
    if (m_frame && (SDL_QueryTexture(m_frame, nullptr, nullptr, &fw, &fh) != 0 || fw != w || fh != h)) {
        dropTextures();
        dropFrame();
    }
    const uint32_t format = frameFormat(m_window);
    if (!m_frame) {
        m_frame = SDL_CreateTexture(m_window, format, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (m_frame)
            SDL_SetTextureScaleMode(m_frame, SDL_ScaleModeLinear);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (!m_frame || SDL_LockTexture(m_frame, nullptr, &pixels, &pitch) != 0) {
        log(LogLevel::Error, std::string("sdl renderer: no frame texture: ") + SDL_GetError());
        return false;
    }
    // From here the texture stays locked while the frame is painted; endFrame() unlocks it, or the
    // failure path below does.
    m_locked = true;
    // The software renderer's streaming texture locks its own pixels, the same each frame.
    if (m_framePixels && (m_framePixels->pixels != pixels || !m_software)) {
        dropTextures();
        if (m_software)
            SDL_DestroyRenderer(m_software);
        m_software = nullptr;
        SDL_FreeSurface(m_framePixels);
        m_framePixels = nullptr;
    }
    if (!m_framePixels) {
        // The surface borrows the texture's pixels without copying them, so what m_software draws
        // lands directly in the frame. Both formats frameFormat() can return take 32 bits a pixel.
        m_framePixels = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, format);
        m_software = m_framePixels ? SDL_CreateSoftwareRenderer(m_framePixels) : nullptr;
        useRenderer(m_software);
        if (!m_software) {
            log(LogLevel::Error, std::string("sdl renderer: cannot draw into the frame: ") + SDL_GetError());
            // endFrame() returns early on false and would not unlock. A surface left without a
            // renderer is thrown away at the next frame by the !m_software test above.
            SDL_UnlockTexture(m_frame);
            m_locked = false;
            return false;
        }
    }
    return true;
}

bool SdlRenderer::prepareTarget(int w, int h)
{
    std::string error;
    if (m_inMemory) {
        if (!prepareMemoryFrame(w, h))
            return false;
    } else if (m_window) {
        int fw = 0, fh = 0;
        // Here only the frame texture is replaced: pictures and text were made on m_window itself,
        // so they survive a change of size.
        if (m_frame && (SDL_QueryTexture(m_frame, nullptr, nullptr, &fw, &fh) != 0 || fw != w || fh != h)) {
            SDL_DestroyTexture(m_frame);
            m_frame = nullptr;
        }
        if (!m_frame) {
            m_frame = SDL_CreateTexture(m_window, frameFormat(m_window), SDL_TEXTUREACCESS_TARGET, w, h);
            if (m_frame)
                SDL_SetTextureScaleMode(m_frame, SDL_ScaleModeLinear);
        }
        if (!m_frame || SDL_SetRenderTarget(m_window, m_frame) != 0) {
            log(LogLevel::Error, std::string("sdl renderer: no frame texture: ") + SDL_GetError());
            return false;
        }
    } else if (!m_canvas || m_canvas->width() != w || m_canvas->height() != h) {
        // A software renderer draws into one surface: a new canvas takes a new renderer.
        dropTextures();
        if (m_software)
            SDL_DestroyRenderer(m_software);
        m_software = nullptr;
        m_canvas = SdlImage::create(w, h, error);
        if (m_canvas) {
            m_software = SDL_CreateSoftwareRenderer(m_canvas->surface());
            if (!m_software)
                error = SDL_GetError();
        }
        useRenderer(m_software);
        if (!m_software) {
            // Without this, the next frame would find a canvas of the right size and go on with no
            // renderer; emptied, it tries again.
            m_canvas.reset();
            log(LogLevel::Error,
                "sdl renderer: no canvas of " + std::to_string(w) + "x" + std::to_string(h) + ": " + error);
            return false;
        }
    }
    SDL_RenderSetClipRect(m_sink.renderer(), nullptr);
    m_sink.setTargetSize(w, h);
    // Where the target lies in memory the sink gets its address and its row length in pixels,
    // hence the pitch divided by 4; an accelerated target has no such address.
    if (m_inMemory)
        m_sink.setTargetPixels(static_cast<uint32_t*>(m_framePixels->pixels), m_framePixels->pitch / 4);
    else if (m_window)
        m_sink.setTargetPixels(nullptr, 0);
    else
        m_sink.setTargetPixels(m_canvas->row(0), m_canvas->stride());
    m_sink.beginFrame(m_clearColor); // cleared unless covered
    return true;
}

void SdlRenderer::endFrame()
{
    Renderer::endFrame();
    if (!m_drawing)
        return;
    const Size frame = Director::getInstance()->getFrameSize();
    const int w = static_cast<int>(std::lround(frame.width)), h = static_cast<int>(std::lround(frame.height));
    // A frame that rounds to no pixels, or has no target, is dropped along with its list and does
    // not count as drawn.
    if (w <= 0 || h <= 0 || !prepareTarget(w, h)) {
        m_list.clear();
        return;
    }
    m_list.finish();
    const Mat4 toCanvas = worldToCanvas();
    // m_frame is withheld when drawing in memory: it belongs to m_window, whereas the painting is
    // done by m_software.
    m_clipping.begin(m_list, toCanvas, w, h, m_inMemory ? nullptr : m_frame, m_sink, m_textures, m_text, m_painter);
    bool clipped = false;
    for (const FrameDrawList::Item* item : m_list.shown()) {
        // A node without a region is painted once, unclipped. Otherwise it is painted again for
        // each rectangle of the region, and a region with no rectangles hides it. The far edges
        // are exclusive: x0 10, x1 110 gives a clip 100 wide.
        const ClipRegion* region = m_clipping.regionFor(*item->node);
        const PaintContext ctx(toCanvas * item->world, m_sink, m_textures, m_text);
        if (!region) {
            if (clipped)
                m_sink.setClip(nullptr);
            clipped = false;
            m_painter.paint(*item->node, ctx);
            continue;
        }
        clipped = true;
        for (const PixelRect& r : region->rects) {
            const SDL_Rect clip{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
            m_sink.setClip(&clip);
            m_painter.paint(*item->node, ctx);
        }
    }
    m_sink.setClip(nullptr);
    // The sink's pending shapes go to SDL first, then SDL runs its queued commands. Both must
    // happen before the unlock or the change of target below, or late shapes would miss this
    // frame.
    m_sink.flush();
    SDL_RenderFlush(m_sink.renderer());
    if (m_inMemory) {
        SDL_UnlockTexture(m_frame);
        m_locked = false;
    } else if (m_window) {
        // Makes the window the target again, so that the frame texture can be copied to it.
        SDL_SetRenderTarget(m_window, nullptr);
    }
    m_list.clear();
    m_placeholdersInLastFrame = m_textures.placeholders();
    m_textures.endFrame();
    m_text.endFrame();
    m_sink.endFrame();
    ++m_drawnFrames;
}

// The image stays owned by the renderer, and a later frame or call may overwrite or replace it, so
// copy what must be kept.
const SdlImage* SdlRenderer::getCanvas()
{
    if (m_drawnFrames == 0)
        return nullptr;
    // After drawWith() and before its first frame, this still returns the canvas drawn earlier, if
    // there was one.
    if (!m_window || !m_frame)
        return m_canvas.get();
    int w = 0, h = 0;
    if (SDL_QueryTexture(m_frame, nullptr, nullptr, &w, &h) != 0)
        return nullptr;
    std::string error;
    if (!m_canvas || m_canvas->width() != w || m_canvas->height() != h)
        m_canvas = SdlImage::create(w, h, error);
    if (!m_canvas)
        return nullptr;
    // The in-memory frame needs no read-back through SDL: its pixels are converted from the
    // window's format into the canvas's ARGB.
    if (m_framePixels) {
        if (SDL_ConvertPixels(w, h, m_framePixels->format->format, m_framePixels->pixels, m_framePixels->pitch,
                              SDL_PIXELFORMAT_ARGB8888, m_canvas->row(0), m_canvas->stride() * 4)
            != 0) {
            log(LogLevel::Error, std::string("sdl renderer: cannot read the frame: ") + SDL_GetError());
            return nullptr;
        }
        return m_canvas.get();
    }
    // SDL reads from the current target, so the frame is set for the read and the window restored
    // before the result is checked, on failure too.
    SDL_SetRenderTarget(m_window, m_frame);
    const int read = SDL_RenderReadPixels(m_window, nullptr, SDL_PIXELFORMAT_ARGB8888, m_canvas->row(0),
                                          m_canvas->stride() * 4);
    SDL_SetRenderTarget(m_window, nullptr);
    if (read != 0) {
        log(LogLevel::Error, std::string("sdl renderer: cannot read the frame back: ") + SDL_GetError());
        return nullptr;
    }
    return m_canvas.get();
}

} // namespace engine
