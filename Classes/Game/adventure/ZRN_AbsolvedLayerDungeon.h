#pragma once

#include <functional>
#include <memory>

#include "adventure/ZRN_DungeonData.h"
#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "ui/TableViewDataSource.h"

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine
class ZRN_Dungeon;
class ZRN_RewardData;
class ZRN_RewardInfo;
class ZRN_RewardLayerShow;

// The popup of one dungeon: name, recommended power, enemies, drops, cost, rewards, stars and
// attempts left. The challenge and the sweep request are carried out by the chapter window
// through its callbacks; the popup runs the sweep's gates, shows the sweep's rounds (it is the
// result list's data source), runs the reset dialogue and opens the formation. It closes
// itself when a fight is accepted (10207 result 1).
//
// Messages: 10215 sweep reply, 10222 reset reply, 10618 item use, 10204 chapter detail,
// 10114 energy push (from construction); 10207 fight reply (once initialised).
//
// Layout "res/pve_layer_dungeon.ccbi": m_pScaleSprite, m_pLabelName, m_pLabelPower,
// m_pLabelCostEnergy, m_pLabelExp, m_pLabelCoin, m_pLabelTimes, m_pLabelMaxTimes,
// m_pNode0..5, m_pNodeDropItems, m_pNodeReward1..4, m_pNodeButton, m_pNodeStar1..3,
// m_pBtnSweep ("onSweepClicked"), m_pBtnChallenge ("onChallengeClicked"); menu handlers
// "onCloseClicked", "onAdjustFormationClicked".
class ZRN_AbsolvedLayerDungeon : public ZRN_MsgWindow, public engine::TableViewDataSource
{
public:
    static constexpr const char* kLayout = "res/pve_layer_dungeon.ccbi";
    static constexpr int kEnergyPush = 10114;
    static constexpr int kItemUseReply = 10618;
    // At most this many rounds per sweep.
    static constexpr uint16_t kMaxSweep = 10;
    using Row = std::shared_ptr<ZRN_DungeonData>;

    // The rounds to offer: energy / cost, bounded by the attempts left and by 10; an energy
    // below the cost, or a cost of 0, leaves only the attempts and 10 as bounds.
    static uint16_t sweepCount(uint32_t energy, uint16_t cost, uint16_t left);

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

    // requested 1 sweeps once, any other request above 1 the rounds offered; 0 asks first.
    void onGotoSweep(uint16_t requested);
    void onGotoReset();
    void recvOnkeySweep(ZRN_MsgBuffer* body);
    void onOnekeySweepComplate(ZRN_RewardLayerShow* show);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    const engine::RefVector<ZRN_RewardInfo>& getSweepRounds() const { return m_vSweepRounds; }

    std::function<void(const Row&)> m_challengeCallback;
    std::function<void(const Row&, uint8_t)> m_sweepCallback;

protected:
    ZRN_AbsolvedLayerDungeon();

private:
    void showEnemies();
    void showDrops();
    void sweep(uint16_t count);
    void recvDungeonReset(ZRN_MsgBuffer* body);
    // The round shown in cell `index`, newest first; null outside the list.
    ZRN_RewardInfo* roundAt(ssize_t index) const;

    Row m_pRow;
    ZRN_Dungeon* m_pRecord = nullptr;
    engine::RefVector<ZRN_RewardInfo> m_vSweepRounds;
    engine::RefVector<ZRN_RewardData> m_vSweepBonus;
    engine::Vec2 m_buttonPosition;
    engine::Size m_backgroundSize;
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
