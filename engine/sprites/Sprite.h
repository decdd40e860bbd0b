#pragma once

#include <string>

#include "actions/FrameAnimatable.h"
#include "base/RefPtr.h"
#include "scene/Node.h"
#include "sprites/SpriteFrame.h"
#include "textures/Texture.h"
#include "ui/ProgramState.h"
#include "ui/TrianglesCommand.h"
#include "ui/VertexTypes.h"

namespace engine {



// A textured quad. Every initialiser ends in initWithTexture(texture, rect, rotated).
// A missing image shows the placeholder texture; a frame name that is not cached gives null.
class Sprite : public Node, public FrameAnimatable {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    virtual void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture.get(); }
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    const Vec2& getOffsetPosition() const { return m_offsetPosition; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    // False (frame unchanged) when no cached frame has that name.
    bool setSpriteFrame(const std::string& frameName);
    // A new frame describing what the sprite shows.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // The cached name of the frame last set by name or found in the cache, or "".
    const std::string& getSpriteFrameName() const { return m_frameName; }

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    ProgramState* getProgramState() const { return m_programState.get(); }
    void setProgramState(ProgramState* state) { m_programState = state; }

    // Frame animations show sprite frames.
    void setAnimationFrame(Ref* frame) override;
    Ref* getAnimationFrame() const override;

    // The quad in node space with the displayed colour and texture coordinates.
    const V3F_C4B_T2F_Quad& getQuad() const;

    // Hands a triangles command to a recording renderer.
    void draw(Renderer* renderer, const Mat4& transform) override;

protected:
    Sprite() = default;

    RefPtr<Texture> m_texture;
    Rect m_rect;
    bool m_rectRotated = false;
    Vec2 m_offsetPosition;
    Vec2 m_unflippedOffset;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    RefPtr<ProgramState> m_programState;
    std::string m_frameName;
    RefPtr<SpriteFrame> m_frame;  // the frame last set, if any
    mutable V3F_C4B_T2F_Quad m_quad;
    TrianglesCommand m_command;
};

}  // namespace engine
