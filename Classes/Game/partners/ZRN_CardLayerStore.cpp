/*
 * Runs a window of two pages, each a data source feeding a vertical table, and shows one page at a
 * time. Setup creates the sources, then the tables that point to them, then opens the partner
 * page. A page change goes through switch2Page, which must store the page before it calls
 * onResetWnd, since the reset draws whichever page is stored. Row buttons come back through
 * callbacks set on the sources and open another window or send a compose request. Replies arrive
 * in onMsgDeliver, which redraws the open page or, for a compose, updates the debris list in
 * place.
 */
#include "partners/ZRN_CardLayerStore.h"

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_DebrisComposeReply.h"
#include "items/ZRN_DebrisLayerCollect.h"
#include "items/ZRN_DebrisNodeNone.h"
#include "items/ZRN_ItemCollection.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "partners/ZRN_CardDebrisDataSource.h"
#include "partners/ZRN_CardLayerCulture.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataSource.h"
#include "partners/ZRN_PartnerLayerStore.h"
#include "player/ZRN_RoleLayerDetail1.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"

using namespace engine;

namespace
{
constexpr int kLoadingSeconds = 15;
constexpr uint8_t kPartnerReward = 2;

ZRN_ItemDataCenter* items()
{
    // Null while the data centre has no instance, so callers test the result before using it.
    return ZRN_ItemDataCenter::hasInstance() ? ZRN_ItemDataCenter::getInstance() : nullptr;
}

// A vertical table of the area's size inside the area.
RefPtr<TableView> tableIn(Node* area, TableViewDataSource* source)
{
    RefPtr<TableView> table;
    // A layout without the area yields an empty pointer, which is why the table members are tested
    // before use.
    if (!area)
        return table;
    table = TableView::create(source, area->getContentSize());
    if (table)
    {
        table->setDirection(ScrollView::Direction::Vertical);
        area->addChild(table.get());
    }
    return table;
}

void showNode(Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
} // namespace

ZRN_CardLayerStore::ZRN_CardLayerStore() : m_nPage(kPageNone)
{
    m_szResPath = "res/card_layer_store.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
    // onMsgDeliver treats the compose reply apart; the other three all lead to a redraw of the
    // open page.
    for (int number : {kComposeReply, kLevelUpReply, kRankUpReply, kPutOnReply})
        msgRegister(number);
}

ZRN_CardLayerStore::~ZRN_CardLayerStore()
{
    // The tables may outlive the sources they point to by a frame.
    if (m_pPartnerTable)
        m_pPartnerTable->setDataSource(nullptr);
    if (m_pDebrisTable)
        m_pDebrisTable->setDataSource(nullptr);
}

bool ZRN_CardLayerStore::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFlag2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuDebris);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDebris);
    return false;
}

MenuHandler ZRN_CardLayerStore::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_CardLayerStore, onCardClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_CardLayerStore, onDebrisClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_CardLayerStore, onCloseClicked);
    return nullptr;
}

void ZRN_CardLayerStore::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail1* bar = ZRN_RoleLayerDetail1::create())
        pushWindow(bar);

    m_pPartnerSource = std::make_unique<ZRN_PartnerDataSource>();
    // The callbacks capture this as a raw pointer. That holds because the window owns both
    // sources, so they do not outlive it.
    m_pPartnerSource->setUpdateLvCallBack([this](Node* sender, ZRN_PartnerData* p) { onUpdateClicked(sender, p); });
    m_pPartnerSource->setEnhanceCallBack([this](Node* sender, ZRN_PartnerData* p) { onEnhanceClicked(sender, p); });
    m_pPartnerSource->setPolishCallBack([this](Node* sender, ZRN_PartnerData* p) { onPolishClicked(sender, p); });
    m_pDebrisSource = std::make_unique<ZRN_CardDebrisDataSource>();
    m_pDebrisSource->setComposeCallback([this](ZRN_ItemData* debris) { compose(debris); });
    m_pDebrisSource->setGetCallback([this](ZRN_ItemData* debris) { onGetClicked(debris); });

    // Adjusted before the tables and the empty view are made, because these take the area's size
    // once, at creation.
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.0f);
    NSGameHelper::adjustScrollNode(m_pNodeDebris.get(), 1.0f);
    m_pPartnerTable = tableIn(m_pNodeContainer.get(), m_pPartnerSource.get());
    m_pDebrisTable = tableIn(m_pNodeDebris.get(), m_pDebrisSource.get());

    for (MenuItem* tab : {m_pMenuCard.get(), m_pMenuDebris.get()})
        if (tab)
            tab->setActivationStyle(0);
    showComposeMark();

    if (m_pNodeDebris)
    {
        // Shares the debris area with the table; resetDebrisPage shows one of the two and hides
        // the other.
        m_pEmptyView = ScrollView::create(m_pNodeDebris->getContentSize());
        if (m_pEmptyView)
        {
            m_pEmptyView->setDirection(ScrollView::Direction::Vertical);
            m_pNodeDebris->addChild(m_pEmptyView.get());
        }
        // Shown by the first reset of the debris page.
        m_pNodeDebris->setVisible(false);
    }
    // The stored page is still kPageNone here, so the same-page test in switch2Page lets this
    // first call through and the partner page is drawn.
    switch2Page(kPagePartners);
}

void ZRN_CardLayerStore::switch2Page(int page)
{
    if (page == m_nPage)
        return;
    showNode(m_pNodeContainer.get(), page == kPagePartners);
    m_nPage = page;
    // The tab of the open page is disabled and the other one enabled, so the tabs tell which page
    // is open.
    if (m_pMenuCard)
        m_pMenuCard->setEnabled(page != kPagePartners);
    if (m_pMenuDebris)
        m_pMenuDebris->setEnabled(page != kPageDebris);
    onResetWnd();
}

void ZRN_CardLayerStore::onResetWnd()
{
    // With kPageNone neither branch runs, so a reset that comes before the first switch draws
    // nothing.
    if (m_nPage == kPagePartners)
        resetPartnerPage();
    else if (m_nPage == kPageDebris)
        resetDebrisPage();
}

void ZRN_CardLayerStore::resetPartnerPage()
{
    if (m_pPartnerSource)
    {
        // Order matters: refresh renews the rows, sort orders them, and only then does the table
        // reload from the source.
        m_pPartnerSource->refresh();
        m_pPartnerSource->sort(&ZRN_PartnerLayerStore::sortPartners);
    }
    if (m_pPartnerTable)
        m_pPartnerTable->reloadData();
    showCount(m_pPartnerSource ? m_pPartnerSource->getPartners().size() : 0);
    showNode(m_pNodeCount.get(), true);
    showNode(m_pNodeContainer.get(), true);
    showNode(m_pNodeDebris.get(), false);
}

void ZRN_CardLayerStore::resetDebrisPage()
{
    if (m_pDebrisSource)
        m_pDebrisSource->refresh();
    // Counted after the refresh, since this number decides the page's look: above 0 the table and
    // the count group show, at 0 the empty view takes their place.
    const std::size_t rows = m_pDebrisSource ? m_pDebrisSource->getItems().size() : 0;
    showNode(m_pNodeDebris.get(), true);
    showNode(m_pNodeContainer.get(), false);
    showNode(m_pDebrisTable.get(), rows > 0);
    showNode(m_pNodeCount.get(), rows > 0);
    showNode(m_pEmptyView.get(), rows == 0);
    if (rows > 0)
    {
        if (m_pDebrisTable)
            m_pDebrisTable->reloadData();
        showCount(rows);
        return;
    }
    // Once the shortcuts are the view's container they are kept, so further resets of an empty
    // page do not build them again or move their scroll position.
    if (!m_pEmptyView || dynamic_cast<ZRN_DebrisNodeNone*>(m_pEmptyView->getContainer()))
        return;
    ZRN_DebrisNodeNone* none = ZRN_DebrisNodeNone::create();
    if (!none)
        return;
    none->setID(kEmptyPageEntry);
    m_pEmptyView->setContainer(none);
    // Lines up the top edges of content and view: a view 600 high with content 900 high gives an
    // offset of -300, and content 400 high gives 200.
    m_pEmptyView->setContentOffset(
        Vec2(0, m_pEmptyView->getViewSize().height - none->getContentSize().height), false);
}

void ZRN_CardLayerStore::showCount(std::size_t rows)
{
    if (m_pLabelCount)
        m_pLabelCount->setString(formatString("%zu", rows));
}

void ZRN_CardLayerStore::showComposeMark()
{
    // Without a data centre the mark is hidden.
    showNode(m_pNodeFlag2.get(), items() && items()->hasComposeCard());
}

void ZRN_CardLayerStore::openCulture(ZRN_PartnerData* partner, int panel)
{
    // A null result opens nothing, so the three shortcut handlers need no test of their own.
    if (ZRN_CardLayerCulture* culture = ZRN_CardLayerCulture::createForPartner(partner, panel))
        pushWindow(culture);
}

void ZRN_CardLayerStore::onUpdateClicked(Node*, ZRN_PartnerData* partner)
{
    openCulture(partner, ZRN_CardLayerCulture::kPanelLevelUp);
}

void ZRN_CardLayerStore::onEnhanceClicked(Node*, ZRN_PartnerData* partner)
{
    openCulture(partner, ZRN_CardLayerCulture::kPanelRankUp);
}

void ZRN_CardLayerStore::onPolishClicked(Node*, ZRN_PartnerData* partner)
{
    openCulture(partner, ZRN_CardLayerCulture::kPanelFate);
}

void ZRN_CardLayerStore::onGetClicked(ZRN_ItemData* debris)
{
    ZRN_DebrisLayerCollect* window = ZRN_DebrisLayerCollect::create();
    if (!window)
        return;
    // The item is set before the push, so the window already has it when it is opened.
    window->setItemData(debris);
    pushWindow(window);
}

// 10631 [u16 debris template id].
void ZRN_CardLayerStore::compose(ZRN_ItemData* debris)
{
    // Tested before the loading display goes up, so it is not shown when no request will be sent.
    if (!debris || !items())
        return;
    // Taken down by onMsgDeliver when a registered reply arrives.
    showLoading(kLoadingSeconds, nullptr);
    items()->send_item_combine(debris->getTypeID());
}

void ZRN_CardLayerStore::setAutoOpen(bool open)
{
    if (!ZRN_ItemCollection::hasInstance())
        return;
    ZRN_ItemCollection* memo = ZRN_ItemCollection::getInstance();
    // Forgetting clears both the function ID and the item, and leaves the open page as it is.
    if (!open)
    {
        memo->setfunctionID(0);
        memo->setItemData(nullptr);
        return;
    }
    // The page is switched first, so the where-to-obtain window is pushed after the debris page
    // has been drawn.
    switch2Page(kPageDebris);
    // The memo drops an item the inventory no longer holds.
    if (ZRN_ItemData* item = memo->getItemData())
        onGetClicked(item);
}

void ZRN_CardLayerStore::onCardClicked(Ref*)
{
    switch2Page(kPagePartners);
}

void ZRN_CardLayerStore::onDebrisClicked(Ref*)
{
    switch2Page(kPageDebris);
}

void ZRN_CardLayerStore::onCloseClicked(Ref*)
{
    ZRN_FunctionManager::getInstance()->enterFunction(kHomeFunction, this, nullptr, nullptr, true);
}

// 10632, after the inventory and the partner store applied the compose.
void ZRN_CardLayerStore::recvCompose(ZRN_MsgBuffer& body)
{
    // The lists are renewed only when show returns true, while the compose mark below is
    // recomputed in either case.
    if (ZRN_DebrisComposeReply::show(body, this, kPartnerReward))
    {
        if (m_pPartnerSource)
            m_pPartnerSource->refresh();
        if (m_pDebrisSource)
            m_pDebrisSource->refresh();
        // Used in place of a full page reset so that the debris table keeps its scroll position
        // after a compose.
        NSGameHelper::reloadTableViewNoChangePos(m_pDebrisTable.get());
        showCount(m_pDebrisSource ? m_pDebrisSource->getItems().size() : 0);
    }
    showComposeMark();
}

void ZRN_CardLayerStore::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Comes before the branches, so that every reply ends the loading display, even one without a
    // body.
    removeLoading();
    if (number == kComposeReply)
    {
        if (body)
            recvCompose(*body);
        return;
    }
    // The partner list keeps its place across the change.
    const Vec2 offset = m_pPartnerTable ? m_pPartnerTable->getContentOffset() : Vec2();
    // The reset of the partner page reloads the table, which can move it; hence the offset is read
    // before this call and put back after it.
    onResetWnd();
    if (m_pPartnerTable)
        m_pPartnerTable->setContentOffset(offset, false);
}
