#pragma once

#include "framework/functions/ZRN_FunctionAblity.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_SelectUnitDataSource.h"

#include "ui/TableView.h"

#include <functional>

// A full-screen selection list of records: the selected record's unit on top of the container
// (tag 1), the others in a table below it. The owner fills m_dataSource and calls reloadData.
//
// Layout "res/select_layer_list.ccbi":
//   m_pNodeContainer  node   the list's area (taller screens give it their extra height)
//   a menu item              handler onCloseClicked
template <class T>
class ZRN_SelectLayerList : public ZRN_FunctionAblity
{
public:
    static constexpr int kSelectedUnitTag = 1;
    using CloseCallback = std::function<void(ZRN_SelectLayerList*)>;

    static ZRN_SelectLayerList* create() { return initialised(new ZRN_SelectLayerList()); }
    ~ZRN_SelectLayerList() override = default;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override
    {
        if (target != this)
            return false;
        ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
        return false;
    }
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override
    {
        if (target != this)
            return nullptr;
        ZRN_RESOLVE_MENU(selectorName, ZRN_SelectLayerList, onCloseClicked);
        return nullptr;
    }
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override { return nullptr; }
    void onResetWnd() override {}
    void onFinishedInitialize() override
    {
        if (!m_pNodeContainer)
            return;
        NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.0f);
        m_pTableView = engine::TableView::create(&m_dataSource, m_pNodeContainer->getContentSize());
        if (!m_pTableView)
            return;
        m_pTableView->setDirection(engine::ScrollView::Direction::Vertical);
        m_pNodeContainer->addChild(m_pTableView.get());
    }

    // Shows the selected record on top and the list below; with `reset` the list scrolls back
    // to its start, else it keeps its place.
    void reloadData(bool reset)
    {
        if (!m_pNodeContainer || !m_pTableView)
            return;
        m_pNodeContainer->removeChildByTag(kSelectedUnitTag, true);
        const engine::Size container = m_pNodeContainer->getContentSize();
        bool place = true;
        if (T* selected = m_dataSource.getSelectData())
        {
            // A selected record without a unit only reloads the list.
            engine::Node* unit = m_dataSource.createUnitByData(selected, -1);
            place = unit != nullptr;
            if (unit)
            {
                m_pNodeContainer->addChild(unit, 0, kSelectedUnitTag);
                m_dataSource.processSelectUnit(unit);
                const engine::Size size = m_dataSource.getUnitSize();
                unit->setPosition(engine::Vec2(size.width / 2.f, container.height - size.height / 2.f));
                m_pTableView->setViewSize(engine::Size(container.width, container.height - size.height));
            }
        }
        else
            m_pTableView->setViewSize(container);
        if (place)
            m_pTableView->setPosition(engine::Vec2(0.f, 0.f));
        if (reset)
            m_pTableView->reloadData();
        else
            NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
    }

    void onCloseClicked(engine::Ref*)
    {
        if (m_closeCallback)
            m_closeCallback(this);
        else
            popWindow();
    }

    void setCloseCallback(const CloseCallback& callback) { m_closeCallback = callback; }
    engine::Node* getContainer() const { return m_pNodeContainer.get(); }
    engine::TableView* getTableView() const { return m_pTableView.get(); }

    CloseCallback m_closeCallback;
    ZRN_SelectUnitDataSource<T> m_dataSource;

protected:
    ZRN_SelectLayerList()
    {
        m_szResPath = "res/select_layer_list.ccbi";
        m_nTouchBlockerMode = kBlockerFullScreen;
    }

private:
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::TableView> m_pTableView;
};
