#pragma once

#include <string>

#include "framework/windows/ZRN_ResWindow.h"

#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"


// The floating name of a rage skill over its fighter: plays "show", then removes itself.
class ZRN_BattleNodeSkillName : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayoutFile = "res/VQ_Buff_JiNengMingZi_2.ccbi";

    ENGINE_CREATE_FUNC(ZRN_BattleNodeSkillName)
    ZRN_BattleNodeSkillName();

    void setSkillName(const std::string& name);
    void onAnimationCallBack();
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Label> m_pLabelSKillName;
};
