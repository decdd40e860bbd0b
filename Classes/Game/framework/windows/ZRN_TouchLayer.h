#ifndef ZRN_FRAMEWORK_ZRN_TOUCHLAYER_H
#define ZRN_FRAMEWORK_ZRN_TOUCHLAYER_H

#include "scene/Layer.h"

namespace engine
{
class Event;
class Touch;
} // namespace engine

// A layer that claims and swallows the touches inside its rectangle (position and content
// size, edges inside).
class ZRN_TouchLayer : public engine::Layer
{
public:
    ENGINE_CREATE_FUNC(ZRN_TouchLayer)
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

protected:
    ZRN_TouchLayer() = default;
};

#endif
