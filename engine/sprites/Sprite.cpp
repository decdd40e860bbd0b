/*
 * Keeps a texture, a rectangle on it and a trim offset, and turns them into a coloured quad for
 * drawing. The create functions lead to initWithTexture with a rectangle, and the sprite-frame
 * paths then apply the frame's offset and original size on top. setTextureRect derives the content
 * size and the drawing offset; getQuad rebuilds the vertices at each call, so a colour or texture
 * change needs no dirty flag. draw hands that quad to a recording renderer as two triangles.
 */
#include "sprites/Sprite.h"

#include "ui/CreateMacros.h"

#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"
#include "ui/ProgramState.h"
#include "ui/RecordingRenderer.h"
#include "ui/ShaderProgram.h"

namespace engine {
namespace {

const unsigned short kQuadIndices[6] = {0, 1, 2, 3, 2, 1};

}  // namespace

Sprite* Sprite::create() { ENGINE_RETURN_CREATED(Sprite, init()); }

Sprite* Sprite::create(const std::string& file) { ENGINE_RETURN_CREATED(Sprite, initWithFile(file)); }

Sprite* Sprite::create(const std::string& file, const Rect& rect) { ENGINE_RETURN_CREATED(Sprite, initWithFile(file, rect)); }

Sprite* Sprite::createWithTexture(Texture* texture) { ENGINE_RETURN_CREATED(Sprite, initWithTexture(texture)); }

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    ENGINE_RETURN_CREATED(Sprite, initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) { ENGINE_RETURN_CREATED(Sprite, initWithSpriteFrame(frame)); }

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    ENGINE_RETURN_CREATED(Sprite, initWithSpriteFrameName(name));
}

bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO, false); }

bool Sprite::initWithTexture(Texture* texture) {
    const Rect rect = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_programState = ShaderProgram::getDefault()->getDefaultProgramState();
    m_flippedX = m_flippedY = false;
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithTexture(TextureCache::getInstance()->addImage(file), rect, false);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // The call above sized the node to the trimmed rectangle; this replaces that with the frame's
    // original size and offset.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame || !initWithSpriteFrame(frame)) return false;
    // Set last, as setSpriteFrame has stored the name the cache reports.
    m_frameName = name;
    return true;
}

void Sprite::setTexture(Texture* texture) { m_texture = texture; }

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rect = rect;
    m_rectRotated = rotated;
    setContentSize(untrimmedSize);
    // Centres the trimmed rectangle in the untrimmed size, then shifts it by the frame's offset. A
    // 40 x 20 rectangle in 100 x 60 with offset (5, -3) starts at (5 + 30, -3 + 20) = (35, 17).
    m_offsetPosition = m_unflippedOffset + Vec2((untrimmedSize.width - rect.size.width) / 2.f,
                                                (untrimmedSize.height - rect.size.height) / 2.f);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_frame = frame;
    // Must come before setTextureRect, which adds this offset to the drawing position.
    m_unflippedOffset = frame->getOffset();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    m_frameName = SpriteFrameCache::getInstance()->getSpriteFrameName(frame);
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return false;
    setSpriteFrame(frame);
    m_frameName = frameName;
    return true;
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!m_texture) return nullptr;
    // Built anew from the current state, so it also reflects a texture or rectangle set without a
    // frame.
    return SpriteFrame::createWithTexture(m_texture.get(), m_rect, m_rectRotated, m_unflippedOffset, getContentSize());
}

// A Ref of another type casts to null, which setSpriteFrame ignores, so the current frame stays.
void Sprite::setAnimationFrame(Ref* frame) { setSpriteFrame(dynamic_cast<SpriteFrame*>(frame)); }

Ref* Sprite::getAnimationFrame() const {
    // m_frame can be out of date, since setTexture and setTextureRect don't touch it; it is
    // returned only while its texture and rectangle still match.
    if (m_frame && isFrameDisplayed(m_frame.get())) return m_frame.get();
    return getSpriteFrame();
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == m_texture.get() && frame->getRect() == m_rect;
}

// Fills and returns the member m_quad, so the next call overwrites what an earlier reference
// shows.
const V3F_C4B_T2F_Quad& Sprite::getQuad() const {
    const float x1 = m_offsetPosition.x, y1 = m_offsetPosition.y;
    const float x2 = x1 + m_rect.size.width, y2 = y1 + m_rect.size.height;
    float l = 0, r = 1, b = 1, t = 0;
    // Without a known pixel size the coordinates keep spanning the whole texture, 0 to 1, which
    // also avoids dividing by zero.
    if (m_texture && m_texture->getPixelsWide() > 0 && m_texture->getPixelsHigh() > 0) {
        const float w = static_cast<float>(m_texture->getPixelsWide());
        const float h = static_cast<float>(m_texture->getPixelsHigh());
        // The rectangle's size is that of the upright sprite; a rotated one takes up the swapped
        // size on the sheet. 40 x 20 at (10, 0) on a 100 x 100 texture then covers u 0.1 to 0.3
        // and v 0 to 0.4.
        const float rw = m_rectRotated ? m_rect.size.height : m_rect.size.width;
        const float rh = m_rectRotated ? m_rect.size.width : m_rect.size.height;
        l = m_rect.origin.x / w;
        r = (m_rect.origin.x + rw) / w;
        t = m_rect.origin.y / h;
        b = (m_rect.origin.y + rh) / h;
    }
    if (m_flippedX) std::swap(l, r);
    if (m_flippedY) std::swap(t, b);
    const Color3B c = getDisplayedColor();
    const uint8_t a = getDisplayedOpacity();
    auto set = [&](V3F_C4B_T2F& v, float x, float y, float u, float vv) {
        v.x = x;
        v.y = y;
        v.z = 0;
        v.r = c.r;
        v.g = c.g;
        v.b = c.b;
        v.a = a;
        v.u = u;
        v.v = vv;
    };
    // A rotated image lies a quarter turn clockwise on the sheet: moving right in the sprite goes
    // down the sheet, and moving up goes right.
    if (m_rectRotated) {
        set(m_quad.bl, x1, y1, l, t);
        set(m_quad.br, x2, y1, l, b);
        set(m_quad.tl, x1, y2, r, t);
        set(m_quad.tr, x2, y2, r, b);
    } else {
        set(m_quad.bl, x1, y1, l, b);
        set(m_quad.br, x2, y1, r, b);
        set(m_quad.tl, x1, y2, l, t);
        set(m_quad.tr, x2, y2, r, t);
    }
    return m_quad;
}

void Sprite::draw(Renderer* renderer, const Mat4& transform) {
    RecordingRenderer* recorder = RecordingRenderer::from(renderer);
    if (!recorder || !m_texture) return;
    TrianglesCommand::Triangles tri;
    // Four vertices are read from bl onwards, so bl must come first in the quad with the others
    // directly behind it.
    tri.verts = &getQuad().bl;
    tri.vertCount = 4;
    tri.indices = kQuadIndices;
    tri.indexCount = 6;
    // tri points into m_quad and the command is itself a member, so drawing this sprite again
    // rewrites both.
    m_command.init(getGlobalZOrder(), m_texture.get(), m_programState.get(), m_blendFunc, tri, transform);
    recorder->addCommand(&m_command);
}

}  // namespace engine
