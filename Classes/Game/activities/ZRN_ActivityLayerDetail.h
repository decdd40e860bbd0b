#pragma once

#include <memory>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "framework/windows/ZRN_TableViewDataSource.h"

namespace engine
{
class Menu;
class TableView;
} // namespace engine
class ZRN_AcitivityData;
class ZRN_ActivityCallBackProcess;
class ZRN_ActivityDraw;
class ZRN_ActivityNodeDesc;

// The detail pane of one welfare activity in the welfare window: the description header and a
// table of its rows from the top, opened at the first row that can be claimed. The pane keeps
// its activity, and its table source the rows, retained: a list that removes the activity
// while the pane is shown leaves it live records until the window rebuilds it.
//
// Layout "res/fuli_layer_detail.ccbi":
//   m_pNodeMenu (menu), m_pNodeScroller (node holding the table, grown with taller screens),
//   m_pNodeDes (node holding the header); handler "onChargeClicked" (does nothing)
//
// Messages (each first removes the loading overlay): 11911 the detail arrived -> rows and
// header anew; 11921 a successful claim and 11940 a row's counts -> rows reloaded in place;
// 11941 the progress -> the header.
class ZRN_ActivityLayerDetail : public ZRN_MsgWindow
{
public:
    using Source = ZRN_OwnedTableViewDataSource<ZRN_ActivityDraw>;

    static ZRN_ActivityLayerDetail* create(ZRN_AcitivityData* activity);
    ~ZRN_ActivityLayerDetail() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    // Reloads the rows and scrolls the first claimable one to the top.
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void SetActivityData(ZRN_AcitivityData* activity);
    void SetCallBackProcess(ZRN_ActivityCallBackProcess* callBack);
    engine::Node* createUnit(ZRN_ActivityDraw* draw, int index);
    void onChargeClicked(engine::Ref* sender);

    ZRN_AcitivityData* getActivity() const { return m_pActivity.get(); }
    engine::TableView* getTableView() const { return m_pTableView.get(); }
    ZRN_ActivityNodeDesc* getHeader() const { return m_pHeader.get(); }

protected:
    ZRN_ActivityLayerDetail();

private:
    // The source's rows become the activity's rows as they are now.
    void takeRows();
    void reloadKeepingOffset();

    engine::RefPtr<ZRN_AcitivityData> m_pActivity;
    std::unique_ptr<Source> m_pSource;
    engine::RefPtr<engine::TableView> m_pTableView;
    engine::RefPtr<ZRN_ActivityNodeDesc> m_pHeader;
    engine::RefPtr<ZRN_ActivityCallBackProcess> m_pCallBack;
    engine::RefPtr<engine::Menu> m_pNodeMenu;
    engine::RefPtr<engine::Node> m_pNodeScroller;
    engine::RefPtr<engine::Node> m_pNodeDes;
};
