#pragma once

#include <cstdint>
#include <functional>

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Menu;
class Sprite;
} // namespace engine
class ZRN_RankPvpData;

// One opponent of the arena list: head, name, level, fight power, the rank as a medal (1 to 3)
// or in digits, and the fight button when the row can be fought and is not the player's own.
// The head opens the team comparison.
//
// Layout "res/arena_node_pvpunit.ccbi": m_pNodeSize (node, the cell size), m_pLabelRoleName,
// m_pLabelLevel, m_pLabelPower, m_pLabelTiaozhan (labels), m_pSpriteIcon (sprite, the head),
// m_pNodeRankNum (node of the digits), m_pNodeRank123 (node of the medals), m_pRankNum1..3
// (sprites), m_pNodeBattle (node of the fight button), m_pMenu, m_pMenuFight (menus); menu
// handlers "onFightClicked" and "onCompareClick".
class ZRN_PvpRankNode : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/arena_node_pvpunit.ccbi";
    using FightCallback = std::function<void(ZRN_RankPvpData*)>;
    using CompareCallback = std::function<void(uint32_t roleId)>;

    // Null when the layout cannot be built. The record is retained.
    static ZRN_PvpRankNode* create(ZRN_RankPvpData* record);
    ~ZRN_PvpRankNode() override;
    // Measured once from a row without a record.
    static engine::Size getUnitSize();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void raiseTutroialNodes() override;

    void SetDataPvpData(ZRN_RankPvpData* record);
    ZRN_RankPvpData* getData() const { return m_pData.get(); }
    void setCompareProcess(CompareCallback callback) { m_compareCallback = std::move(callback); }

    void onFightClicked(engine::Ref* sender);
    void onCompareClick(engine::Ref* sender);

    FightCallback m_fightCallback;

    engine::Label* getRankLabel() const { return m_pRankLabel.get(); }
    engine::Node* getNodeRank123() const { return m_pNodeRank123.get(); }
    engine::Sprite* getRankMedal(int rank) const;
    engine::Node* getNodeBattle() const { return m_pNodeBattle.get(); }
    engine::Sprite* getSpriteIcon() const { return m_pSpriteIcon.get(); }

protected:
    ZRN_PvpRankNode();

private:
    engine::RefPtr<ZRN_RankPvpData> m_pData;
    CompareCallback m_compareCallback;
    engine::RefPtr<engine::Label> m_pRankLabel;

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelRoleName;
    engine::RefPtr<engine::Sprite> m_pSpriteIcon;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Node> m_pNodeRankNum;
    engine::RefPtr<engine::Node> m_pNodeRank123;
    engine::RefPtr<engine::Sprite> m_pRankNum1;
    engine::RefPtr<engine::Sprite> m_pRankNum2;
    engine::RefPtr<engine::Sprite> m_pRankNum3;
    engine::RefPtr<engine::Node> m_pNodeBattle;
    engine::RefPtr<engine::Menu> m_pMenu;
    engine::RefPtr<engine::Menu> m_pMenuFight;
    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Label> m_pLabelTiaozhan;
};
