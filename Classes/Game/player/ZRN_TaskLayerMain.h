#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class Label;
class MenuItem;
class MenuItemImage;
class ProgressTimer;
class Sprite;
class TableView;
} // namespace engine
class ZRN_FunctionTask;

// The task window: a daily page (the daily tasks and four activity-point boxes) and a weekly
// page (the weekly tasks, in the boxes' place).
//
// Layout "res/task_layer_list.ccbi":
//   m_pNodeContainer (list area), m_pMenuBox1..4 (menu items, "onBoxClicked"),
//   m_pSprBox1..4 (sprites), m_pLabelActivePoint, m_pLabelPointNeed1..4 (labels),
//   m_pNodeEffective1..4 (nodes), m_pBtnDailyTask ("onDailyTaskClicked"),
//   m_pBtnWeekTask ("onWeekTaskClicked") (menu items), m_pNodeDailyBox, m_pNodeDailyBoxSize
//   (nodes), m_pSpBarProgress (sprite), scale9sprite; handler "onCloseClicked"
//
// Messages: 20102, 20104, 20108 mark it dirty; 20106 shows what the claim gave; 20107 the
// refusal. Each first removes the loading overlay.
class ZRN_TaskLayerMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/task_layer_list.ccbi";
    static constexpr int kBoxes = 4;

    static ZRN_TaskLayerMain* create(ZRN_FunctionTask* function);

    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void dirtyWindow() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void switch2Page(int page);
    int getPage() const { return m_nPage; }
    // The daily page's list, active points and boxes.
    void onRefresh();
    engine::TableView* getTableView() const { return m_pTableView.get(); }

    void onCloseClicked(engine::Ref* sender);
    void onBoxClicked(engine::Ref* sender);
    void onDailyTaskClicked(engine::Ref* sender);
    void onWeekTaskClicked(engine::Ref* sender);

    ~ZRN_TaskLayerMain() override;

protected:
    ZRN_TaskLayerMain();

private:
    // The bound task function while it is still registered.
    ZRN_FunctionTask* tasks();
    void setListHeight(float height);

    ZRN_FunctionTask* m_pTasks = nullptr;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::MenuItemImage> m_pMenuBox[kBoxes];
    engine::RefPtr<engine::Sprite> m_pSprBox[kBoxes];
    engine::RefPtr<engine::Label> m_pLabelActivePoint;
    engine::RefPtr<engine::Label> m_pLabelPointNeed[kBoxes];
    engine::RefPtr<engine::Node> m_pNodeEffective[kBoxes];
    engine::RefPtr<engine::MenuItem> m_pBtnDailyTask;
    engine::RefPtr<engine::MenuItem> m_pBtnWeekTask;
    engine::RefPtr<engine::Node> m_pNodeDailyBox;
    engine::RefPtr<engine::Node> m_pNodeDailyBoxSize;
    engine::RefPtr<engine::Sprite> m_pSpBarProgress;
    engine::RefPtr<engine::Node> m_pScale9Sprite;
    engine::RefPtr<engine::ProgressTimer> m_pProgress;
    engine::RefPtr<engine::TableView> m_pTableView;
    engine::Size m_dailyViewSize;
    int m_nPage = 0;
};
