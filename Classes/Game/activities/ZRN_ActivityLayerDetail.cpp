/*
 * Shows one activity as a header above a table of its draws. The table reads from a source the
 * pane owns, and takeRows refills that source from the activity before the table is reloaded.
 * Messages choose between a reload that scrolls to the first claimable row and one that keeps the
 * scroll position. The callback object handed in from outside is passed on to the header and the
 * rows, and it may arrive after both were built.
 */
#include "activities/ZRN_ActivityLayerDetail.h"

#include <algorithm>

#include "activities/ZRN_AcitivityData.h"
#include "activities/ZRN_ActivityCallBackProcess.h"
#include "activities/ZRN_ActivityDraw.h"
#include "activities/ZRN_ActivityNodeDesc.h"
#include "activities/ZRN_ActivityNodeDraw.h"
#include "activities/ZRN_FunctionActivity.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/TableView.h"

ZRN_ActivityLayerDetail::ZRN_ActivityLayerDetail()
{
    m_szResPath = "res/fuli_layer_detail.ccbi";
    for (int number : {ZRN_FunctionActivity::kInfoGetReply, ZRN_FunctionActivity::kDrawReply,
                       ZRN_FunctionActivity::kDrawUpdate, ZRN_FunctionActivity::kRecordUpdate})
        msgRegister(number);
}

ZRN_ActivityLayerDetail::~ZRN_ActivityLayerDetail()
{
    // The source dies with the pane, but another owner may still hold the table, so the table lets
    // go of the source first.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
}

ZRN_ActivityLayerDetail* ZRN_ActivityLayerDetail::create(ZRN_AcitivityData* activity)
{
    ZRN_ActivityLayerDetail* pane = initialised(new ZRN_ActivityLayerDetail());
    if (pane)
        pane->SetActivityData(activity);
    return pane;
}

bool ZRN_ActivityLayerDetail::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMenu);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeScroller);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDes);
    return false;
}

engine::MenuHandler ZRN_ActivityLayerDetail::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_ActivityLayerDetail, onChargeClicked);
    return nullptr;
}

void ZRN_ActivityLayerDetail::onFinishedInitialize()
{
    // The content size of this node becomes the table's view size in SetActivityData.
    NSGameHelper::adjustScrollNode(m_pNodeScroller.get(), 1.f);
}

void ZRN_ActivityLayerDetail::takeRows()
{
    if (!m_pSource)
        return;
    // Cleared even when there is no activity, which leaves the table empty instead of showing old
    // rows.
    m_pSource->records().clear();
    if (m_pActivity)
        m_pSource->records().pushBack(m_pActivity->getDraws());
}

void ZRN_ActivityLayerDetail::SetActivityData(ZRN_AcitivityData* activity)
{
    m_pActivity = activity;
    auto source = std::make_unique<Source>();
    source->setUnitSize(ZRN_ActivityNodeDraw::getUnitSize());
    // A reused cell's row shows the next draw: every row of a pane has the activity's type.
    source->setUnitProc(
        nullptr, [this](ZRN_ActivityDraw* draw, int index) { return createUnit(draw, index); },
        [this](engine::Node* unit, ZRN_ActivityDraw* draw, int) {
            // The callback is set again along with the draw, since it may have changed after the
            // row was built. The cast passes over the plain node that createUnit returns when it
            // cannot make a row.
            if (auto* row = dynamic_cast<ZRN_ActivityNodeDraw*>(unit))
            {
                row->setCallBackProcess(m_pCallBack.get());
                row->setDraw(draw);
            }
        });
    // The table moves to the new source before the assignment below destroys the old one; the
    // other way round it would be left pointing at a deleted source. The move changes only the
    // owner, so the pointer given here stays valid.
    if (m_pTableView)
        m_pTableView->setDataSource(source.get());
    m_pSource = std::move(source);
    takeRows();
    if (!m_pTableView && m_pNodeScroller)
    {
        m_pTableView = engine::TableView::create(m_pSource.get(), m_pNodeScroller->getContentSize());
        m_pTableView->setDirection(engine::ScrollView::Direction::Vertical);
        m_pTableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
        m_pNodeScroller->addChild(m_pTableView.get());
    }
    if (m_pTableView)
        m_pTableView->reloadData();
    if (m_pNodeDes)
    {
        // A second call builds a new header, and without this the old one would stay on the node
        // beneath it.
        if (m_pHeader)
            m_pHeader->removeFromParent();
        m_pHeader = ZRN_ActivityNodeDesc::create(activity);
        if (m_pHeader)
        {
            const engine::Size size = ZRN_ActivityNodeDesc::getUnitSize();
            m_pHeader->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            m_pHeader->setCallBackProcess(m_pCallBack.get());
            m_pNodeDes->addChild(m_pHeader.get());
        }
    }
}

void ZRN_ActivityLayerDetail::SetCallBackProcess(ZRN_ActivityCallBackProcess* callBack)
{
    m_pCallBack = callBack;
    if (m_pHeader)
        m_pHeader->setCallBackProcess(callBack);
    // The rows may have been built before the callback was known, so they are reloaded with it. If
    // the detail has not come yet, the reload waits for kInfoGetReply.
    if (m_pActivity && m_pActivity->getHasDetailInfo())
        onResetWnd();
}

engine::Node* ZRN_ActivityLayerDetail::createUnit(ZRN_ActivityDraw* draw, int)
{
    ZRN_ActivityNodeDraw* row = ZRN_ActivityNodeDraw::create(draw);
    // An empty node still gives the table something to place when a row cannot be made.
    if (!row)
        return engine::Node::create();
    row->setCallBackProcess(m_pCallBack.get());
    const engine::Size size = ZRN_ActivityNodeDraw::getUnitSize();
    row->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    return row;
}

void ZRN_ActivityLayerDetail::onResetWnd()
{
    takeRows();
    if (!m_pTableView)
        return;
    m_pTableView->reloadData();
    const engine::RefVector<ZRN_ActivityDraw>& rows = m_pSource->records();
    // Stays 0 when no row can be claimed, so the table then opens at its top.
    std::size_t first = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows.at(i)->getCanDrawTimes() > 0)
        {
            first = i;
            break;
        }
    const float d = m_pTableView->getViewSize().height - m_pTableView->getContentSize().height;
    if (d < 0.f)
    {
        // Offset d shows the top of the table and 0 its bottom end. Each row passed over adds one
        // row height, and the minimum stops at the bottom. With a view of 400 and ten rows of 100,
        // d is -600: first = 3 gives -300, while first = 8 would give 200 and is cut to 0.
        const float y = std::min(0.f, d + ZRN_ActivityNodeDraw::getUnitSize().height * static_cast<float>(first));
        m_pTableView->setContentOffset(engine::Vec2(0.f, y), false);
    }
}

void ZRN_ActivityLayerDetail::reloadKeepingOffset()
{
    // The new rows have to be in the source before the reload reads it. The position is kept so
    // that the list does not jump while the player is claiming.
    takeRows();
    NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
}

void ZRN_ActivityLayerDetail::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    removeLoading();
    switch (number)
    {
    case ZRN_FunctionActivity::kInfoGetReply:
        onResetWnd();
        // The header was built before the detail came.
        if (m_pHeader)
            m_pHeader->onResetWnd();
        break;
    case ZRN_FunctionActivity::kDrawReply:
    {
        uint8_t result = 0;
        // A failed or unreadable claim reply leaves the rows as they are.
        if (body && body->readU8(result) && result == ZRN_FunctionActivity::kDrawSuccess)
            reloadKeepingOffset();
        break;
    }
    case ZRN_FunctionActivity::kDrawUpdate:
        reloadKeepingOffset();
        break;
    case ZRN_FunctionActivity::kRecordUpdate:
        if (m_pHeader)
            m_pHeader->onResetWnd();
        break;
    default:
        break;
    }
}

void ZRN_ActivityLayerDetail::onChargeClicked(engine::Ref*) {}
