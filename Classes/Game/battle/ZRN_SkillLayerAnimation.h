#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/ZRN_AvataDetail.h"
#include "battle/ZRN_AvataPoint.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_BattleAction;
class ZRN_BattleFighter;

// The avatar layer of a combined skill: the partners of the skill come on as battle cards from
// where they stood, gather at five fixed points (or the same points mirrored top to bottom,
// for the other side) over a grey veil, and act there.
//
// Layout "res/combine_skill_animation.ccbi":
//   m_pNodeRoot                 node   parent of the avatars
//   m_pNode5_1 ... m_pNode5_5   nodes  the five gathering points (position and scale)
//   m_pLayerGrey                node   the grey veil, shown while an avatar acts
class ZRN_SkillLayerAnimation : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayoutFile = "res/combine_skill_animation.ccbi";
    static constexpr size_t kPoints = 5;
    static constexpr float kGatherTime = 0.15f;
    static constexpr float kReadyTime = 0.3f;
    static constexpr int kDelayedZOrder = 10;

    using AnimationCallBack = std::function<void(ZRN_SkillLayerAnimation*)>;

    // Null when the layout cannot be read.
    static ZRN_SkillLayerAnimation* create();

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Records the two sets of gathering points.
    void onFinishedInitialize() override;

    void setAnimationCallBack(const AnimationCallBack& callBack) { m_animationCallBack = callBack; }
    void push_avata(const ZRN_AvataDetail& detail);
    // One battle card per description, moved and scaled to its point of the first set (false) or
    // the mirrored one (true); the animation callback follows once they are ready. Descriptions
    // beyond the fifth stay where they start.
    void installAllAvatas(bool secondPoints);
    // The veil shows and the avatar of that type id executes the action after `delay` seconds.
    void action(ZRN_BattleAction* step, uint16_t typeId, float delay);
    // Every avatar goes, the veil hides and the layer leaves its parent.
    void onActionOver();
    void hideAllPlayer();

    const ZRN_AvataPoint& getPoint(bool secondPoints, size_t index) const;
    const std::vector<engine::RefPtr<ZRN_BattleFighter>>& getAvatas() const { return m_vAvatas; }
    // The avatar of the actor's (or changed body's) type id; null when none.
    ZRN_BattleFighter* getAvata(uint16_t typeId) const;
    engine::Node* getLayerGrey() const { return m_pLayerGrey.get(); }
    engine::Node* getNodeRoot() const { return m_pNodeRoot.get(); }

private:
    ZRN_SkillLayerAnimation();

    engine::RefPtr<engine::Node> m_pNodeRoot;
    engine::RefPtr<engine::Node> m_pNode5_1;
    engine::RefPtr<engine::Node> m_pNode5_2;
    engine::RefPtr<engine::Node> m_pNode5_3;
    engine::RefPtr<engine::Node> m_pNode5_4;
    engine::RefPtr<engine::Node> m_pNode5_5;
    engine::RefPtr<engine::Node> m_pLayerGrey;

    std::array<ZRN_AvataPoint, kPoints> m_firstPoints;
    std::array<ZRN_AvataPoint, kPoints> m_secondPoints;
    std::vector<ZRN_AvataDetail> m_vDetails;
    std::vector<engine::RefPtr<ZRN_BattleFighter>> m_vAvatas;
    AnimationCallBack m_animationCallBack;
};
