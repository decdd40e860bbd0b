#pragma once

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Sprite;
class NineSliceSprite;
} // namespace engine
class ZRN_MailReward;
class ZRN_RewardData;
class ZRN_RankBoosReward;

// One row of the rank reward view: the rank or range with its medal, and the first two rewards
// of the range. A row of the top reward (first rank 0) shows the medal 0; a row open at its end
// (last rank -1) shows "N~".
//
// Layout "res/boss_unit_rewordview.ccbi": m_pNodeSize (node, the row size), m_pLabelRankNum
// (label), m_pNodeRank123 (node of the medals), m_pRankNum0..m_pRankNum3 (sprites),
// m_pNodeReward1, m_pNodeReward2 (nodes of the two reward icons), m_pSprBG (scale-9 sprite,
// the alternating background). No handlers.
class ZRN_BossRewardUnit : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/boss_unit_rewordview.ccbi";

    static ZRN_BossRewardUnit* create();
    ~ZRN_BossRewardUnit() override;
    // Measured once from a row built for it; (-1, -1) while none could be built.
    static engine::Size getUnitSize();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    void onResetWnd() override;

    void setShowBG(bool show);
    // A row from `first` on with no last rank (0: the top reward). The reward is not retained.
    void setMailReward(int first, ZRN_MailReward* reward);
    void setRankReward(ZRN_RankBoosReward* range);

    // The font size of a rank text of that many characters: 48 below 5, 36 for 5 or 6, 30 up
    // to 10, 24 above; set on the label when one is given.
    static float getFontSizeByLength(engine::Label* label, size_t length);
    // Empties both nodes, then shows the first two rewards in them: an item icon with the count
    // for an item reward, a partner cell for a partner reward.
    static void showRewards(const ZRN_MailReward* reward, engine::Node* first, engine::Node* second);
    // A partner cell for a partner reward, else an item icon with the count.
    static engine::Node* createRewardIcon(ZRN_RewardData* reward);

    int getFirstRank() const { return m_nFirstRank; }
    int getLastRank() const { return m_nLastRank; }
    engine::Label* getLabelRankNum() const { return m_pLabelRankNum.get(); }
    engine::Node* getNodeRank123() const { return m_pNodeRank123.get(); }
    engine::Sprite* getRankNum(int medal) const;
    engine::Node* getNodeReward(int index) const { return index == 0 ? m_pNodeReward1.get() : m_pNodeReward2.get(); }
    engine::NineSliceSprite* getSprBG() const { return m_pSprBG.get(); }

protected:
    ZRN_BossRewardUnit();

private:
    int m_nFirstRank = 0;
    int m_nLastRank = -1;
    ZRN_MailReward* m_pReward = nullptr;

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelRankNum;
    engine::RefPtr<engine::Node> m_pNodeRank123;
    engine::RefPtr<engine::Sprite> m_pRankNum0;
    engine::RefPtr<engine::Sprite> m_pRankNum1;
    engine::RefPtr<engine::Sprite> m_pRankNum2;
    engine::RefPtr<engine::Sprite> m_pRankNum3;
    engine::RefPtr<engine::Node> m_pNodeReward1;
    engine::RefPtr<engine::Node> m_pNodeReward2;
    engine::RefPtr<engine::NineSliceSprite> m_pSprBG;
};
