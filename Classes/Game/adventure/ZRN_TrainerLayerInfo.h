#pragma once

#include <cstdint>
#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class Label;
} // namespace engine
class ZRN_TrainerRoadDungeon;

// The opponent of a trainer-road stage: the player holding it (name and team by position) or
// the stage's configured team, the fight power, and the challenge and formation buttons. It
// closes itself on the fight reply, after the main window has played it.
//
// Layout "res/road_layer_info.ccbi": m_pLabelName, m_pLabelPower (labels), m_pNode0 ...
// m_pNode5 (team positions 1-6); "onChallengeClicked" (control button), "onCloseClicked",
// "onAdjustFormationClicked" (menu items).
class ZRN_TrainerLayerInfo : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/road_layer_info.ccbi";
    static constexpr int kPositions = 6;
    using ChallengeCallback = std::function<void(ZRN_TrainerRoadDungeon*)>;

    static ZRN_TrainerLayerInfo* create();
    ~ZRN_TrainerLayerInfo() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // Keeps the stage (not owned) and refreshes.
    void setData(ZRN_TrainerRoadDungeon* stage);
    void setChallengeCallback(ChallengeCallback callback) { m_challengeCallback = std::move(callback); }
    // An icon of the partner (none for 0) in the node, in place of what it held.
    void SetMonstIcon(uint16_t partnerId, engine::Node* node);

    void onChallengeClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseClicked(engine::Ref* sender);
    void onAdjustFormationClicked(engine::Ref* sender);

    ZRN_TrainerRoadDungeon* getStage() const { return m_pStage; }
    engine::Label* getLabelName() const { return m_pLabelName.get(); }
    engine::Label* getLabelPower() const { return m_pLabelPower.get(); }
    engine::Node* getPositionNode(int index) const;

protected:
    ZRN_TrainerLayerInfo();

private:
    ZRN_TrainerRoadDungeon* m_pStage = nullptr;
    ChallengeCallback m_challengeCallback;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Node> m_pNode[kPositions];
};
