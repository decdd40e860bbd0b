#pragma once

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "ui/ScrollViewDelegate.h"

namespace engine
{
class Label;
} // namespace engine
class ZRN_MailReward;
class ZRN_RankBoosReward;

// The rank rewards of the arena (show type 1) or of the world boss (show type 2): one row per
// rank range, top row first, and the player's name, current rank and the reward that rank
// earns. It hears the two rank replies itself (10819 arena, 12453 world boss) and redraws on
// either; the controllers have stored the rank by then.
//
// Layout "res/boss_node_rewordview.ccbi", full-screen blocker: m_pLostInfo (node),
// m_pNodeList (node, the list area), m_pLabelName, m_pLabelRank (labels), m_pNodeReward1,
// m_pNodeReward2 (nodes of the player's reward icons); menu handler "onCloseClick".
class ZRN_WorldBossLayerRewardView : public ZRN_MsgWindow, public engine::ScrollViewDelegate
{
public:
    static constexpr const char* kLayout = "res/boss_node_rewordview.ccbi";
    static constexpr int kArenaRankReply = 10819;
    static constexpr int kBossRankReply = 12453;
    static constexpr int kShowArena = 1;
    static constexpr int kShowWorldBoss = 2;
    static constexpr int kListTag = 1;
    static constexpr const char* kUnranked = "未上榜";

    static ZRN_WorldBossLayerRewardView* create();
    ~ZRN_WorldBossLayerRewardView() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void setShowType(int type) { m_nShowType = type; }
    int getShowType() const { return m_nShowType; }
    // Builds the list: the top reward's row (when given), a row per range, and the others
    // reward's row (when given) from the rank after the largest last rank on. Nothing is
    // retained beyond the rows' redraws.
    virtual void setData(ZRN_MailReward* top, const engine::RefVector<ZRN_RankBoosReward>& ranges,
                         ZRN_MailReward* others);

    void onCloseClick(engine::Ref* sender);

    engine::Node* getNodeList() const { return m_pNodeList.get(); }
    engine::Label* getLabelRank() const { return m_pLabelRank.get(); }
    engine::Label* getLabelName() const { return m_pLabelName.get(); }
    engine::Node* getNodeReward(int index) const { return index == 0 ? m_pNodeReward1.get() : m_pNodeReward2.get(); }

protected:
    ZRN_WorldBossLayerRewardView();

private:
    int m_nShowType = 0;

    engine::RefPtr<engine::Node> m_pLostInfo;
    engine::RefPtr<engine::Node> m_pNodeList;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelRank;
    engine::RefPtr<engine::Node> m_pNodeReward1;
    engine::RefPtr<engine::Node> m_pNodeReward2;
};
