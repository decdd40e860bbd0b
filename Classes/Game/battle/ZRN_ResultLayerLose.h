#pragma once

#include "battle/ZRN_ResultLayerBase.h"

namespace engine
{
class ControlButton;
class Label;
} // namespace engine

// The window over the stage after a lost battle, with four advice buttons that leave the
// battle straight into the equipment (onClick1, onClick2) or the partner function (onClick3,
// onClick4).
//
// Layout "res/result_layer_lose.ccbi" (full-screen touch blocker):
//   m_pLabelTip, m_pLabelDes, m_pLabelBQ (outlined)          labels
//   m_pNodeUpdate, m_pNodeReward1, m_pNodeReward2, m_pNodeBoss, m_pNodeTitle, m_pNodeTip nodes
//   m_pBtnCenter, m_pBtnOnceMore, m_pBtnRight                control buttons
//   controls onClick1..onClick4, onRightClicked, onCenterClicked, onOnceMoreClicked
class ZRN_ResultLayerLose : public ZRN_ResultLayerBase
{
public:
    static constexpr const char* kLayoutFile = "res/result_layer_lose.ccbi";
    static constexpr int kEquipFunction = 106;
    static constexpr int kPartnerFunction = 401;
    enum LoseType
    {
        kDefeat = 0,
        kBossResult = 1
    };

    ENGINE_CREATE_FUNC(ZRN_ResultLayerLose)
    ZRN_ResultLayerLose();
    ~ZRN_ResultLayerLose() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void setOnceMoreCallBack(const Callback& callback) { m_onceMoreCallback = callback; }

    void onClick1(engine::Ref* sender, engine::ControlEvent event);
    void onClick2(engine::Ref* sender, engine::ControlEvent event);
    void onClick3(engine::Ref* sender, engine::ControlEvent event);
    void onClick4(engine::Ref* sender, engine::ControlEvent event);
    void onRightClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCenterClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOnceMoreClicked(engine::Ref* sender, engine::ControlEvent event);

    // Leaves the battle for the function: pops the running scene unless it is the main
    // scene, which enters the function on its next entry, and tells the guide the battle
    // is over. Once, like every other way out of the window.
    void leaveFor(int functionType);

    // 0 defeat, 1 boss result; any other value leaves the title empty.
    void setLoseType(int type);
    int getLoseType() const { return m_nLoseType; }

    engine::Label* getLabelTip() const { return m_pLabelTip.get(); }
    engine::Node* getNodeUpdate() const { return m_pNodeUpdate.get(); }
    engine::Node* getNodeReward1() const { return m_pNodeReward1.get(); }
    engine::Node* getNodeReward2() const { return m_pNodeReward2.get(); }
    engine::Node* getNodeBoss() const { return m_pNodeBoss.get(); }
    engine::Node* getNodeTip() const { return m_pNodeTip.get(); }
    engine::Node* getNodeTitle() const { return m_pNodeTitle.get(); }
    engine::ControlButton* getBtnCenter() const { return m_pBtnCenter.get(); }
    engine::ControlButton* getBtnOnceMore() const { return m_pBtnOnceMore.get(); }
    engine::ControlButton* getBtnRight() const { return m_pBtnRight.get(); }

private:
    Callback m_onceMoreCallback;
    int m_nLoseType = -1;

    engine::RefPtr<engine::Label> m_pLabelTip;
    engine::RefPtr<engine::Node> m_pNodeUpdate;
    engine::RefPtr<engine::Node> m_pNodeReward1;
    engine::RefPtr<engine::Node> m_pNodeReward2;
    engine::RefPtr<engine::Node> m_pNodeBoss;
    engine::RefPtr<engine::ControlButton> m_pBtnCenter;
    engine::RefPtr<engine::ControlButton> m_pBtnOnceMore;
    engine::RefPtr<engine::ControlButton> m_pBtnRight;
    engine::RefPtr<engine::Node> m_pNodeTitle;
    engine::RefPtr<engine::Label> m_pLabelDes;
    engine::RefPtr<engine::Node> m_pNodeTip;
    engine::RefPtr<engine::Label> m_pLabelBQ;
};
