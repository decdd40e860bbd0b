/*
 * Holds a sprite frame and four insets, and works out the nine rectangles that fill the node's
 * content size. The content size starts as the frame's original size and is then independent of
 * it, so a later frame change keeps the size. Insets follow the frame as thirds until they are set
 * explicitly.
 */
#include "sprites/NineSliceSprite.h"

#include <algorithm>
#include "ui/CreateMacros.h"

#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"

namespace engine {

NineSliceSprite* NineSliceSprite::create(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())));
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame) {
    ENGINE_RETURN_CREATED(NineSliceSprite, initWithSpriteFrame(frame));
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& name) {
    NineSliceSprite* s = createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
    // Written after creation because setSpriteFrame has already stored the name the cache reports
    // for the frame.
    if (s) s->m_frameName = name;
    return s;
}

bool NineSliceSprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool NineSliceSprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    // The frame comes first: getOriginalSize is zero without one.
    setSpriteFrame(frame);
    setContentSize(getOriginalSize());
    return true;
}

void NineSliceSprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_frame = frame;
    m_frameName = SpriteFrameCache::getInstance()->getSpriteFrameName(frame);
    // A 90 x 60 frame gets default insets of 30 left and right, 20 top and bottom.
    if (!m_insetsSet) {
        const Size s = getOriginalSize();
        m_insets = {s.width / 3.f, s.height / 3.f, s.width / 3.f, s.height / 3.f};
    }
}

Size NineSliceSprite::getOriginalSize() const { return m_frame ? m_frame->getOriginalSize() : Size::ZERO; }

void NineSliceSprite::setInsets(const Insets& insets) {
    m_insets = insets;
    m_insetsSet = true;
}

std::array<Rect, 9> NineSliceSprite::getSliceRects() const {
    const Size size = getContentSize();
    // Corners shrink together when the content is smaller than the two insets.
    const float sx = std::min(1.f, m_insets.left + m_insets.right > 0 ? size.width / (m_insets.left + m_insets.right) : 1.f);
    const float sy = std::min(1.f, m_insets.top + m_insets.bottom > 0 ? size.height / (m_insets.top + m_insets.bottom) : 1.f);
    const float xs[4] = {0, m_insets.left * sx, size.width - m_insets.right * sx, size.width};
    // Node space has y upwards, so row 0 starts with the bottom inset.
    const float ys[4] = {0, m_insets.bottom * sy, size.height - m_insets.top * sy, size.height};
    std::array<Rect, 9> out;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            out[row * 3 + col] = Rect(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
        }
    }
    return out;
}

}  // namespace engine
