/*
 * Lists the pieces of one equipment type that no partner wears and lets the player put one on the
 * target partner. init filters the store's list, sorts it and feeds it to a table whose cells call
 * back through a shared selector. The equip callback raises the loading screen and sends the
 * request; onMsgDeliver ends the wait and decides which windows close. Table and cells are handed
 * plain pointers to objects this layer owns, so those objects have to stay alive while the two can
 * use them.
 */
#include "items/ZRN_LayerEquipExchange.h"

#include "base/RefArray.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/ZRN_Fonts.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemLayerDetailMain.h"
#include "items/ZRN_ItemLayerExchangeEquip.h"
#include "items/ZRN_ItemLayerMain.h"
#include "items/ZRN_ItemSelector.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_LayerStoreHouse.h"
#include "items/ZRN_NodeItemUnit.h"
#include "player/ZRN_TutorialSystem.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"

using namespace engine;

namespace
{
constexpr int kLoadingSeconds = 15;

// Null while the item data centre does not exist, so callers test the result first.
ZRN_ItemDataCenter* store()
{
    return ZRN_ItemDataCenter::hasInstance() ? ZRN_ItemDataCenter::getInstance() : nullptr;
}

// The wear reply's refusal texts by result; empty for results that show nothing.
const char* refusalText(uint8_t result)
{
    switch (result)
    {
    case 2:
        return "装备位置错误";
    case 3:
        return "装备不存在";
    case 4:
        return "装备错误";
    case 5:
        return "已装备";
    case 7:
        return "该伙伴未出战";
    default:
        return "";
    }
}
} // namespace

ZRN_LayerEquipExchange::ZRN_LayerEquipExchange()
    : m_nType(0)
    , m_nPartnerUid(0)
    , m_nOwnPartnerUid(0)
    , m_pDetailWindow(nullptr)
    , m_pExchangeWindow(nullptr)
    , m_nClickIndex(-1)
{
    msgRegister(kEquipUpReply);
}

ZRN_LayerEquipExchange::~ZRN_LayerEquipExchange()
{
    // The source is declared after the table and is therefore destroyed before it, and the parent
    // node may hold the table even longer. Detaching keeps the table from reaching a freed source.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
}

ZRN_LayerEquipExchange* ZRN_LayerEquipExchange::create(int type, uint64_t partnerUid)
{
    auto* layer = new (std::nothrow) ZRN_LayerEquipExchange();
    if (!layer)
        return nullptr;
    // Ownership passes to the autorelease pool only after a successful init, so a failed layer is
    // deleted by hand.
    if (!layer->init(type, partnerUid))
    {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ZRN_LayerEquipExchange::init(int type, uint64_t partnerUid)
{
    if (!Layer::init())
        return false;
    m_nPartnerUid = partnerUid;
    RefArray* pieces = store() ? store()->getEquipArrayByType(static_cast<uint8_t>(type)) : nullptr;
    // A missing list fails the creation, while an empty one goes on and gets the text below.
    if (!pieces)
        return false;
    // Without a tutorial system the index is -1, which matches no row, so no cell is raised.
    m_nClickIndex = ZRN_Singleton<ZRN_TutorialSystem>::hasInstance()
                        ? ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getClickIndex()
                        : -1;
    RefArray* free = RefArray::create();
    ZRN_ItemDataCenter::getItemDataByCondition(pieces, free,
                                               [](ZRN_ItemData* item) { return item->getTargetPartnerID() == 0; });

    // Has to exist before the table asks for cells, because the cell procedure passes this pointer
    // on to them.
    m_pSelector = std::make_unique<ZRN_ItemSelector>();
    m_pSelector->equip = [this](ZRN_ItemData* item) { onEquipExchange(item); };
    m_cellSize = ZRN_NodeItemUnit::getNodeSize();
    m_pSource = std::make_unique<ZRN_SelectUnitDataSource<ZRN_ItemData>>();
    m_pSource->setUnitSize(m_cellSize);
    m_pSource->setUnitProc(
        [](Node* unit) {
            if (auto* cell = dynamic_cast<ZRN_NodeItemUnit*>(unit))
                cell->setUsage(ZRN_NodeItemUnit::kUsageNone);
        },
        [this](ZRN_ItemData* item, int index) -> Node* {
            ZRN_NodeItemUnit* cell = ZRN_NodeItemUnit::create(item, ZRN_NodeItemUnit::kKindEquip);
            if (!cell)
                return Node::create();
            cell->setSelector(m_pSelector.get());
            cell->setUsage(ZRN_NodeItemUnit::kUsageEquip);
            // Half the cell size is the middle of the cell: 600 by 120 gives (300, 60).
            cell->setPosition(Vec2(m_cellSize.width / 2, m_cellSize.height / 2));
            if (index == m_nClickIndex)
                cell->raiseTutroialNodes();
            return cell;
        },
        nullptr);
    m_pSource->setGroupDataSource(free);
    m_pSource->sortWithCallBack(&ZRN_LayerStoreHouse::compare_equips);

    m_pTableView = TableView::create(m_pSource.get(), getContentSize());
    if (m_pTableView)
    {
        m_pTableView->setDirection(ScrollView::Direction::Vertical);
        addChild(m_pTableView.get());
    }
    if (pieces->count() == 0)
    {
        Label* none = Label::createWithSystemFont("没有可用装备", MESSAGEFONT, 48);
        none->setAnchorPoint(Vec2(0.5f, 0.5f));
        none->setTextColor(Color4B(53, 53, 53, 255));
        none->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 3));
        addChild(none);
    }
    // Kept for the reply, which fetches the list of this type again.
    m_nType = static_cast<uint8_t>(type);
    return true;
}

void ZRN_LayerEquipExchange::setContentSize(const Size& size)
{
    Layer::setContentSize(size);
    // A size set before init finds no table; init then takes the view size from the layer's
    // content size.
    if (m_pTableView)
        m_pTableView->setViewSize(size);
}

void ZRN_LayerEquipExchange::refresh()
{
    if (!m_pTableView)
        return;
    m_pTableView->reloadData();
    // Computed after the reload, which can change the container's height. A view of 600 over a
    // container of 1000 gives an offset of -400, which shows the top rows.
    m_pTableView->setContentOffset(
        Vec2(0, m_pTableView->getViewSize().height - m_pTableView->getContainer()->getContentSize().height), false);
}

void ZRN_LayerEquipExchange::onEquipExchange(ZRN_ItemData* item)
{
    // The slot is derived from the template's type, so an item without a template sends nothing;
    // neither does a type whose position is 0.
    const ZRN_ItemTemplate* kind = item ? item->getItemTemplate() : nullptr;
    if (!kind || !store())
        return;
    const uint8_t position = ZRN_ItemDataCenter::getEquipPosByType(kind->getType());
    if (position == 0)
        return;
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    store()->send_item_up_equip(m_nPartnerUid, position, item->getUid(), item->getTargetPartnerID());
}

void ZRN_LayerEquipExchange::closeWindows()
{
    // Closing the pop-up destroys this list: only the saved pointers are used after it.
    ZRN_ItemLayerExchangeEquip* exchange = m_pExchangeWindow;
    ZRN_ItemLayerDetailMain* detail = m_pDetailWindow;
    // Holds a reference across the first close, in case that close releases the detail window too.
    // Its own popWindow below then still has a live object.
    RefPtr<ZRN_ItemLayerDetailMain> keepDetail(detail);
    if (exchange)
        exchange->popWindow();
    if (detail)
        detail->popWindow();
}

void ZRN_LayerEquipExchange::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number != kEquipUpReply)
        return;
    // Ends the wait before anything is read, so that an empty or refused reply does not leave the
    // loading screen up.
    ZRN_ResWindow::removeLoading();
    uint8_t result = 0;
    if (!body || !body->readU8(result))
        return;
    if (result != 1)
    {
        if (*refusalText(result))
            ZRN_ResWindow::showMessage(refusalText(result));
        return;
    }
    // Inside an item main window a success closes that whole window. This layer may go with it,
    // hence the immediate return.
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        if (auto* frame = dynamic_cast<ZRN_ItemLayerMain*>(ancestor))
        {
            frame->popWindow();
            return;
        }
    RefArray* pieces = store() ? store()->getEquipArrayByType(m_nType) : nullptr;
    if (!pieces || !m_pSource)
        return;
    m_pSource->setGroupDataSource(pieces);
    if (m_nPartnerUid == 0)
        return;
    for (size_t i = 0; i < pieces->count(); ++i)
    {
        const auto* piece = dynamic_cast<const ZRN_ItemData*>(pieces->objectAtIndex(i));
        if (!piece)
            break;
        // With target 7 and pieces on partners 0, 3 and 7, the third piece closes the windows.
        // Without a match they stay open.
        if (piece->getTargetPartnerID() == m_nPartnerUid)
        {
            // This layer may be gone after the call, so no member may be used between it and the
            // return.
            closeWindows();
            return;
        }
    }
}
