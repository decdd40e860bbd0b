#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine
class ZRN_PlayerBattleInfo;
class ZRN_ActivityQixiaRankData;

// One row of a player ranking (layout "res/boss_damagerank_unit.ccbi"): place (a medal for the
// first three, digits below), head, name, level and the value, marked as damage or as points.
// Every ranking fills it through a plain record, so any ranking list can build its rows with it.
//
// Layout: m_pNodeSize (row size), m_pNodeRankNum (holds the digits), m_pNodeRank123 with the
// medals m_pRankNum1..3, m_pLabelRoleName, m_pLabelDamage, m_pSpriteIcon, m_pLabelLevel,
// m_pSprDamage, m_pSprIntegrate, m_pSprBG (the alternating background).
class ZRN_BossDamageRankUnit : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/boss_damagerank_unit.ccbi";

    // What a row shows.
    struct Record
    {
        // Medals for 1 to 3 (and for 0 or below: the medal node with none), digits above.
        int place = 0;
        std::string name;
        int level = 0;
        bool male = false;
        uint32_t head = 0;
        uint8_t title = 0;
        // The value as shown.
        std::string value;
        // Marks the value as points instead of damage.
        bool points = false;
    };

    ENGINE_CREATE_FUNC(ZRN_BossDamageRankUnit)
    ZRN_BossDamageRankUnit();
    ~ZRN_BossDamageRankUnit() override;

    // Measured once on a throw-away row, kept for the process.
    static engine::Size getUnitSize();

    void onFinishedInitialize() override;
    void onResetWnd() override {}
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void setShowBG(bool show);
    // A world-boss damage entry at its place; nothing for null.
    void setDamageRankData(int place, ZRN_PlayerBattleInfo* entry);
    void setRankRecord(const Record& record);
    // A row of the partner-draw points ranking; nothing for null.
    void setQixiRankData(const ZRN_ActivityQixiaRankData* row);

    engine::Label* getRankNumLabel() const { return m_pRankNum.get(); }
    engine::Node* getNodeRank123() const { return m_pNodeRank123.get(); }
    engine::Sprite* getMedal(int place) const;
    engine::Label* getLabelRoleName() const { return m_pLabelRoleName.get(); }
    engine::Label* getLabelDamage() const { return m_pLabelDamage.get(); }
    engine::Label* getLabelLevel() const { return m_pLabelLevel.get(); }
    engine::Sprite* getSprDamage() const { return m_pSprDamage.get(); }
    engine::Sprite* getSprIntegrate() const { return m_pSprIntegrate.get(); }
    engine::NineSliceSprite* getSprBG() const { return m_pSprBG.get(); }

private:
    engine::RefPtr<engine::Label> m_pRankNum;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNodeRankNum;
    engine::RefPtr<engine::Node> m_pNodeRank123;
    engine::RefPtr<engine::Sprite> m_pRankNum1;
    engine::RefPtr<engine::Sprite> m_pRankNum2;
    engine::RefPtr<engine::Sprite> m_pRankNum3;
    engine::RefPtr<engine::Label> m_pLabelRoleName;
    engine::RefPtr<engine::Label> m_pLabelDamage;
    engine::RefPtr<engine::Sprite> m_pSpriteIcon;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Sprite> m_pSprDamage;
    engine::RefPtr<engine::Sprite> m_pSprIntegrate;
    engine::RefPtr<engine::NineSliceSprite> m_pSprBG;
};
