#pragma once

#include <list>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "framework/windows/ZRN_TableViewSmartPointDataSource.h"

namespace engine
{
class NineSliceSprite;
class TableView;
} // namespace engine
class ZRN_FunctionLoginReward;

// The login reward's pane in the activity centre: one row per login day, day 1 on top, opened
// at the first day to claim. A claim shows the loading overlay and sends 10166; the reply
// (10167, which the controller has applied first) shows the day's rewards.
//
// Layout "res/activity_layer_login_rewards.ccbi":
//   scale9sprite      nine-slice, kept
//   m_pNodeContainer  node, the table's holder
class ZRN_ActivityLayerLoginRewards : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/activity_layer_login_rewards.ccbi";
    static constexpr int kCellTag = 1024;

    static ZRN_ActivityLayerLoginRewards* create();
    ~ZRN_ActivityLayerLoginRewards() override;

    // Binds the controller (before the window is shown) and lists its days.
    void setLoginFunction(ZRN_FunctionLoginReward* function);
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override;
    // Scrolls to the first day to claim.
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    engine::Node* createUnit(int index);
    void resetUnit(engine::Node* node, int index);
    void onSignClicked(void* day);

    engine::TableView* getTableView() const { return m_pTableView.get(); }

protected:
    ZRN_ActivityLayerLoginRewards();

private:
    void recvDrawReward(ZRN_MsgBuffer* body);

    ZRN_FunctionLoginReward* m_pLogin = nullptr;
    engine::RefPtr<engine::NineSliceSprite> scale9sprite;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::TableView> m_pTableView;
    ZRN_TableViewSmartPointDataSource<int> m_dataSource;
    engine::Size m_rowSize;
};
