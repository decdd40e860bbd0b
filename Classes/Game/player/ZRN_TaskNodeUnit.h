#pragma once

#include <cstdint>
#include <functional>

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

// A row of the daily task list: name, rich-text description, icon, progress and, by status,
// the go button, the claim button or the done mark.
//
// Layout "res/task_node_unit.ccbi":
//   m_pNodeSize (node, the row's size), m_pLabelName, m_pLabelProgress (labels),
//   m_pNodeDes (node holding the description), m_pTaskIcon (sprite), m_pNodeComplate (node),
//   m_pBtnGoto, m_pBtnReceive (buttons)
//   handlers "onGoaroundClicked" (claim), "onGotoClicked", "onSkipClicked"
class ZRN_TaskNodeUnit : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/task_node_unit.ccbi";
    using GoCallback = std::function<void(int functionType, void* param)>;
    using ClaimCallback = std::function<void(uint32_t id)>;

    static ZRN_TaskNodeUnit* create();
    // The row size, measured once from a built row; (-1, -1) while none could be built.
    static engine::Size getNodeSize();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onResetWnd() override;

    // The record is retained while shown.
    void setData(ZRN_TaskData* task);
    ZRN_TaskData* getData() const { return m_pTask.get(); }
    void setGoCallback(GoCallback callback) { m_goCallback = std::move(callback); }
    void setRewardClicked(ClaimCallback callback) { m_claimCallback = std::move(callback); }

    void onGoaroundClicked(engine::Ref* sender, engine::ControlEvent event);
    void onGotoClicked(engine::Ref* sender, engine::ControlEvent event);
    void onSkipClicked(engine::Ref* sender, engine::ControlEvent event);

    ~ZRN_TaskNodeUnit() override;

protected:
    ZRN_TaskNodeUnit();
    // Measures a row of the class once.
    template <class Cell>
    static engine::Size measure(engine::Size& cached);

    // Daily rows go to the task's function.
    virtual void onSkipClicked();
    void go();
    void claim();

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Node> m_pNodeDes;
    engine::RefPtr<engine::Label> m_pLabelProgress;
    engine::RefPtr<engine::ControlButton> m_pBtnGoto;
    engine::RefPtr<engine::Sprite> m_pTaskIcon;
    engine::RefPtr<engine::Node> m_pNodeComplate;
    engine::RefPtr<engine::ControlButton> m_pBtnReceive;
    engine::RefPtr<ZRN_TaskData> m_pTask;
    GoCallback m_goCallback;
    ClaimCallback m_claimCallback;
    // The go callback's argument: the task's param, kept while the row lives.
    uint32_t m_nParam = 0;
};

template <class Cell>
engine::Size ZRN_TaskNodeUnit::measure(engine::Size& cached)
{
    if (cached.width < 0)
    {
        engine::RefPtr<Cell> cell = Cell::create();
        if (cell && cell->m_pNodeSize)
            cached = cell->m_pNodeSize->getContentSize();
    }
    return cached;
}
