/*
 * Fills a pop-up with the unworn pieces that share type and star with one given piece, and returns
 * the player's pick through a callback. Once the layout is bound, buildList looks the piece up by
 * uid, filters and sorts the candidates and builds the table. A cell's choice runs through the
 * selector to onEquipChoose, which notifies the owner and then closes the window.
 */
#include "items/ZRN_LayerListItemEnhance.h"

#include "base/RefArray.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemSelector.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_NodeItemUnit.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"

using namespace engine;

namespace
{
const Color4B kTitleOutline(0, 0, 0, 255);
constexpr int kTitleOutlineWidth = 2;

// Rank first, then level, highest first.
bool higherFirst(ZRN_ItemData* a, ZRN_ItemData* b)
{
    // Level counts only between equal ranks: rank 3 level 9 comes before rank 2 level 80, but
    // after rank 3 level 10.
    if (a->getRank() != b->getRank())
        return a->getRank() > b->getRank();
    return a->getLevel() > b->getLevel();
}
} // namespace

ZRN_LayerListItemEnhance::ZRN_LayerListItemEnhance(uint64_t uid) : m_nUid(uid)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_LayerListItemEnhance::~ZRN_LayerListItemEnhance()
{
    // The source is a later member than the table and is destroyed first, so the table has to let
    // go of it here.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
}

ZRN_LayerListItemEnhance* ZRN_LayerListItemEnhance::create(uint64_t uid)
{
    return initialised(new (std::nothrow) ZRN_LayerListItemEnhance(uid));
}

void ZRN_LayerListItemEnhance::onFinishedInitialize()
{
    // Resized before buildList, which takes the table's view size from this container.
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.0f);
    if (m_pLabelTitle)
    {
        m_pLabelTitle->setString("装备选择");
        m_pLabelTitle->enableOutline(kTitleOutline, kTitleOutlineWidth);
    }
    buildList();
}

void ZRN_LayerListItemEnhance::buildList()
{
    ZRN_ItemDataCenter* store = ZRN_ItemDataCenter::hasInstance() ? ZRN_ItemDataCenter::getInstance() : nullptr;
    // Each lookup gives null when the one before it did. A missing store, piece or template
    // therefore ends in an empty list rather than a failure.
    ZRN_ItemData* own = store ? store->queryItemByUid(m_nUid) : nullptr;
    const ZRN_ItemTemplate* kind = own ? own->getItemTemplate() : nullptr;
    RefArray* pieces = kind ? store->getEquipArrayByType(kind->getType()) : nullptr;
    RefArray* same = RefArray::create();
    if (pieces)
        ZRN_ItemDataCenter::getItemDataByCondition(pieces, same, [own, kind](ZRN_ItemData* item) {
            // Candidates without a template are dropped, since neither their type nor their star
            // can be compared. The piece itself is excluded by its pointer.
            const ZRN_ItemTemplate* other = item->getItemTemplate();
            return item != own && item->getTargetPartnerID() == 0 && other && other->getType() == kind->getType() &&
                   other->getItemStar() == kind->getItemStar();
        });

    // Has to exist before the table asks for cells, which are given this pointer.
    m_pSelector = std::make_unique<ZRN_ItemSelector>();
    m_pSelector->choose = [this](ZRN_ItemData* item) { onEquipChoose(item); };
    m_cellSize = ZRN_NodeItemUnit::getNodeSize();
    m_pSource = std::make_unique<ZRN_SelectUnitDataSource<ZRN_ItemData>>();
    m_pSource->setUnitSize(m_cellSize);
    m_pSource->setUnitProc(nullptr,
                           [this](ZRN_ItemData* item, int) -> Node* {
                               ZRN_NodeItemUnit* cell = ZRN_NodeItemUnit::create(item, ZRN_NodeItemUnit::kKindEquip);
                               if (!cell)
                                   return Node::create();
                               cell->setSelector(m_pSelector.get());
                               cell->setUsage(ZRN_NodeItemUnit::kUsageChoose);
                               cell->setPosition(Vec2(m_cellSize.width / 2, m_cellSize.height / 2));
                               return cell;
                           },
                           nullptr);
    m_pSource->setGroupDataSource(same);
    m_pSource->sortWithCallBack(&higherFirst);
    // Without a container the source is still filled and sorted; only the table is left out.
    if (!m_pNodeContainer)
        return;
    m_pTableView = TableView::create(m_pSource.get(), m_pNodeContainer->getContentSize());
    if (m_pTableView)
    {
        m_pTableView->setDirection(ScrollView::Direction::Vertical);
        m_pNodeContainer->addChild(m_pTableView.get());
        m_pTableView->reloadData();
    }
}

void ZRN_LayerListItemEnhance::onEquipChoose(ZRN_ItemData* item)
{
    // The callback is optional and runs before popWindow, because closing may destroy this window
    // together with the stored callback.
    if (m_fnChoose)
        m_fnChoose(item);
    popWindow();
}

void ZRN_LayerListItemEnhance::onCloseClicked(Ref*)
{
    popWindow();
}

bool ZRN_LayerListItemEnhance::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pScaleSpriteFrame);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    return false;
}

MenuHandler ZRN_LayerListItemEnhance::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerListItemEnhance, onCloseClicked);
    return nullptr;
}
