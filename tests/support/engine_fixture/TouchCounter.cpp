/*
 * Counts the touches offered to the layer. Its listener claims each one by returning true and,
 * with swallowing on, keeps it from the listeners after it.
 */
#include "TouchCounter.h"

#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "scene/Director.h"

using namespace engine;

bool TouchCounter::init()
{
    if (!Layer::init())
        return false;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch*, Event*) {
        ++touches;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}
