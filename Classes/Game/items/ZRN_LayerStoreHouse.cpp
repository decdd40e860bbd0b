/*
 * Runs the bag window: pages of equipment, debris and items, each with its own data source, shown
 * through one shared table view. setUpDataSources builds the sources and the selector once the
 * layout is bound, and setPage points the table at one of them. The cells' buttons return through
 * the selector to handlers that send a request or open another window. Replies arrive in
 * onMsgDeliver, which refills the affected sources from the item store and reloads the table in
 * place. A source holds the rows of its last refill, so a changed store shows only after a refill
 * and a reload.
 */
#include "items/ZRN_LayerStoreHouse.h"

#include <string>

#include "base/RefArray.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "items/ZRN_DebrisComposeReply.h"
#include "items/ZRN_DebrisLayerCollect.h"
#include "items/ZRN_DebrisNodeNone.h"
#include "items/ZRN_EquipLayerUpdate.h"
#include "items/ZRN_ItemCollection.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemSelector.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_LayerItemUse.h"
#include "items/ZRN_NodeDebrisUnit.h"
#include "items/ZRN_NodeItemUnit.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerDetail0.h"
#include "player/ZRN_RoleLayerDetail1.h"
#include "player/ZRN_TutorialSystem.h"
#include "sprites/NineSliceSprite.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"

using namespace engine;

namespace
{
constexpr int kHomeFunction = 101;
constexpr int kLoadingSeconds = 15;
// The debris-list entry of the empty debris page's shortcuts.
constexpr uint16_t kEmptyDebrisEntry = 2;

// Null while the item data centre does not exist, so callers test the result first.
ZRN_ItemDataCenter* store()
{
    return ZRN_ItemDataCenter::hasInstance() ? ZRN_ItemDataCenter::getInstance() : nullptr;
}

// The text of a use reply's code; empty for codes that show nothing.
std::string useFailureText(uint8_t code, ZRN_MsgBuffer& body)
{
    switch (code)
    {
    case 2:
        return "数量不足";
    case 4:
        return "已达今日使用上限";
    case 5:
    {
        // This code alone reads on in the body: the uid that follows leads to the item whose type
        // picks the text. An item the store does not know shows nothing.
        uint64_t uid = 0;
        body.readU64(uid);
        const ZRN_ItemData* item = store() ? store()->queryItemByUid(uid) : nullptr;
        if (!item)
            return "";
        // Without the configuration neither special type can be recognised, and the general text
        // at the end is used.
        const ZRN_DataConfigure* config = ZRN_DataConfigure::hasInstance() ? ZRN_DataConfigure::getInstance() : nullptr;
        if (config && item->getTypeID() == config->getTiliTypeID())
            return "体力已达上限，无需补充";
        if (config && item->getTypeID() == config->getJingliTypeID())
            return "精力已达上限，无需补充";
        return "已达上限，无需补充";
    }
    default:
        return "";
    }
}

// A filled unit placed at the middle of its cell; otherwise (a record without a template) an
// empty node that keeps the row's place.
Node* placedRow(Node* unit, bool filled, const Size& size)
{
    if (unit && filled)
    {
        unit->setPosition(Vec2(size.width / 2, size.height / 2));
        return unit;
    }
    Node* node = Node::create();
    node->setContentSize(size);
    return node;
}
} // namespace

// Page -1 stands for no page yet, so the first click on a tab gets past its same-page check.
ZRN_LayerStoreHouse::ZRN_LayerStoreHouse()
    : m_nPage(-1)
    , m_bResourceBarAdded(false)
    , m_nClickIndex(-1)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    // Three of these numbers have their own case in onMsgDeliver; the other four share its default
    // branch, and so would any number added here without a case.
    for (int number : {kUseReply, kBoxReply, kEquipUpReply, kReinforceReply, kMaxReinforceReply, kCombineReply,
                       kRankUpgradeReply})
        msgRegister(number);
}

ZRN_LayerStoreHouse::~ZRN_LayerStoreHouse()
{
    // The parent node may keep the table alive beyond this destructor, while the sources belong to
    // this window. Once detached, the table cannot reach a freed source.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
}

ZRN_LayerStoreHouse* ZRN_LayerStoreHouse::createFor(ZRN_Function* function)
{
    auto* window = new (std::nothrow) ZRN_LayerStoreHouse();
    if (!window)
        return nullptr;
    // No page is chosen on this path; the table comes with the first setPage call.
    window->setFunctionInterface(function);
    return initialised(window);
}

ZRN_LayerStoreHouse* ZRN_LayerStoreHouse::createByPage(int page)
{
    ZRN_LayerStoreHouse* window = initialised(new (std::nothrow) ZRN_LayerStoreHouse());
    // A page that setPage refuses gives null, just like a failed initialisation.
    if (window && !window->setPage(page))
        return nullptr;
    return window;
}

bool ZRN_LayerStoreHouse::setFunctionInterface(ZRN_Function*)
{
    return true;
}

void ZRN_LayerStoreHouse::onFinishedInitialize()
{
    // Both areas need their final size before any view is made, because setPage and
    // showEmptyDebris take the sizes of the table and the scroll view from them.
    NSGameHelper::adjustScrollNode(m_pScrollsize.get(), 1.0f);
    NSGameHelper::adjustScrollNode(m_pDebrisSize.get(), 1.0f);
    m_bResourceBarAdded = false;
    setUpDataSources();
}

void ZRN_LayerStoreHouse::setUpDataSources()
{
    // Cells are given a plain pointer to this object, so it is built before any cell and has to
    // live as long as they use it.
    m_pSelector = std::make_unique<ZRN_ItemSelector>();
    m_pSelector->enhance = [this](ZRN_ItemData* item) { onEnhanceEquipCallBack(item); };
    m_pSelector->levelUp = [this](ZRN_ItemData* item) { onEquipLevelUpCallBack(item); };
    m_pSelector->use = [this](ZRN_ItemData* item) { onItemUseClicked(item); };
    m_pSelector->combine = [this](ZRN_ItemData* item) { onCombineCallBack(item); };
    m_pSelector->collect = [this](ZRN_ItemData* item) { onCollectItemCallBack(item); };
    m_pSelector->openMore = [this](ZRN_ItemData* item, uint16_t count) { onBoxOpen(item, count); };

    // -1 marks no row. -2 stands for the last equipment row, which refill turns into a real index
    // once the rows are known.
    m_nClickIndex = ZRN_Singleton<ZRN_TutorialSystem>::hasInstance()
                       ? ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getClickIndex()
                       : -1;
    m_itemSize = ZRN_NodeItemUnit::getNodeSize();
    m_debrisSize = ZRN_NodeDebrisUnit::getNodeSize();

    // The position in this array is the page number: 0 equipment, 1 debris, 2 items. Each create
    // has to stand beside its own reset, which turns down a unit of a class it cannot fill.
    const struct
    {
        Size size;
        Node* (ZRN_LayerStoreHouse::*create)(ZRN_ItemData*, int);
        bool (ZRN_LayerStoreHouse::*reset)(Node*, ZRN_ItemData*, int);
    } pages[] = {
        {m_itemSize, &ZRN_LayerStoreHouse::createEquipUnit, &ZRN_LayerStoreHouse::resetEquipUnit},
        {m_debrisSize, &ZRN_LayerStoreHouse::createDebrisUnit, &ZRN_LayerStoreHouse::resetDebrisUnit},
        {m_itemSize, &ZRN_LayerStoreHouse::createTreasureUnit, &ZRN_LayerStoreHouse::resetTreasureUnit},
    };
    for (int page = 0; page < 3; ++page)
    {
        m_pSources[page] = std::make_unique<Source>();
        m_pSources[page]->setUnitSize(pages[page].size);
        // Taken into locals and captured by value, because the array is gone by the time the
        // procedures run.
        const auto create = pages[page].create;
        const auto reset = pages[page].reset;
        m_pSources[page]->setUnitProc(
            nullptr, [this, create](ZRN_ItemData* item, int index) { return (this->*create)(item, index); },
            [this, reset](Node* unit, ZRN_ItemData* item, int index) { return (this->*reset)(unit, item, index); });
    }
    for (MenuItem* tab : {m_pPageEquipBtn.get(), m_pPageDebrisBtn.get()})
        if (tab)
            tab->setActivationStyle(0);
    // Only fills the sources; nothing is drawn until setPage gives the table one of them.
    refreshAll();
}

ZRN_SelectUnitDataSource<ZRN_ItemData>* ZRN_LayerStoreHouse::getDataSource(int page) const
{
    // Null for any number outside 0 to 2, which refill and setPage both test for.
    return page >= 0 && page < 3 ? m_pSources[page].get() : nullptr;
}

void ZRN_LayerStoreHouse::refill(int page)
{
    Source* source = getDataSource(page);
    ZRN_ItemDataCenter* items = store();
    // Without a store the source keeps the rows it had.
    if (!source || !items)
        return;
    RefArray* rows = RefArray::create();
    if (page == kPageEquip)
        items->getEquips(rows);
    else if (page == kPageDebris)
        items->getDebris(rows);
    else
        items->getTreasures(rows);
    source->setGroupDataSource(rows);
    // Items go by type id, highest first: 30, 20, 10. The other two pages go by weight, lowest
    // first.
    if (page == kPageItem)
        source->sortWithCallBack([](ZRN_ItemData* a, ZRN_ItemData* b) { return a->getTypeID() > b->getTypeID(); });
    else
        source->sortWithCallBack(&ZRN_LayerStoreHouse::compare_equips);
    // Possible only now that the rows are counted: with 12 rows, -2 becomes 11. An empty list
    // gives -1, which matches no row. Either way the mark is used up, and later refills leave the
    // index alone.
    if (page == kPageEquip && m_nClickIndex == -2)
        m_nClickIndex = source->getCount() - 1;
}

void ZRN_LayerStoreHouse::refreshEquip()
{
    refill(kPageEquip);
}

void ZRN_LayerStoreHouse::refreshDebris()
{
    refill(kPageDebris);
}

void ZRN_LayerStoreHouse::refreshTreasure()
{
    refill(kPageItem);
}

void ZRN_LayerStoreHouse::refreshAll()
{
    refreshTreasure();
    refreshDebris();
    refreshEquip();
}

bool ZRN_LayerStoreHouse::compare_equips(ZRN_ItemData* a, ZRN_ItemData* b)
{
    // Equal weights give false in both directions, as a sort comparison has to. The equipment
    // exchange list sorts by this method too, so a change here reorders both.
    return a->getWeightValue() < b->getWeightValue();
}

int ZRN_LayerStoreHouse::itemPageUsage(uint8_t templateType)
{
    // The template's type decides which usage a cell of the item page gets; a type not listed gets
    // none. Boxes are also treated apart in onItemUseClicked, so the two places have to agree on
    // kBoxType.
    switch (templateType)
    {
    case 38:
        return ZRN_NodeItemUnit::kUsageUse;
    case kBoxType:
        return ZRN_NodeItemUnit::kUsageOpenMore;
    case 19:
        return ZRN_NodeItemUnit::kUsageMaterial;
    default:
        return ZRN_NodeItemUnit::kUsageNone;
    }
}

Node* ZRN_LayerStoreHouse::createEquipUnit(ZRN_ItemData* item, int index)
{
    ZRN_NodeItemUnit* unit = ZRN_NodeItemUnit::create();
    // A null unit skips the fill, and placedRow then answers with the empty node. New and reused
    // cells are both filled by the reset method, so they cannot drift apart.
    return placedRow(unit, unit && resetEquipUnit(unit, item, index), m_itemSize);
}

bool ZRN_LayerStoreHouse::resetEquipUnit(Node* node, ZRN_ItemData* item, int index)
{
    auto* unit = dynamic_cast<ZRN_NodeItemUnit*>(node);
    // The order matters: setData is reached only with a unit of the right class and an item that
    // has a template. False means that the unit was not filled.
    if (!unit || !item || !item->getItemTemplate() || !unit->setData(item, ZRN_NodeItemUnit::kKindEquip))
        return false;
    unit->setUsage(ZRN_NodeItemUnit::kUsageUpgrade);
    // Named by its piece, by which a replayed walk finds the row wherever the list puts it.
    unit->setName("equip_" + std::to_string(item->getUid()));
    unit->setSelector(m_pSelector.get());
    // Written on every fill, false included, because a reused unit may still carry the mark of
    // another row.
    unit->setForceTutorial(index == m_nClickIndex);
    return true;
}

Node* ZRN_LayerStoreHouse::createDebrisUnit(ZRN_ItemData* item, int index)
{
    ZRN_NodeDebrisUnit* unit = ZRN_NodeDebrisUnit::create(false);
    return placedRow(unit, unit && resetDebrisUnit(unit, item, index), m_debrisSize);
}

bool ZRN_LayerStoreHouse::resetDebrisUnit(Node* node, ZRN_ItemData* item, int index)
{
    auto* unit = dynamic_cast<ZRN_NodeDebrisUnit*>(node);
    // The cast fails for the item units of the other two pages, which share the table with this
    // one, so such a unit is reported as not filled.
    if (!unit || !item || !item->getItemTemplate() || !unit->setData(item))
        return false;
    unit->setSelector(m_pSelector.get());
    unit->setForceTutorial(index == m_nClickIndex);
    return true;
}

Node* ZRN_LayerStoreHouse::createTreasureUnit(ZRN_ItemData* item, int index)
{
    ZRN_NodeItemUnit* unit = ZRN_NodeItemUnit::create();
    return placedRow(unit, unit && resetTreasureUnit(unit, item, index), m_itemSize);
}

bool ZRN_LayerStoreHouse::resetTreasureUnit(Node* node, ZRN_ItemData* item, int index)
{
    auto* unit = dynamic_cast<ZRN_NodeItemUnit*>(node);
    // Fetched once for two purposes: it proves that the row can be shown, and its type picks the
    // usage below.
    const ZRN_ItemTemplate* itemTemplate = item ? item->getItemTemplate() : nullptr;
    if (!unit || !itemTemplate || !unit->setData(item, ZRN_NodeItemUnit::kKindItem))
        return false;
    // Named by the item, by which a replayed walk finds its row wherever the list puts it.
    unit->setName("item_" + std::to_string(item->getTypeID()));
    unit->setUsage(itemPageUsage(itemTemplate->getType()));
    unit->setSelector(m_pSelector.get());
    unit->setForceTutorial(index == m_nClickIndex);
    return true;
}

bool ZRN_LayerStoreHouse::setPage(int page)
{
    // Checked before anything changes, so a refused page leaves the window as it was.
    if (page < 0 || page > kPageItem)
        return false;
    // Done once per window: the first page shown decides which of the two bars is pushed, and
    // later page changes keep that bar.
    if (!m_bResourceBarAdded)
    {
        ZRN_Window* bar = page == kPageItem ? static_cast<ZRN_Window*>(ZRN_RoleLayerDetail0::create())
                                            : static_cast<ZRN_Window*>(ZRN_RoleLayerDetail1::create());
        if (bar)
            pushWindow(bar);
        m_bResourceBarAdded = true;
    }
    m_nPage = page;
    showNodePageSwitch(page);
    Source* source = getDataSource(page);
    // Created on the first page shown, then reused: later calls only exchange the source. If the
    // scroll area is missing there is no table, and the tabs and counts below still work.
    if (!m_pTableView && m_pScrollsize && source)
    {
        m_pTableView = TableView::create(source, m_pScrollsize->getContentSize());
        if (m_pTableView)
        {
            m_pTableView->setDirection(ScrollView::Direction::Vertical);
            m_pScrollsize->addChild(m_pTableView.get());
        }
    }
    if (m_pTableView)
    {
        m_pTableView->setDataSource(source);
        // Needed after each exchange, so that the cells come from the new page's source.
        m_pTableView->reloadData();
    }
    MenuItem* const tabs[] = {m_pPageEquipBtn.get(), m_pPageDebrisBtn.get(), m_pPageItemBtn.get()};
    // The current page's tab is disabled and the other two are enabled.
    for (int tab = 0; tab < 3; ++tab)
        if (tabs[tab])
            tabs[tab]->setEnabled(tab != page);

    const int rows = source ? source->getCount() : 0;
    // An empty debris page gets its own view in place of a blank list. Returning here keeps the
    // lines below from showing the list and the count again.
    if (page == kPageDebris && rows == 0)
    {
        showEmptyDebris();
        return true;
    }
    if (m_pLabelCount)
        m_pLabelCount->setString(formatString("%d", rows));
    // Undoes showEmptyDebris for a window that comes from the empty debris page.
    if (m_pDebrisSize)
        m_pDebrisSize->setVisible(false);
    for (Node* node : {m_pScrollsize.get(), m_pNodeCount.get()})
        if (node)
            node->setVisible(true);
    return true;
}

void ZRN_LayerStoreHouse::showEmptyDebris()
{
    // The scroll view is made once and kept, while the node inside it is created anew on each
    // call.
    if (m_pDebrisSize && !m_pDebrisScroll)
    {
        m_pDebrisScroll = ScrollView::create(m_pDebrisSize->getContentSize());
        if (m_pDebrisScroll)
        {
            m_pDebrisScroll->setDirection(ScrollView::Direction::Vertical);
            m_pDebrisSize->addChild(m_pDebrisScroll.get());
        }
    }
    if (m_pDebrisScroll)
        if (ZRN_DebrisNodeNone* none = ZRN_DebrisNodeNone::create())
        {
            none->setID(kEmptyDebrisEntry);
            m_pDebrisScroll->setContainer(none);
            // Shows the top of the content: a view of 500 over a node of 800 gives an offset of
            // -300.
            m_pDebrisScroll->setContentOffset(
                Vec2(0, m_pDebrisScroll->getViewSize().height - none->getContentSize().height), false);
        }
    if (m_pDebrisSize)
        m_pDebrisSize->setVisible(true);
    for (Node* node : {m_pScrollsize.get(), m_pNodeCount.get()})
        if (node)
            node->setVisible(false);
}

void ZRN_LayerStoreHouse::showNodePageSwitch(int n)
{
    // Equipment and debris share one tab node, and the item page has the other. onResetWnd reads
    // this visibility, so the switch has to come before it.
    if (m_pNodePageEquip)
        m_pNodePageEquip->setVisible(n < 2);
    if (m_pNodePageItem)
        m_pNodePageItem->setVisible(n == 2);
}

void ZRN_LayerStoreHouse::onEquipPageClicked(Ref*)
{
    if (m_nPage == kPageEquip)
        return;
    // setPage goes first, because onResetWnd decides on the debris mark from the tab node that
    // setPage has just made visible.
    setPage(kPageEquip);
    onResetWnd();
}

void ZRN_LayerStoreHouse::onItemPageClicked(Ref*)
{
    if (m_nPage == kPageItem)
        return;
    setPage(kPageItem);
    onResetWnd();
}

void ZRN_LayerStoreHouse::onItemDebrisClicked(Ref*)
{
    // Unlike the other two tab handlers, this one goes on when its page is already open, since a
    // remembered item may still have to be shown.
    if (m_nPage != kPageDebris)
    {
        setPage(kPageDebris);
        onResetWnd();
    }
    if (!ZRN_ItemCollection::hasInstance())
        return;
    ZRN_ItemCollection* memo = ZRN_ItemCollection::getInstance();
    // A function id of 0 ends the click here. Otherwise the remembered item, if there is one, gets
    // its collect window on top of the page.
    if (memo->getfunctionID() == 0)
        return;
    if (ZRN_ItemData* item = memo->getItemData())
        onCollectItemCallBack(item);
}

void ZRN_LayerStoreHouse::onCloseClicked(Ref*)
{
    ZRN_FunctionManager::getInstance()->enterFunction(kHomeFunction, this, nullptr, nullptr, true);
}

void ZRN_LayerStoreHouse::onResetWnd()
{
    if (!m_pNodeDebrisNum)
        return;
    const bool equipTabs = m_pNodePageEquip && m_pNodePageEquip->isVisible();
    // Two conditions have to hold: the equipment tabs are visible, and the store has something to
    // compose. Without a store the mark is hidden.
    m_pNodeDebrisNum->setVisible(equipTabs && store() && store()->hasComposeEquip());
}

void ZRN_LayerStoreHouse::openUpgrade(ZRN_ItemData* item, int panel, uint16_t unlockLevel, const char* lockedText)
{
    if (!item)
        return;
    // Reaching the level is enough: with an unlock level of 20, level 19 gets the message and
    // level 20 the window. The text is used as a format and has to hold a single %d, which the
    // unlock level fills.
    if (ZRN_RoleData::getInstance()->getLevel() < unlockLevel)
    {
        showMessage(formatString(lockedText, unlockLevel));
        return;
    }
    ZRN_EquipLayerUpdate* window = ZRN_EquipLayerUpdate::create();
    if (!window)
        return;
    window->pushCard(item);
    window->switch2Panel(panel);
    pushWindow(window);
}

void ZRN_LayerStoreHouse::onEnhanceEquipCallBack(ZRN_ItemData* item)
{
    openUpgrade(item, ZRN_EquipLayerUpdate::kPanelRefine, ZRN_FunctionConfigure::getInstance()->getEquipEnhanceLevel(),
                "%d级开启装备精炼，大侠快去提升等级吧！");
}

void ZRN_LayerStoreHouse::onEquipLevelUpCallBack(ZRN_ItemData* item)
{
    openUpgrade(item, ZRN_EquipLayerUpdate::kPanelStrengthen,
                ZRN_FunctionConfigure::getInstance()->getEquipUpdateLevel(), "%d级开启装备升级，大侠快去提升等级吧！");
}

void ZRN_LayerStoreHouse::onItemUseClicked(ZRN_ItemData* item)
{
    const ZRN_ItemTemplate* itemTemplate = item ? item->getItemTemplate() : nullptr;
    if (!item)
        return;
    // A box's own "开启" opens one of them; its function is the bag the player is in.
    if (itemTemplate && itemTemplate->getType() == kBoxType)
    {
        onBoxOpen(item, 1);
        return;
    }
    // An item tied to a function leads the player there, and no use request is sent from here.
    if (itemTemplate && itemTemplate->getFunctionID() != 0)
    {
        ZRN_FunctionManager::getInstance()->enterFunction(itemTemplate->getFunctionID(), this, nullptr, nullptr, true);
        return;
    }
    if (!store())
        return;
    showLoading(kLoadingSeconds, nullptr);
    // An item without a template ends up here as well. One piece is used per click, named by its
    // uid, whereas boxes and debris are sent by type id.
    store()->send_item_use(item->getUid(), 1);
}

void ZRN_LayerStoreHouse::onCombineCallBack(ZRN_ItemData* item)
{
    if (!item || !store())
        return;
    showLoading(kLoadingSeconds, nullptr);
    store()->send_item_combine(item->getTypeID());
}

void ZRN_LayerStoreHouse::onCollectItemCallBack(ZRN_ItemData* item)
{
    if (!item)
        return;
    if (ZRN_DebrisLayerCollect* window = ZRN_DebrisLayerCollect::create())
    {
        window->setItemData(item);
        pushWindow(window);
    }
}

void ZRN_LayerStoreHouse::onBoxOpen(ZRN_ItemData* item, uint16_t count)
{
    if (!item || !store())
        return;
    // A single box is sent at once. Any other number, 0 included, opens the chooser; the number
    // itself is not passed on, as the chooser starts again at 1.
    if (count == 1)
    {
        showLoading(kLoadingSeconds, nullptr);
        store()->send_box_item(item->getTypeID(), 1);
        return;
    }
    if (ZRN_LayerItemUse* window = ZRN_LayerItemUse::create())
    {
        window->setItemData(item);
        pushWindow(window);
    }
}

void ZRN_LayerStoreHouse::reloadInPlace()
{
    // Keeps the scroll position, so a reply does not throw the player back to the top of the list.
    if (m_pTableView)
        NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
}

void ZRN_LayerStoreHouse::recvUse(ZRN_MsgBuffer& body)
{
    removeLoading();
    uint8_t result = 0;
    body.readU8(result);
    if (result == 1)
    {
        // The refill has to come first, because the reload draws the rows held by the source, not
        // those of the store.
        refreshTreasure();
        reloadInPlace();
        showMessage("使用成功");
    }
    else
    {
        // Reads the uid that follows code 5, so the body must not be read any further before this
        // call.
        const std::string text = useFailureText(result, body);
        if (!text.empty())
            showMessage(text.c_str());
    }
    onResetWnd();
}

void ZRN_LayerStoreHouse::recvBoxes(ZRN_MsgBuffer& body)
{
    removeLoading();
    uint8_t result = 0;
    body.readU8(result);
    if (result == 1)
    {
        uint16_t n = 0;
        body.readU16(n);
        ZRN_RewardInfo* rewards = ZRN_RewardInfo::create();
        // The count says how many reward records follow. A record that cannot be read ends the
        // loop, and the pop-up still shows those gathered before it.
        for (uint16_t i = 0; i < n; ++i)
            if (!rewards->readMsgBufferRewardView(body))
                break;
        if (n > 0)
            if (ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::create(rewards->getRewardArray()))
                pushWindow(popup);
        // Refills all three pages, since the contents of a box may belong on a page other than the
        // one the box was on.
        refreshAll();
        reloadInPlace();
    }
    else if (result == 2)
        showMessage("道具数量不足");
    else if (result == 3)
        showMessage("开启失败,未知原因");
    onResetWnd();
}

void ZRN_LayerStoreHouse::recvCombine(ZRN_MsgBuffer& body)
{
    removeLoading();
    // Reads the reply and shows its outcome. Only a true result refills the lists, debris and
    // equipment together, because composing turns one into the other.
    if (ZRN_DebrisComposeReply::show(body, this, 1))
    {
        refreshDebris();
        refreshEquip();
        reloadInPlace();
    }
    onResetWnd();
}

void ZRN_LayerStoreHouse::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kUseReply:
        recvUse(*body);
        break;
    case kBoxReply:
        recvBoxes(*body);
        break;
    case kCombineReply:
        recvCombine(*body);
        break;
    // Takes the remaining registered replies. Their body is not read here, so the equipment list
    // is refilled whatever result they carry.
    default:
        refreshEquip();
        reloadInPlace();
        break;
    }
}

bool ZRN_LayerStoreHouse::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    // The layout's names are matched with the members' own names, so renaming a member means
    // renaming it in the layout too.
    ZRN_ASSIGN_MEMBER(memberName, node, scale9sprite);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pPageEquipBtn);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pPageDebrisBtn);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pPageItemBtn);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDebrisNum);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pScrollsize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodePageEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodePageItem);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pDebrisSize);
    return false;
}

MenuHandler ZRN_LayerStoreHouse::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    // The handlers' names are likewise part of the layout's contract; a selector not listed here
    // gets null.
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerStoreHouse, onCloseClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerStoreHouse, onEquipPageClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerStoreHouse, onItemDebrisClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerStoreHouse, onItemPageClicked);
    return nullptr;
}
