/*
 * Listens for touches from init on and decides in onTouchBegan alone which to claim; the other
 * handlers do nothing.
 */
#include "framework/windows/ZRN_TouchLayer.h"

#include "events/Touch.h"
#include "ui/TouchListenerBinder.h"

using namespace engine;

bool ZRN_TouchLayer::init()
{
    if (!Layer::init())
        return false;
    TouchListenerBinder::attach(this, true);
    return true;
}

bool ZRN_TouchLayer::onTouchBegan(Touch* touch, Event*)
{
    // A layer at (100, 50) sized 200 x 80 claims x 100 to 300.
    const Rect area(getPositionX(), getPositionY(), getContentSize().width, getContentSize().height);
    return area.containsPoint(touch->getLocation());
}

void ZRN_TouchLayer::onTouchMoved(Touch*, Event*) {}

void ZRN_TouchLayer::onTouchEnded(Touch*, Event*) {}

void ZRN_TouchLayer::onTouchCancelled(Touch*, Event*) {}
