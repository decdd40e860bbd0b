#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine
class ZRN_ActivityQixiaProtocol;
class ZRN_MailReward;

// One reward tier of the partner-draw ranking: its ranks (a medal for a tier of rank 1, 2 or
// 3 alone, "start-end" for a range) and its first three rewards.
//
// Layout "res/qixia_unit_rewardview.ccbi": m_pNodeSize (row size), m_pLabelRankNum (label),
// m_pNodeRank123 (node of the medals), m_pRankNum1..m_pRankNum3 (medal nodes),
// m_pNodeReward1..m_pNodeReward3 (reward slots), m_pSprBG (row background). No handlers.
class ZRN_QixiaRewardUnit : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/qixia_unit_rewardview.ccbi";
    static constexpr int kSlots = 3;

    static ZRN_QixiaRewardUnit* create();
    ~ZRN_QixiaRewardUnit() override;
    // Measured once on a throw-away row, kept for the process.
    static engine::Size getUnitSize();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    void onResetWnd() override;

    // Takes the tier's ranks and rewards (the tier stays its owner's) and redraws.
    void setViewReward(ZRN_ActivityQixiaProtocol* tier);
    void setShowBG(bool show);

    // Fills up to three slots in order with the rewards (items, then partners): each slot used
    // is emptied, then gets an item icon or a partner icon with the reward's count; a reward of
    // another kind leaves its slot empty. Slots beyond the rewards are left as they are.
    static void fillRewardSlots(const ZRN_MailReward* reward, engine::Node* const (&slots)[kSlots]);

    uint16_t getRankStart() const { return m_nRankStart; }
    uint16_t getRankEnd() const { return m_nRankEnd; }
    engine::Label* getLabelRankNum() const { return m_pLabelRankNum.get(); }
    engine::Node* getNodeRank123() const { return m_pNodeRank123.get(); }
    engine::Node* getRankNum(int rank) const;
    engine::Node* getNodeReward(int index) const;
    engine::Node* getSprBG() const { return m_pSprBG.get(); }

protected:
    ZRN_QixiaRewardUnit();

private:
    uint16_t m_nRankStart = 0;
    uint16_t m_nRankEnd = 0;
    // Retained: a push of 13902 replaces the tiers while the row shows.
    engine::RefPtr<ZRN_ActivityQixiaProtocol> m_pTier;

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelRankNum;
    engine::RefPtr<engine::Node> m_pNodeRank123;
    engine::RefPtr<engine::Node> m_pRankNum1;
    engine::RefPtr<engine::Node> m_pRankNum2;
    engine::RefPtr<engine::Node> m_pRankNum3;
    engine::RefPtr<engine::Node> m_pNodeReward1;
    engine::RefPtr<engine::Node> m_pNodeReward2;
    engine::RefPtr<engine::Node> m_pNodeReward3;
    engine::RefPtr<engine::Node> m_pSprBG;
};
