#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "ui/Control.h"

namespace engine
{
class ControlButton;
class Label;
} // namespace engine
class ZRN_DinnerData;

// The meal-time energy's pane in the activity centre: the two meals (the open one
// highlighted), the energy and vigour of the open period and a claim button for each. It
// looks at the server clock every second, so a period's buttons are enabled only while it is
// open and its portion can be taken.
//
// Layout "res/activity_layer_tfkz.ccbi":
//   scale9sprite    the plate (kept only)
//   m_pBtnTili      control button, "onDrawTiliClicked"
//   m_pBtnJingli    control button, "onDrawJingLiClicked"
//   m_pLabel1       label, the first meal
//   m_pLabel2       label, the second meal
//   m_pLabelTili    label, "%d点体力"
//   m_pLabelJingLi  label, "%d点精力"
//
// Messages (after the controller of 405): 10127 a claim (its floating text), 11944 the
// periods and 11902 the welfare list redraw the pane.
class ZRN_ActivityLayerTfkz : public ZRN_MsgWindow
{
public:
    static constexpr int kWelfareListReply = 11902;

    static ZRN_ActivityLayerTfkz* create();
    ~ZRN_ActivityLayerTfkz() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void onDrawTiliClicked(engine::Ref* sender, engine::ControlEvent event);
    void onDrawJingLiClicked(engine::Ref* sender, engine::ControlEvent event);

    // The caps a claim may not pass: the role's energy cap from the server (the constants'
    // "max_energy" while it has none) and the role's own vigour cap.
    static int energyCap();
    static int vigourCap();

    ZRN_DinnerData* getCurrentDinner() const { return m_pCurrent.get(); }
    engine::ControlButton* getEnergyButton() const { return m_pBtnTili.get(); }
    engine::ControlButton* getVigourButton() const { return m_pBtnJingli.get(); }
    engine::Label* getEnergyLabel() const { return m_pLabelTili.get(); }
    engine::Label* getVigourLabel() const { return m_pLabelJingLi.get(); }
    engine::Label* getMealLabel(int type) const { return type == 1 ? m_pLabel1.get() : m_pLabel2.get(); }

protected:
    ZRN_ActivityLayerTfkz();

private:
    engine::RefPtr<engine::Node> scale9sprite;
    engine::RefPtr<engine::ControlButton> m_pBtnTili;
    engine::RefPtr<engine::ControlButton> m_pBtnJingli;
    engine::RefPtr<engine::Label> m_pLabel1;
    engine::RefPtr<engine::Label> m_pLabel2;
    engine::RefPtr<engine::Label> m_pLabelTili;
    engine::RefPtr<engine::Label> m_pLabelJingLi;
    // The period shown last; retained, as a new 11944 replaces the controller's list.
    engine::RefPtr<ZRN_DinnerData> m_pCurrent;
};
