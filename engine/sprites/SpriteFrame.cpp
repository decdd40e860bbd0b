/*
 * Builds autoreleased sprite frames. The shorter factories and the clone fill in arguments and
 * pass them to the five-argument factory, which does the construction and turns a null texture
 * into a null frame.
 */
#include "sprites/SpriteFrame.h"

#include <new>

#include "textures/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance()->addImage(file), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    // An untrimmed frame: a 32 x 48 rectangle gets a zero offset and an original size of 32 x 48.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    if (!texture) return nullptr;
    SpriteFrame* f = new (std::nothrow) SpriteFrame();
    f->m_texture = texture;
    f->m_rect = rect;
    f->m_rotated = rotated;
    f->m_offset = offset;
    f->m_originalSize = originalSize;
    f->autorelease();
    return f;
}

// The copy is a separate object but shares the same texture.
SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(m_texture.get(), m_rect, m_rotated, m_offset, m_originalSize);
}

}  // namespace engine
