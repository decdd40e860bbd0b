#pragma once

#include "base/Vec2.h"

// A position and scale an avatar of a combined skill moves to.
class ZRN_AvataPoint
{
public:
    virtual ~ZRN_AvataPoint();

    virtual const engine::Vec2& getPos() const { return m_pos; }
    virtual void setPos(const engine::Vec2& pos) { m_pos = pos; }
    virtual float getScale() const { return m_fScale; }
    virtual void setScale(float scale) { m_fScale = scale; }

private:
    engine::Vec2 m_pos;
    float m_fScale = 1.f;
};
