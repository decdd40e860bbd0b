#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class Event;
class EventListenerTouchOneByOne;
class LayerColor;
class Touch;
} // namespace engine
class ZRN_FormationNodeShow;
class ZRN_FunctionFormation;

// The carousel of the formation: six figures on an ellipse that a horizontal drag turns;
// on release it turns on at 1 rad/s until the nearest figure stands in front, and that one
// speaks. An empty figure opens the partner picker; a partner's figure opens the formation
// window at its position. Built in code: its touch area is an invisible band 400 points high.
// Messages: 10408.
class ZRN_LayerTeamRound : public ZRN_FunctionWindow
{
public:
    static constexpr int kFigures = 6;
    static constexpr float kRadiusX = 250.f;
    static constexpr float kRadiusY = 100.f;
    static constexpr float kDragFactor = 0.01f;
    static constexpr float kSnapSpeed = 1.0f;
    static constexpr float kBandHeight = 400.f;

    // Bind the controller before init, which lays out the figures from its slots.
    ZRN_LayerTeamRound();
    ~ZRN_LayerTeamRound() override;

    bool init() override;
    bool setFunctionInterface(ZRN_Function* function) override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void update(float dt) override;

    void initTeamPos();
    void setCenter(const engine::Vec2& center);
    // Depth by height on screen (the lowest in front) and scale by angle.
    void updateZoder();
    void onSelect(int tag);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // The scale of a figure at that angle: 0.7 in front, 0.4 at the back.
    static float scaleAt(float angle);
    // The figure of that tag (1..6); null otherwise.
    ZRN_FormationNodeShow* getFigure(int tag) const;
    bool isSnapping() const { return m_bSnapping; }
    engine::LayerColor* getTouchArea() const { return m_pTouchArea.get(); }

private:
    void turn(float delta);

    float m_fSpeed;
    float m_fTarget;
    float m_fProgress;
    bool m_bSnapping;
    int m_nSelectTag;
    uint8_t m_nTargetPos;
    engine::Vec2 m_center;
    engine::RefPtr<engine::LayerColor> m_pTouchArea;
    ZRN_FunctionFormation* m_pFormation;
    engine::RefVector<ZRN_FormationNodeShow> m_vFigures;
    engine::RefVector<ZRN_FormationNodeShow> m_vDepth;
    uint16_t m_nLastSpoken;
};
