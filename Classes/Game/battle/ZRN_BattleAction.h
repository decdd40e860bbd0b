#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>

#include "framework/tables/ZRN_ServerData.h"

#include "base/Vec2.h"

class ZRN_SkillAction;

// One step of a battle record: who acts, the kind of step, its timing action, what changes
// and whom it aims at.
class ZRN_BattleAction : public ZRN_ServerData
{
public:
    static constexpr int kMaxTargets = 6;

    // Step types.
    static constexpr int8_t kTypePlot = 1;
    static constexpr int8_t kTypeBuff = 2;
    static constexpr int8_t kTypeNextWave = 3;
    static constexpr int8_t kTypeNextRound = 4;
    static constexpr int8_t kTypeCombineSkill = 5;
    static constexpr int8_t kTypeRageSkill = 6;
    static constexpr int8_t kTypeKeepGauges = 7;

    // Action ids with a meaning of their own.
    static constexpr int16_t kActionDie = 4;
    static constexpr int16_t kActionReborn = 9;

    // State bits.
    static constexpr int8_t kStateMiss = 1;
    static constexpr int8_t kStateDead = 16;
    static constexpr int8_t kStateStunned = 32;

    ZRN_BattleAction();
    ~ZRN_BattleAction() override;

    // 14 + N bytes: s8 position, s8 type, s16 action id, u16 N, N target positions (s8),
    // s16 add TP, s8 add SP, s32 add HP, u8 state. All N targets are consumed; the first six
    // are kept. False when the bytes end first.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual int8_t getPetPos() const { return m_nPetPos; }
    virtual int8_t getType() const { return m_nType; }
    // A type-1 step's story id; for other steps the timing action.
    virtual int16_t getActionId() const { return m_nActionId; }
    virtual void setActionId(int16_t id) { m_nActionId = id; }
    // For a combined-skill step: its timing action.
    virtual int16_t getAddTp() const { return m_nAddTp; }
    virtual int8_t getAddSp() const { return m_nAddSp; }
    // For a combined-skill step: the skill id (taken as u16).
    virtual int32_t getAddHp() const { return m_nAddHp; }
    virtual int8_t getState() const { return m_nState; }

    // Target i (0..5); 0 for no target.
    int8_t getTargetPos(int i) const { return i >= 0 && i < kMaxTargets ? m_nTargetPos[i] : 0; }
    void setTargetPoint(int i, const engine::Vec2& point);
    const engine::Vec2& getTargetPoint(int i) const { return m_vTargetPoints[i < 0 || i >= kMaxTargets ? 0 : i]; }

    bool isDead() const;
    bool isReborn() const;
    bool isReel() const;
    bool isMiss() const;

    // The step's timing action (by add TP for a combined skill, else by action id), kept
    // after the first lookup that finds one; null when the table has none.
    ZRN_SkillAction* getSkillAction();
    // The mean of the target points of the non-empty targets; (0, 0) without a target.
    engine::Vec2 getAreaPosition() const;

    // The debug replay's text form: position, action id, add TP, add SP, add HP, state, type,
    // the number of leading targets and those targets, one decimal number per line.
    void save(std::ostream& out) const;
    bool load(std::istream& in);

private:
    int8_t m_nPetPos = 0;
    int8_t m_nType = 0;
    int16_t m_nActionId = 0;
    int16_t m_nAddTp = 0;
    int8_t m_nAddSp = 0;
    int32_t m_nAddHp = 0;
    int8_t m_nState = 0;
    std::array<int8_t, kMaxTargets> m_nTargetPos{};
    std::array<engine::Vec2, kMaxTargets> m_vTargetPoints{};
    ZRN_SkillAction* m_pSkillAction = nullptr;
};
