#ifndef ZRN_FRAMEWORK_ZRN_FLIPWINDOW_H
#define ZRN_FRAMEWORK_ZRN_FLIPWINDOW_H

#include "scene/Layer.h"

#include <functional>

namespace engine
{
class Event;
class Touch;
} // namespace engine

// A horizontal swipe detector over its area that leaves the touch to the others: a swipe
// that ends inside the layer more than `delta` points right of where it began calls the
// rightward callback, more than `delta` left the leftward one. Positions are in view
// coordinates (origin at the top left).
class ZRN_FlipWindow : public engine::Layer
{
public:
    using FlipCallback = std::function<void(engine::Ref*)>;

    ENGINE_CREATE_FUNC(ZRN_FlipWindow)
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    float getDelta() const { return m_fDelta; }
    void setDelta(float delta) { m_fDelta = delta; }
    void setCallBack(const FlipCallback& rightward, const FlipCallback& leftward);
    // Where the last swipe began; x is -1 once it ended.
    engine::Vec2 getStart() const { return engine::Vec2(m_fStartX, m_fStartY); }

protected:
    ZRN_FlipWindow() = default;

private:
    FlipCallback m_rightCallback;
    FlipCallback m_leftCallback;
    float m_fStartX = 0.f;
    float m_fStartY = 0.f;
    float m_fDelta = 100.f;
};

#endif
