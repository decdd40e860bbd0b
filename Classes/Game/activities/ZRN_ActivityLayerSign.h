#pragma once

#include <list>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "framework/windows/ZRN_TableViewSmartPointDataSource.h"

namespace engine
{
class Menu;
class NineSliceSprite;
class TableView;
} // namespace engine
class ZRN_FunctionSign;

// The sign-in calendar: one cell per day, day 1 on top, opened at the first day to sign. It
// is the main window of function 301 (with its close button) and the pane of the sign-in
// activity (without). Signing shows the loading overlay and sends 10162; the reply (10163,
// which the controller has applied first) shows the day's rewards, doubled for a player at or
// above the VIP level the day names.
//
// Layout "res/activity_layer_sign_rewards.ccbi":
//   scale9sprite      nine-slice, kept
//   m_pNodeContainer  node, the table's holder
//   m_pMenuClose      menu with the close item, handler "onCloseClicked"
class ZRN_ActivityLayerSign : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/activity_layer_sign_rewards.ccbi";
    static constexpr int kCellTag = 1024;

    // Bound to the controller when one is given.
    static ZRN_ActivityLayerSign* create(ZRN_FunctionSign* function = nullptr);
    ~ZRN_ActivityLayerSign() override;

    // Only the sign-in controller.
    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    // Scrolls to the first day to sign.
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    engine::Node* createUnit(int index);
    void resetUnit(engine::Node* node, int index);
    void onSignClicked(int day);
    void recv_signed_reward(ZRN_MsgBuffer* body);
    void onCloseClicked(engine::Ref* sender);

    engine::TableView* getTableView() const { return m_pTableView.get(); }

protected:
    ZRN_ActivityLayerSign();

private:
    ZRN_FunctionSign* m_pSign = nullptr;
    engine::RefPtr<engine::NineSliceSprite> scale9sprite;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Menu> m_pMenuClose;
    engine::RefPtr<engine::TableView> m_pTableView;
    ZRN_TableViewSmartPointDataSource<int> m_dataSource;
    engine::Size m_cellSize;
};
