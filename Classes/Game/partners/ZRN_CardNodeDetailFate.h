#pragma once

#include <functional>

#include "framework/windows/ZRN_ResWindow.h"
#include "partners/ZRN_PartnerAblity.h"

namespace engine
{
class ControlButton;
class Label;
}

// The fate panel of the partner detail window: the fate level and the way to the fate
// panel of the culture window, behind its level gate. Drawn below its origin, centred.
//
// Layout "res/card_node_detail_fate.ccbi":
//   m_pNodeSize    node     the panel's size
//   m_pBtnFate     control  "onUpdateLevelClicked"
//   m_pLabelName   label    the fate level
//   m_pLabelTalent label    the panel's title
class ZRN_CardNodeDetailFate : public ZRN_ResWindow, public ZRN_PartnerAblity
{
public:
    using PartnerCallback = std::function<void(ZRN_PartnerData*)>;

    ENGINE_CREATE_FUNC(ZRN_CardNodeDetailFate)
    ~ZRN_CardNodeDetailFate() override;

    void onFinishedInitialize() override;
    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onRefresh() override;

    void setFateCallBack(const PartnerCallback& callback) { m_fateCallback = callback; }

protected:
    ZRN_CardNodeDetailFate();

private:
    void onUpdateLevelClicked(engine::Ref* sender, engine::ControlEvent event);

    PartnerCallback m_fateCallback;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::ControlButton> m_pBtnFate;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelTalent;
};
