/*
 * Turns the touch rule of its base layer round: onTouchBegan claims a touch unless isInHole finds
 * it in the hole. The listener that the base init registers calls this override, so no second
 * listener is needed.
 */
#include "framework/windows/ZRN_LayerTutorialUnTouchable.h"

#include "events/Touch.h"

#include <cmath>

using namespace engine;

ZRN_LayerTutorialUnTouchable* ZRN_LayerTutorialUnTouchable::create(float width, float height)
{
    auto* layer = new ZRN_LayerTutorialUnTouchable();
    if (!layer->init())
    {
        delete layer;
        return nullptr;
    }
    layer->setContentSize(Size(width, height));
    // Centring follows the resize because center() works from the content size.
    layer->center();
    layer->autorelease();
    return layer;
}

bool ZRN_LayerTutorialUnTouchable::init()
{
    if (!ZRN_LayerUnTouchable::init())
        return false;
    return initWithColor(Color4B(255, 255, 255, 0));
}

bool ZRN_LayerTutorialUnTouchable::isInHole(const Vec2& point) const
{
    if (m_bUseAreaSize)
    {
        const Rect hole(m_vCenter.x - m_areaSize.width / 2.f, m_vCenter.y - m_areaSize.height / 2.f, m_areaSize.width,
                        m_areaSize.height);
        return hole.containsPoint(point);
    }
    const float dx = m_vCenter.x - point.x;
    const float dy = m_vCenter.y - point.y;
    // With radius 50, a touch 30 across and 40 up is at distance 50, so it is outside the hole and
    // claimed.
    return std::sqrt(dx * dx + dy * dy) < m_fRadius;
}

bool ZRN_LayerTutorialUnTouchable::onTouchBegan(Touch* touch, Event*)
{
    return !isInHole(touch->getLocation());
}
