/*
 * Blocks touches through one swallowing listener that init registers and that forwards its events
 * to the virtual onTouch methods. A subclass can therefore change what is blocked by overriding
 * onTouchBegan alone. create1 and create12 start from the layer that create() returns, reduce its
 * height and then place it, in that order because top() and center() read the content size.
 */
#include "framework/windows/ZRN_LayerUnTouchable.h"

#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "events/Touch.h"
#include "scene/Director.h"

using namespace engine;

namespace {

constexpr float kStrip = 100.f;

Size screenSize()
{
    return Director::getInstance()->getWinSize();
}

} // namespace

ZRN_LayerUnTouchable* ZRN_LayerUnTouchable::create1()
{
    ZRN_LayerUnTouchable* layer = create();
    if (layer) {
        // On a screen 960 high the layer becomes 860 high, and top() then sets y to 960 - 860 =
        // 100, which leaves the bottom strip free.
        layer->changeHeight(layer->getContentSize().height - kStrip);
        layer->top();
    }
    return layer;
}

ZRN_LayerUnTouchable* ZRN_LayerUnTouchable::create12()
{
    ZRN_LayerUnTouchable* layer = create();
    if (layer) {
        // On a screen 960 high this gives 760, and center() sets y to (960 - 760) / 2 = 100, so a
        // strip stays free at both ends.
        layer->changeHeight(layer->getContentSize().height - 2 * kStrip);
        layer->center();
    }
    return layer;
}

bool ZRN_LayerUnTouchable::init()
{
    if (!initWithColor(Color4B(125, 125, 125, 0)))
        return false;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    // A touch that onTouchBegan claims goes no further down; one it refuses still reaches the
    // listeners below.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    center();
    return true;
}

bool ZRN_LayerUnTouchable::onTouchBegan(Touch* touch, Event*)
{
    // The position serves as the lower-left corner, whatever the anchor point, and is compared
    // with the touch's screen location. This fits as long as the parent sits unscaled at the
    // screen's origin.
    Rect area(getPositionX(), getPositionY(), getContentSize().width, getContentSize().height);
    return area.containsPoint(touch->getLocation());
}

void ZRN_LayerUnTouchable::onTouchMoved(Touch*, Event*) {}

void ZRN_LayerUnTouchable::onTouchEnded(Touch*, Event*) {}

void ZRN_LayerUnTouchable::onTouchCancelled(Touch*, Event*) {}

void ZRN_LayerUnTouchable::center()
{
    Size screen = screenSize();
    setPosition((screen.width - getContentSize().width) / 2, (screen.height - getContentSize().height) / 2);
}

void ZRN_LayerUnTouchable::top()
{
    setAnchorPoint(Vec2(0.f, 1.f));
    setPosition(0.f, screenSize().height - getContentSize().height);
}

void ZRN_LayerUnTouchable::buttom()
{
    setPosition(0.f, 0.f);
}
