/*
 * Turns a touch into a left or right flip by comparing where it began with where it ended. The
 * listener made in init forwards to onTouchBegan, which stores the start, and onTouchEnded, which
 * measures the distance and calls at most one callback. A negative start x marks that no swipe is
 * pending.
 */
#include "framework/windows/ZRN_FlipWindow.h"

#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "events/Touch.h"

using namespace engine;

bool ZRN_FlipWindow::init()
{
    if (!Layer::init())
        return false;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void ZRN_FlipWindow::setCallBack(const FlipCallback& rightward, const FlipCallback& leftward)
{
    m_rightCallback = rightward;
    m_leftCallback = leftward;
}

bool ZRN_FlipWindow::onTouchBegan(Touch* touch, Event*)
{
    const Vec2 start = touch->getLocationInView();
    m_fStartX = start.x;
    m_fStartY = start.y;
    // Claims the touch; without this the listener would not be told of its end.
    return true;
}

void ZRN_FlipWindow::onTouchEnded(Touch* touch, Event*)
{
    const Vec2 end = touch->getLocationInView();
    const Size& size = getContentSize();
    if (end.x > size.width || end.x < 0.f || end.y > size.height || end.y < 0.f || m_fStartX < 0.f)
        return;
    // With the default distance of 100, going from x 300 to 420 gives 120 and flips right, while
    // 300 to 220 gives -80 and does nothing; exactly 100 is not enough either.
    const float dx = end.x - m_fStartX;
    if (dx > m_fDelta)
    {
        if (m_rightCallback)
            m_rightCallback(this);
    }
    else if (dx < -m_fDelta)
    {
        if (m_leftCallback)
            m_leftCallback(this);
    }
    // Reset after the callbacks, so getStart still gives the swipe's start inside them.
    m_fStartX = -1.f;
}
