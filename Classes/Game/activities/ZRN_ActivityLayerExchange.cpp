/*
 * Lists the draws of one activity as exchange rows and sends the player's claim. The activity is
 * looked up once, when the layout has loaded, and the table callbacks then read its current draws
 * on every call. A click travels from the row through ExchangeClicked to the activity controller.
 * The reply comes back through onMsgDeliver, which refreshes the header and rows before reporting
 * the outcome.
 */
#include "activities/ZRN_ActivityLayerExchange.h"

#include <string>

#include "activities/ZRN_AcitivityData.h"
#include "activities/ZRN_ActivityDraw.h"
#include "activities/ZRN_ActivityLayerMain.h"
#include "activities/ZRN_ActivityNodeDraw.h"
#include "activities/ZRN_ActivityNodeExchange.h"
#include "activities/ZRN_FunctionActivity.h"
#include "activities/ZRN_SystemIntegrate.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace
{
constexpr int kLoadingSeconds = 15;
} // namespace

ZRN_ActivityLayerExchange::ZRN_ActivityLayerExchange(uint16_t activityId)
    : m_nActivityID(activityId), m_unitSize(ZRN_ActivityNodeExchange::getUnitSize())
{
    m_szResPath = "res/activity_layer_exchange.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
    msgRegister(ZRN_FunctionActivity::kDrawReply);
}

ZRN_ActivityLayerExchange::~ZRN_ActivityLayerExchange()
{
    // The table was created with this window as its data source, and the container node also
    // references the table. Clearing the link keeps a table that is released later from calling
    // into a destroyed window.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
}

ZRN_ActivityLayerExchange* ZRN_ActivityLayerExchange::create(uint16_t activityId)
{
    return initialised(new ZRN_ActivityLayerExchange(activityId));
}

bool ZRN_ActivityLayerExchange::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprType);
    return false;
}

engine::MenuHandler ZRN_ActivityLayerExchange::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_ActivityLayerExchange, onCloseClick);
    return nullptr;
}

void ZRN_ActivityLayerExchange::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.f);
    ZRN_FunctionActivity* welfare = ZRN_FunctionActivity::getInstance();
    m_pActivity = welfare ? welfare->queryActivityByID(m_nActivityID) : nullptr;
    // With no controller or no such activity the window still opens, but without a table or
    // header; the other methods therefore test m_pActivity before using it.
    if (!m_pActivity || !m_pNodeContainer)
        return;
    // The size is read after adjustScrollNode has handled the container, so any change made there
    // is taken into account.
    m_pTableView = engine::TableView::create(this, m_pNodeContainer->getContentSize());
    m_pTableView->setDirection(engine::ScrollView::Direction::Vertical);
    m_pNodeContainer->addChild(m_pTableView.get());
    m_pTableView->reloadData();
    onResetWnd();
}

ssize_t ZRN_ActivityLayerExchange::numberOfCellsInTableView(engine::TableView*)
{
    return m_pActivity ? static_cast<ssize_t>(m_pActivity->getDraws().size()) : 0;
}

engine::Size ZRN_ActivityLayerExchange::cellSizeForTable(engine::TableView*)
{
    return m_unitSize;
}

engine::TableViewCell* ZRN_ActivityLayerExchange::tableCellAtIndex(engine::TableView* table, ssize_t idx)
{
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    // The index is checked against the draws as they are now. With three draws, indexes 0 to 2
    // give a draw and 3 gives null, which is still handed to the row below.
    ZRN_ActivityDraw* draw = m_pActivity && idx >= 0 && static_cast<std::size_t>(idx) < m_pActivity->getDraws().size()
                                 ? m_pActivity->getDraws().at(static_cast<std::size_t>(idx))
                                 : nullptr;
    // A recycled cell already carries its row under kRowTag, and a fresh one yields null here, so
    // a row is built only once per cell. Both paths then bind the row to the draw of this index.
    auto* row = dynamic_cast<ZRN_ActivityNodeExchange*>(cell->getChildByTag(kRowTag));
    if (!row)
    {
        row = ZRN_ActivityNodeExchange::create();
        if (!row)
            return cell;
        row->setTag(kRowTag);
        row->setPosition(engine::Vec2(m_unitSize.width / 2, m_unitSize.height / 2));
        // The clicked draw arrives as an argument and is not captured, so the callback stays right
        // when the row is reused for another index.
        row->setCallBack([this](ZRN_ActivityDraw* clicked) { ExchangeClicked(clicked); });
        cell->addChild(row);
    }
    row->setAcitivityDraw(draw);
    return cell;
}

void ZRN_ActivityLayerExchange::onResetWnd()
{
    if (!m_pActivity)
        return;
    // A detail that arrived since replaced the rows.
    ZRN_RewardData* cost = m_pActivity->getDraws().empty() ? nullptr : m_pActivity->getDraws().at(0)->getFirstCost();
    // The first cost of the first draw decides the header for the whole window. When there is no
    // draw, no cost or a zero count, the header keeps its present content and only the rows are
    // reloaded.
    if (cost && cost->getCount() != 0)
    {
        const uint16_t id = cost->getValue();
        // For the integrate item the upper 16 bits of the cost's count select which type of points
        // to look up: 0x00020064 >> 16 gives type 2. The amount held of any other item comes from
        // getSelfNum.
        const uint32_t held =
            id == ZRN_DataConfigure::getInstance()->getItemIntegrateID()
                ? ZRN_Singleton<ZRN_SystemIntegrate>::getInstance()->getIntegrateByType(static_cast<uint16_t>(cost->getCount() >> 16))
                : getSelfNum(id);
        // An id without a template leaves the name and icon as they were, while the held amount
        // below is still updated.
        if (const ZRN_ItemTemplate* item = ZRN_ItemTemplateData::getInstance()->getItemTemplate(id))
        {
            if (m_pLabelName)
                m_pLabelName->setString("拥有" + item->getName() + ":");
            NSGameHelper::setSpriteFrameWithPvrFile(m_pSprType.get(), item->getIcon().c_str());
        }
        if (m_pLabelCount)
            m_pLabelCount->setString(std::to_string(held));
    }
    NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
}

void ZRN_ActivityLayerExchange::ExchangeClicked(ZRN_ActivityDraw* draw)
{
    ZRN_FunctionActivity* welfare = ZRN_FunctionActivity::getInstance();
    // Tested before the overlay goes up, so a click that cannot send a request does not block the
    // window.
    if (!welfare || !draw)
        return;
    showLoading(kLoadingSeconds, nullptr);
    welfare->SendActivityDraw(draw->getActivityID(), draw->getDrawID());
}

void ZRN_ActivityLayerExchange::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number != ZRN_FunctionActivity::kDrawReply)
        return;
    // The overlay goes away whatever the result was. The body has not been read at this point, so
    // reportDraw receives it just as it was delivered.
    removeLoading();
    onResetWnd();
    ZRN_ActivityLayerMain::reportDraw(this, body);
}

void ZRN_ActivityLayerExchange::onCloseClick(engine::Ref*)
{
    popWindow();
}
