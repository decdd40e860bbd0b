#pragma once

#include <functional>
#include <memory>

#include "adventure/ZRN_DungeonData.h"
#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine
class ZRN_Dungeon;

// The popup of one dungeon: name, recommended power, cost, rewards, stars and attempts left,
// with the challenge carried out by the chapter window through its callback. It closes itself
// when a fight is accepted (10207 result 1).
//
// Layout "res/pve_layer_dungeon.ccbi": m_pScaleSprite, m_pLabelName, m_pLabelPower,
// m_pLabelCostEnergy, m_pLabelExp, m_pLabelCoin, m_pLabelTimes, m_pLabelMaxTimes,
// m_pNode0..5, m_pNodeDropItems, m_pNodeReward1..4, m_pNodeButton, m_pNodeStar1..3,
// m_pBtnSweep ("onSweepClicked"), m_pBtnChallenge ("onChallengeClicked"); menu handlers
// "onCloseClicked", "onAdjustFormationClicked".
class ZRN_AbsolvedLayerDungeon : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/pve_layer_dungeon.ccbi";
    using Row = std::shared_ptr<ZRN_DungeonData>;

    static ZRN_AbsolvedLayerDungeon* create();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void setData(const Row& row);
    void setDungeonInfo(ZRN_Dungeon* record);
    void updateDungeonInfo();

    void onChallengeClicked(engine::Ref* sender, engine::ControlEvent event);
    void onSweepClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseClicked(engine::Ref* sender);
    void onAdjustFormationClicked(engine::Ref* sender);

    std::function<void(const Row&)> m_challengeCallback;
    std::function<void(const Row&, uint8_t)> m_sweepCallback;

protected:
    ZRN_AbsolvedLayerDungeon();

private:
    Row m_pRow;
    ZRN_Dungeon* m_pRecord = nullptr;
    engine::RefPtr<engine::Node> m_pScaleSprite;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Label> m_pLabelCostEnergy;
    engine::RefPtr<engine::Label> m_pLabelExp;
    engine::RefPtr<engine::Label> m_pLabelCoin;
    engine::RefPtr<engine::Label> m_pLabelTimes;
    engine::RefPtr<engine::Label> m_pLabelMaxTimes;
    engine::RefPtr<engine::Node> m_pNode[6];
    engine::RefPtr<engine::Node> m_pNodeDropItems;
    engine::RefPtr<engine::Node> m_pNodeReward[4];
    engine::RefPtr<engine::Node> m_pNodeButton;
    engine::RefPtr<engine::Node> m_pNodeStar[3];
    engine::RefPtr<engine::ControlButton> m_pBtnSweep;
    engine::RefPtr<engine::ControlButton> m_pBtnChallenge;
};
