#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine
class ZRN_TaskData;

// A row of the achievement list: name, progress, reward text, icon and, by status, the claim
// button, the go button or the done mark.
//
// Layout "res/task_achievement_node_unit.ccbi":
//   m_pNodeReceive, m_pNodeSize, m_pNodeComplate (nodes), m_pLabelName, m_pLabelProgress,
//   m_pLabelReward (labels), m_pBtnReward, m_pBtnGoto (buttons), m_pTaskIcon (sprite)
//   handlers "onRewardClicked", "onGotoClicked"
class ZRN_TaskNodeAchievementUnit : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/task_achievement_node_unit.ccbi";
    using ClaimCallback = std::function<void(uint32_t id)>;

    static ZRN_TaskNodeAchievementUnit* create();
    static engine::Size getNodeSize();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onResetWnd() override;

    // Shows the record at once (retained); false for null.
    bool setTaskData(ZRN_TaskData* task);
    ZRN_TaskData* getTaskData() const { return m_pTask.get(); }
    void setRewardClicked(ClaimCallback callback) { m_claimCallback = std::move(callback); }
    // The plain texts of the rewards whose template id is not 0.
    std::string getRewardString() const;

    void onRewardClicked(engine::Ref* sender, engine::ControlEvent event);
    // Enters the task's function on the next frame, replacing the function window.
    void onGotoClicked(engine::Ref* sender, engine::ControlEvent event);

    ~ZRN_TaskNodeAchievementUnit() override;

protected:
    ZRN_TaskNodeAchievementUnit();

    engine::RefPtr<engine::Node> m_pNodeReceive;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelProgress;
    engine::RefPtr<engine::Label> m_pLabelReward;
    engine::RefPtr<engine::ControlButton> m_pBtnReward;
    engine::RefPtr<engine::ControlButton> m_pBtnGoto;
    engine::RefPtr<engine::Sprite> m_pTaskIcon;
    engine::RefPtr<engine::Node> m_pNodeComplate;
    engine::RefPtr<ZRN_TaskData> m_pTask;
    ClaimCallback m_claimCallback;
};
