/*
 * Tracks one finger's start, previous and current points in view coordinates and converts them to
 * GL coordinates through the Director on each read.
 */
#include "events/Touch.h"

#include "scene/Director.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& viewPoint)
{
    auto* touch = new Touch();
    touch->setTouchInfo(id, viewPoint.x, viewPoint.y);
    touch->autorelease();
    return touch;
}

void Touch::setTouchInfo(int id, float viewX, float viewY)
{
    m_id = id;
    // All three are equal, so getDelta() is zero until the first moveTo().
    m_startPoint = m_previousPoint = m_point = Vec2(viewX, viewY);
}

void Touch::moveTo(float viewX, float viewY)
{
    // Must come before m_point is overwritten, or every delta would be zero.
    m_previousPoint = m_point;
    m_point = Vec2(viewX, viewY);
}

Vec2 Touch::getLocation() const
{
    return Director::getInstance()->convertToGL(m_point);
}

Vec2 Touch::getPreviousLocation() const
{
    return Director::getInstance()->convertToGL(m_previousPoint);
}

Vec2 Touch::getStartLocation() const
{
    return Director::getInstance()->convertToGL(m_startPoint);
}

} // namespace engine
