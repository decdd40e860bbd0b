#pragma once

#include "base/RefPtr.h"
#include "scene/Node.h"
#include "sprites/Sprite.h"

namespace engine {

// Shows part of a sprite by a percentage (0..100): a bar that grows from its midpoint along the
// change rate, or a radial sweep around the midpoint. Headless: the visible part is computed,
// not drawn. Content size: the sprite's.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // Null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite.get(); }
    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }

    // Bar type: the shown part of the sprite in node space.
    Rect getVisibleRect() const;
    // Radial type: the swept angle in degrees (clockwise, or counter-clockwise when reversed).
    float getSweepDegrees() const { return 360.f * m_percentage / 100.f; }

    void draw(Renderer* renderer, const Mat4& transform) override;

protected:
    ProgressTimer() = default;

    RefPtr<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percentage = 0.0f;
    Vec2 m_midpoint = Vec2(0.5f, 0.5f);
    Vec2 m_barChangeRate = Vec2(1.f, 1.f);
    bool m_reverse = false;
};

}  // namespace engine
