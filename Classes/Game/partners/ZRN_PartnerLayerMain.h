#pragma once

#include <functional>

#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class TableView;
class TableViewDataSource;
}

// A list window: one vertical table of the data source's rows (row 0 at the bottom) and the
// number of rows.
//
// Layout "res/card_layer_list.ccbi" (full-screen touch blocker):
//   m_pNodeContainer  node   holds the table
//   m_pLabelCount     label  "数量:%d"
//   handler "onCloseClicked" (menu item)
class ZRN_PartnerLayerMain : public ZRN_ResWindow
{
public:
    using CloseCallback = std::function<void(engine::Ref*)>;

    ENGINE_CREATE_FUNC(ZRN_PartnerLayerMain)
    ~ZRN_PartnerLayerMain() override;

    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    // Makes the table on first use, later only swaps its source (not owned); then reloads.
    void setDataSource(engine::TableViewDataSource* source);
    void reload();
    // Called by the close button in place of popping the window.
    void setCloseCallBack(const CloseCallback& callback) { m_closeCallback = callback; }

    engine::TableView* getTableView() const { return m_pTableView.get(); }
    engine::Label* getLabelCount() const { return m_pLabelCount.get(); }

protected:
    ZRN_PartnerLayerMain();

private:
    void onCloseClicked(engine::Ref* sender);

    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Label> m_pLabelCount;
    engine::RefPtr<engine::TableView> m_pTableView;
    CloseCallback m_closeCallback;
};
