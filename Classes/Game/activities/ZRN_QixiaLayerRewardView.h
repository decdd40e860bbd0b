#pragma once

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "ui/ScrollViewDelegate.h"

#include <functional>

namespace engine
{
class Label;
} // namespace engine
class ZRN_ActivityQixiaProtocol;
class ZRN_ActivityQixiaRankData;

// The limited draw's rank rewards (one row per tier, with the rewards of the player's rank) or
// its points ranking (one world-boss rank row per player), top first.
//
// Layout "res/qixia_node_rewardview.ccbi", blocker all but the bottom strip: m_pLostInfo
// (node), m_pNodeList (the tier list area), m_pLabelTitle, m_pLabelName, m_pLabelRank
// (labels), m_pNodeReward1..m_pNodeReward3 (the player's reward slots), m_pNodeJifenList (the
// ranking area); menu handler "onCloseClick".
class ZRN_QixiaLayerRewardView : public ZRN_ResWindow, public engine::ScrollViewDelegate
{
public:
    static constexpr const char* kLayout = "res/qixia_node_rewardview.ccbi";
    static constexpr int kListTag = 1;

    static ZRN_QixiaLayerRewardView* create();
    ~ZRN_QixiaLayerRewardView() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;

    // Rank-reward mode: the tiers and the rewards of the limited draw's rank.
    void setRewadView(const engine::RefVector<ZRN_ActivityQixiaProtocol>& tiers);
    // Ranking mode: one row per ranked player, in the given order.
    void setIntegrateRank(const engine::RefVector<ZRN_ActivityQixiaRankData>& ranking);

    void onCloseClick(engine::Ref* sender);

    engine::Node* getNodeList() const { return m_pNodeList.get(); }
    engine::Node* getNodeJifenList() const { return m_pNodeJifenList.get(); }
    engine::Label* getLabelTitle() const { return m_pLabelTitle.get(); }
    engine::Label* getLabelName() const { return m_pLabelName.get(); }
    engine::Label* getLabelRank() const { return m_pLabelRank.get(); }
    engine::Node* getNodeReward(int index) const;

protected:
    ZRN_QixiaLayerRewardView();

private:
    // Replaces the list of `listNode` (tag 1) with n rows of that size, the first at the top;
    // nothing for n = 0.
    void buildList(engine::Node* listNode, size_t n, const engine::Size& rowSize,
                   const std::function<engine::Node*(size_t index, bool showBG)>& makeRow);

    engine::RefPtr<engine::Node> m_pLostInfo;
    engine::RefPtr<engine::Node> m_pNodeList;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelRank;
    engine::RefPtr<engine::Node> m_pNodeReward1;
    engine::RefPtr<engine::Node> m_pNodeReward2;
    engine::RefPtr<engine::Node> m_pNodeReward3;
    engine::RefPtr<engine::Node> m_pNodeJifenList;
};
