#pragma once

#include <memory>

#include "adventure/ZRN_DungeonData.h"
#include "adventure/ZRN_OnekeySweepData.h"
#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class ScrollView;
class Sprite;
} // namespace engine

// A sweep shown round by round, one a second: the running coin and experience sums, the
// progress, and the rounds' other rewards merged into an icon grid of four a row; at the end
// why the sweep stopped and the bonus rewards. Kept beside the result list of the dungeon
// popup, which is what the campaign shows.
//
// Layout "res/pve_layer_sweep.ccbi": m_pNodeEnd, m_pNodeContainer (nodes), m_pOver,
// m_pNameLabel, m_pLabelProcess, m_pCoinLabel, m_pTTFReward, m_pExpLabel (labels),
// m_pSpriteReward (sprite); menu handlers "onCloseClick" and "onOverClick" (both close).
class ZRN_AbsolvedLayerSweep : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/pve_layer_sweep.ccbi";
    static constexpr const char* kShowKey = "ZRN_AbsolvedLayerSweep";
    static constexpr int kIconsPerRow = 4;

    ENGINE_CREATE_FUNC(ZRN_AbsolvedLayerSweep)
    ~ZRN_AbsolvedLayerSweep() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override {}

    void setDungeonData(const std::shared_ptr<ZRN_DungeonData>& row, uint16_t leftTimes);
    // The body of a successful sweep reply after its status; the rounds then show one a second.
    void RecvBattleDungeonRaids(ZRN_MsgBuffer* body);
    // Shows the next round, or the end after the last one.
    void showSweep();

    const engine::RefVector<ZRN_RewardData>& getShownRewards() const { return m_vRewards; }

    void onCloseClick(engine::Ref* sender);
    void onOverClick(engine::Ref* sender);

protected:
    ZRN_AbsolvedLayerSweep();

private:
    void addRound(const ZRN_RewardInfo& round);
    void rebuildGrid();
    void showEnd();

    std::shared_ptr<ZRN_DungeonData> m_pRow;
    uint16_t m_nLeftTimes = 0;
    ZRN_OnekeySweepData m_data;
    size_t m_nShown = 0;
    uint32_t m_nCoin = 0;
    uint32_t m_nExp = 0;
    engine::RefVector<ZRN_RewardData> m_vRewards;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::Node> m_pNodeEnd;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Label> m_pOver;
    engine::RefPtr<engine::Label> m_pNameLabel;
    engine::RefPtr<engine::Label> m_pLabelProcess;
    engine::RefPtr<engine::Label> m_pCoinLabel;
    engine::RefPtr<engine::Label> m_pTTFReward;
    engine::RefPtr<engine::Label> m_pExpLabel;
    engine::RefPtr<engine::Sprite> m_pSpriteReward;
};
