#pragma once

#include "framework/windows/ZRN_ResWindow.h"

#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"
#include "events/EventTouch.h"
#include "events/Touch.h"


// The explanation of the team-synergy gauge (its text is the layout's). Any touch closes it
// and reaches nothing below.
class ZRN_BattleLayerMoqiDescription : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayoutFile = "res/battle_layer_moqi_description.ccbi";

    ENGINE_CREATE_FUNC(ZRN_BattleLayerMoqiDescription)
    ZRN_BattleLayerMoqiDescription();

    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

private:
    engine::RefPtr<engine::Label> m_pLabelDescription;
};
