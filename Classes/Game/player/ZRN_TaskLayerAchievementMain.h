#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "player/ZRN_NodeListSource.h"
#include "player/ZRN_TaskData.h"

namespace engine
{
class MenuItem;
class TableView;
} // namespace engine
class ZRN_FunctionTask;

// The achievement window: every achievement, claimable ones at the top. Its two page buttons
// show the same list.
//
// Layout "res/task_achievement_layer_list.ccbi":
//   m_pNodeContainer (list area), m_pMenuAchievement (menu item), scale9sprite
//   handlers "onCloseClicked", "onUncomplateClicked", "onComplateClicked"
//
// Messages: 20104, 20108 mark it dirty; 20106 shows what the claim gave; 20107 the refusal.
// Each first removes the loading overlay.
class ZRN_TaskLayerAchievementMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/task_achievement_layer_list.ccbi";

    static ZRN_TaskLayerAchievementMain* create(ZRN_FunctionTask* function);

    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void dirtyWindow() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void switch2Page(uint8_t page);
    uint8_t getPage() const { return m_nPage; }
    void refresh();
    void onRewardClicked(uint32_t id);
    engine::Node* createNode(ZRN_TaskData* task, int index);
    void resetNode(engine::Node* node, ZRN_TaskData* task, int index);
    const engine::RefVector<ZRN_TaskData>& getShownAchievements() const { return m_achievements; }
    engine::TableView* getTableView() const { return m_pTableView.get(); }

    void onCloseClicked(engine::Ref* sender);
    void onUncomplateClicked(engine::Ref* sender);
    void onComplateClicked(engine::Ref* sender);

    ~ZRN_TaskLayerAchievementMain() override;

protected:
    ZRN_TaskLayerAchievementMain();

private:
    // The bound task function while it is still registered.
    ZRN_FunctionTask* tasks();
    ZRN_FunctionTask* m_pTasks = nullptr;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::MenuItem> m_pMenuAchievement;
    engine::RefPtr<engine::Node> m_pScale9Sprite;
    engine::RefPtr<engine::TableView> m_pTableView;
    ZRN_NodeListSource<ZRN_TaskData> m_source;
    engine::RefVector<ZRN_TaskData> m_achievements;
    engine::Size m_cellSize;
    uint8_t m_nPage = 0;
};
