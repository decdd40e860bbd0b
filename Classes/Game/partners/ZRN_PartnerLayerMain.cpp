/*
 * Shows a data source's rows in a vertical table with a count above a close handler. The layout
 * loader binds the container and label by name, then setDataSource() builds the table inside the
 * container, and reload() updates the count and the rows whenever the source's contents change.
 */
#include "partners/ZRN_PartnerLayerMain.h"

#include "framework/windows/NSGameHelper.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"

ZRN_PartnerLayerMain::ZRN_PartnerLayerMain()
{
    m_szResPath = "res/card_layer_list.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_PartnerLayerMain::~ZRN_PartnerLayerMain()
{
    // The source belongs to the caller and may go first.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
}

bool ZRN_PartnerLayerMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    // Names meant for another target are left alone, even when they match a member here.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    return false;
}

engine::MenuHandler ZRN_PartnerLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_PartnerLayerMain, onCloseClicked);
    return nullptr;
}

void ZRN_PartnerLayerMain::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.f);
}

void ZRN_PartnerLayerMain::setDataSource(engine::TableViewDataSource* source)
{
    // The table takes its size from the container, so the layout must be bound first. Before that,
    // a call makes no table and does not remember the source.
    if (!m_pTableView && m_pNodeContainer)
    {
        m_pTableView = engine::TableView::create(source, m_pNodeContainer->getContentSize());
        if (m_pTableView)
        {
            m_pTableView->setDirection(engine::ScrollView::Direction::Vertical);
            m_pNodeContainer->addChild(m_pTableView.get());
        }
    }
    else if (m_pTableView)
        m_pTableView->setDataSource(source);
    reload();
}

void ZRN_PartnerLayerMain::reload()
{
    if (!m_pTableView)
        return;
    engine::TableViewDataSource* source = m_pTableView->getDataSource();
    // A null source counts as 0 rows: the label shows "数量:0" and the table is not asked to reload.
    const ssize_t rows = source ? source->numberOfCellsInTableView(m_pTableView.get()) : 0;
    if (m_pLabelCount)
        m_pLabelCount->setString(formatString("数量:%d", static_cast<int>(rows)));
    if (source)
        m_pTableView->reloadData();
}

void ZRN_PartnerLayerMain::onCloseClicked(engine::Ref* sender)
{
    // The callback may take this window off the screen: keep it until the frame ends.
    retain();
    autorelease();
    // A set callback replaces the default pop entirely, so it must itself take the window away if
    // that is wanted.
    if (m_closeCallback)
        m_closeCallback(sender);
    else
        popWindow();
}
