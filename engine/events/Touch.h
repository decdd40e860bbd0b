#pragma once

#include "base/Ref.h"
#include "base/Vec2.h"

namespace engine {

// One finger. Points are kept in view coordinates (points, top-left origin); getLocation()
// and its siblings give GL coordinates (bottom-left origin), as nodes use them.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& viewPoint);

    int getId() const { return m_id; }
    // Starts a touch: start, previous and current become the point.
    void setTouchInfo(int id, float viewX, float viewY);
    // Moves the touch: the current point becomes the previous one.
    void moveTo(float viewX, float viewY);

    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }
    const Vec2& getLocationInView() const { return m_point; }
    const Vec2& getPreviousLocationInView() const { return m_previousPoint; }
    const Vec2& getStartLocationInView() const { return m_startPoint; }

private:
    Touch() = default;
    int m_id = 0;
    Vec2 m_point;
    Vec2 m_previousPoint;
    Vec2 m_startPoint;
};

} // namespace engine
