#ifndef ZRN_FRAMEWORK_ZRN_LAYERTUTORIALUNTOUCHABLE_H
#define ZRN_FRAMEWORK_ZRN_LAYERTUTORIALUNTOUCHABLE_H

#include "framework/windows/ZRN_LayerUnTouchable.h"

// The guide's touch blocker: claims every touch on the screen except those inside one hole,
// a circle (centre and radius; strictly inside) or, with the area flag, a rectangle around the
// centre (edges inside), so that only the highlighted control can be pressed. The centre is
// in screen coordinates; the layer's own place and size do not matter. With radius 0 and no
// area every touch is claimed.
class ZRN_LayerTutorialUnTouchable : public ZRN_LayerUnTouchable
{
public:
    // Of that size, centred on the screen; null when it cannot be made.
    static ZRN_LayerTutorialUnTouchable* create(float width, float height);

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    virtual const engine::Size& getAreaSize() const { return m_areaSize; }
    virtual float getRadius() const { return m_fRadius; }
    virtual void setRadius(float radius) { m_fRadius = radius; }
    virtual bool getUseAreaSize() const { return m_bUseAreaSize; }
    virtual void setUseAreaSize(bool use) { m_bUseAreaSize = use; }
    void setCenter(const engine::Vec2& center) { m_vCenter = center; }
    const engine::Vec2& getCenter() const { return m_vCenter; }
    void setAreaSize(const engine::Size& size) { m_areaSize = size; }

    // Whether a touch at `point` falls into the hole (and so is let through).
    bool isInHole(const engine::Vec2& point) const;

protected:
    ZRN_LayerTutorialUnTouchable() = default;

private:
    engine::Size m_areaSize;
    engine::Vec2 m_vCenter;
    float m_fRadius = 0.f;
    bool m_bUseAreaSize = false;
};

#endif
