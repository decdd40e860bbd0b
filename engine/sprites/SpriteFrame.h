#pragma once

#include <string>

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "base/Types.h"
#include "textures/Texture.h"

namespace engine {

// A rectangle of a texture, with the trimming offset and untrimmed size of sheet frames.
class SpriteFrame : public Ref {
public:
    // The frame of a rectangle of an image file (through the texture cache).
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    Texture* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    SpriteFrame* clone() const;

private:
    SpriteFrame() = default;

    RefPtr<Texture> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace engine
