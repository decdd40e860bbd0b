#ifndef ZRN_FRAMEWORK_ZRN_LAYERUNTOUCHABLE_H
#define ZRN_FRAMEWORK_ZRN_LAYERUNTOUCHABLE_H

#include "scene/LayerColor.h"

namespace engine {
class Event;
class Touch;
}

// An invisible layer that claims and swallows every touch inside its rectangle, so that
// nothing under the window that lays it sees the touch.
class ZRN_LayerUnTouchable : public engine::LayerColor {
public:
    // The whole screen.
    ENGINE_CREATE_FUNC(ZRN_LayerUnTouchable)
    // The screen but its bottom 100 points.
    static ZRN_LayerUnTouchable* create1();
    // The screen but its bottom and top 100 points.
    static ZRN_LayerUnTouchable* create12();

    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Centred on the screen.
    void center();
    // Top edge at the top of the screen.
    void top();
    // Lower-left corner at the origin.
    void buttom();

protected:
    ZRN_LayerUnTouchable() = default;
};

#endif
