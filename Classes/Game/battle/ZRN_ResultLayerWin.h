#pragma once

#include <array>

#include "battle/ZRN_ResultLayerBase.h"

namespace engine
{
class ControlButton;
class Label;
} // namespace engine

// The window over the stage after a won battle; the mode's result filler decides what of
// the layout shows.
//
// Layout "res/result_layer_win.ccbi" (full-screen touch blocker):
//   m_pBtnCenterClieck, m_pBtnLeftClick, m_pBtnRightOK       control buttons
//   m_pNodeBannerReward1, m_pNodeBannerReward2               banner holders
//   m_pNodeStar, m_pStar1..m_pStar3                          dungeon stars
//   m_pNodeRewardItems, m_pNodeReward1..m_pNodeReward8       reward cells and holders
//   m_pNodeRank, m_pLabelRank, m_pLabelUpRank                arena rank line
//   m_pNodeRound, m_pLabelRound                              the line under the title
//   m_pNodeBoss, m_pLabelBossDamage                          boss or trainer-road line
//   m_pNodeTitle                                             holder of the title animation
//   m_pLabelHDWP, m_pLabelPMBH                               outlined labels
//   controls onOkClicked, onCompareClicked, onRightOkClicked
class ZRN_ResultLayerWin : public ZRN_ResultLayerBase
{
public:
    static constexpr const char* kLayoutFile = "res/result_layer_win.ccbi";
    static constexpr int kRewardHolders = 8;
    enum WinType
    {
        kPerfectWin = 1,
        kCoolWin = 2,
        kNarrowWin = 3,
        kBossResult = 4
    };

    ENGINE_CREATE_FUNC(ZRN_ResultLayerWin)
    ZRN_ResultLayerWin();
    ~ZRN_ResultLayerWin() override;

    // Lets the filler fill the window.
    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void setCompareCallBack(const Callback& callback) { m_compareCallback = callback; }
    void setRightCallBack(const Callback& callback) { m_rightCallback = callback; }

    void onOkClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCompareClicked(engine::Ref* sender, engine::ControlEvent event);
    void onRightOkClicked(engine::Ref* sender, engine::ControlEvent event);

    // Empties the title, then shows the type's title; any other type leaves it empty.
    void setWinType(int type);
    int getWinType() const { return m_nWinType; }

    engine::ControlButton* getBtnCenter() const { return m_pBtnCenterClieck.get(); }
    engine::ControlButton* getBtnLeft() const { return m_pBtnLeftClick.get(); }
    engine::ControlButton* getBtnRight() const { return m_pBtnRightOK.get(); }
    engine::Node* getBannerHolder(int index) const;
    engine::Node* getNodeStar() const { return m_pNodeStar.get(); }
    engine::Node* getStar(int index) const;
    engine::Node* getNodeRewardItems() const { return m_pNodeRewardItems.get(); }
    // Holders 1..8; null outside.
    engine::Node* getRewardHolder(int index) const;
    engine::Node* getNodeRank() const { return m_pNodeRank.get(); }
    engine::Label* getLabelRank() const { return m_pLabelRank.get(); }
    engine::Label* getLabelUpRank() const { return m_pLabelUpRank.get(); }
    engine::Node* getNodeRound() const { return m_pNodeRound.get(); }
    engine::Label* getLabelRound() const { return m_pLabelRound.get(); }
    engine::Node* getNodeBoss() const { return m_pNodeBoss.get(); }
    engine::Label* getLabelBossDamage() const { return m_pLabelBossDamage.get(); }
    engine::Node* getNodeTitle() const { return m_pNodeTitle.get(); }

private:
    Callback m_compareCallback;
    Callback m_rightCallback;
    int m_nWinType = 0;

    engine::RefPtr<engine::ControlButton> m_pBtnCenterClieck;
    engine::RefPtr<engine::ControlButton> m_pBtnLeftClick;
    engine::RefPtr<engine::ControlButton> m_pBtnRightOK;
    engine::RefPtr<engine::Node> m_pNodeBannerReward1;
    engine::RefPtr<engine::Node> m_pNodeBannerReward2;
    engine::RefPtr<engine::Node> m_pNodeStar;
    engine::RefPtr<engine::Node> m_pStar1;
    engine::RefPtr<engine::Node> m_pStar2;
    engine::RefPtr<engine::Node> m_pStar3;
    engine::RefPtr<engine::Node> m_pNodeRewardItems;
    engine::RefPtr<engine::Node> m_pNodeReward1;
    engine::RefPtr<engine::Node> m_pNodeReward2;
    engine::RefPtr<engine::Node> m_pNodeReward3;
    engine::RefPtr<engine::Node> m_pNodeReward4;
    engine::RefPtr<engine::Node> m_pNodeReward5;
    engine::RefPtr<engine::Node> m_pNodeReward6;
    engine::RefPtr<engine::Node> m_pNodeReward7;
    engine::RefPtr<engine::Node> m_pNodeReward8;
    engine::RefPtr<engine::Node> m_pNodeRank;
    engine::RefPtr<engine::Label> m_pLabelRank;
    engine::RefPtr<engine::Label> m_pLabelUpRank;
    engine::RefPtr<engine::Node> m_pNodeRound;
    engine::RefPtr<engine::Label> m_pLabelRound;
    engine::RefPtr<engine::Node> m_pNodeBoss;
    engine::RefPtr<engine::Label> m_pLabelBossDamage;
    engine::RefPtr<engine::Node> m_pNodeTitle;
    engine::RefPtr<engine::Label> m_pLabelHDWP;
    engine::RefPtr<engine::Label> m_pLabelPMBH;
};
