/*
 * Builds and shows the two handbook pages inside one scroll view. setFunctionInterface must store
 * the controller first; onFinishedInitialize then makes the scroll view and calls showPage, which
 * goes through reset to buildPage the first time a page is wanted. buildPage asks the controller
 * for each star's entries, has makeGroup lay them out as a grid, and stacks titles and grids
 * downwards. Finished pages stay in m_pPartnerPage and m_pEquipPage, so going back to one only
 * swaps the container.
 */
#include "partners/ZRN_HandBookLayerMain.h"

#include <cmath>

#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_BookItemData.h"
#include "partners/ZRN_BookPartnerData.h"
#include "partners/ZRN_FunctionHandBook.h"
#include "partners/ZRN_HandBookNodeIcon.h"
#include "partners/ZRN_HandBookNodeTitle.h"
#include "player/ZRN_RoleLayerDetail0.h"
#include "ui/MenuItemImage.h"
#include "ui/ScrollView.h"

namespace
{
// Groups run from this star down to 1; entries with another star appear on neither page.
constexpr uint8_t kTopStar = 7;

// One star's group: a cell per shown entry, laid out in rows from the top.
template <class Entry, class Fill>
engine::Node* makeGroup(const engine::RefVector<Entry>& entries, float width, const engine::Size& cell, Fill fill)
{
    engine::Node* group = engine::Node::create();
    group->setAnchorPoint(engine::Vec2(0, 0));
    // Cells are gathered first because the group's height, needed for each position, depends on
    // how many are shown.
    std::vector<ZRN_HandBookNodeIcon*> cells;
    for (Entry* entry : entries)
    {
        // Skipped before a cell is made, so hidden entries leave no gap in the grid.
        if (entry->getStatus() == ZRN_BookData::kHidden)
            continue;
        ZRN_HandBookNodeIcon* icon = ZRN_HandBookNodeIcon::create();
        if (!icon)
            continue;
        fill(icon, entry->getTemplate());
        icon->activated(entry->getStatus() == ZRN_BookData::kCollected);
        icon->setIsNew(entry->getIsNew());
        cells.push_back(icon);
    }
    const int columns = ZRN_HandBookLayerMain::columnsFor(width, cell.width);
    // Rounds up: 10 cells in 4 columns give (10 + 3) / 4 = 3 rows. columnsFor returns at least 1,
    // so there is no division by zero.
    const size_t rows = (cells.size() + columns - 1) / columns;
    const float height = static_cast<float>(rows) * cell.height;
    group->setContentSize(engine::Size(width, height));
    for (size_t i = 0; i < cells.size(); ++i)
    {
        cells[i]->setPosition(ZRN_HandBookLayerMain::cellPosition(i, columns, width, cell, height));
        group->addChild(cells[i]);
    }
    return group;
}
} // namespace

ZRN_HandBookLayerMain::ZRN_HandBookLayerMain()
    : m_pHandBook(nullptr), m_nPage(kPageEquip)
{
    m_szResPath = "res/main_layer_handbook.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_HandBookLayerMain::~ZRN_HandBookLayerMain() = default;

bool ZRN_HandBookLayerMain::setFunctionInterface(ZRN_Function* function)
{
    // Null or another kind of controller is refused before anything is stored.
    auto* handBook = dynamic_cast<ZRN_FunctionHandBook*>(function);
    if (!handBook)
        return false;
    ZRN_FunctionWindow::setFunctionInterface(function);
    m_pHandBook = handBook;
    return true;
}

bool ZRN_HandBookLayerMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuPartner);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    return false;
}

engine::MenuHandler ZRN_HandBookLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_HandBookLayerMain, onCloseClicked);
    ZRN_RESOLVE_MENU(name, ZRN_HandBookLayerMain, onEquipClicked);
    ZRN_RESOLVE_MENU(name, ZRN_HandBookLayerMain, onPetClicked);
    return nullptr;
}

void ZRN_HandBookLayerMain::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail0* bar = ZRN_RoleLayerDetail0::create())
        pushWindow(bar);
    if (m_pNodeContainer)
    {
        // Adjusted before its size is read, since that size becomes the scroll view's.
        NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1);
        m_pScrollView = engine::ScrollView::create(m_pNodeContainer->getContentSize());
        m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
        m_pNodeContainer->addChild(m_pScrollView.get());
    }
    for (engine::MenuItemImage* tab : {m_pMenuEquip.get(), m_pMenuPartner.get()})
        if (tab)
            tab->setActivationStyle(0);
    // Comes last because the page needs the container's width and the scroll view. It also
    // replaces the equipment page number set by the constructor.
    showPage(kPagePartner);
}

int ZRN_HandBookLayerMain::columnsFor(float width, float cellWidth)
{
    // Written as negated comparisons so that NaN gives one column too.
    if (!(cellWidth > 0.f) || !(width > 0.f))
        return 1;
    const float columns = std::floor(width / cellWidth);
    // Limits the quotient before the cast, which would be undefined for a value too large for int.
    // A width of 640 with cells of 150 gives 4.
    return columns < 1.f ? 1 : columns > 1000.f ? 1000 : static_cast<int>(columns);
}

engine::Vec2 ZRN_HandBookLayerMain::cellPosition(size_t index, int columns, float width, const engine::Size& cell,
                                                 float height)
{
    const size_t k = columns < 1 ? 1 : static_cast<size_t>(columns);
    const float column = static_cast<float>(index % k);
    const float row = static_cast<float>(index / k);
    // Columns are width / k apart, so spare width is shared between them; y counts down from the
    // group's top. With width 640, height 360, 4 columns and cells of 150 x 180, index 5 is column
    // 1, row 1, centred at (235, 90).
    return engine::Vec2(cell.width / 2 + column * (width / static_cast<float>(k)),
                        (height - row * cell.height) - cell.height / 2);
}

engine::Node* ZRN_HandBookLayerMain::buildPage(int page) const
{
    engine::Node* container = engine::Node::create();
    container->setAnchorPoint(engine::Vec2(0, 0));
    const float width = m_pNodeContainer ? m_pNodeContainer->getContentSize().width : 0.f;
    const engine::Size cell = ZRN_HandBookNodeIcon::getNodeSize();
    const uint8_t kind = page == kPageEquip ? ZRN_HandBookNodeTitle::kKindEquip : kPagePartner;
    // The lower edge of what has been placed so far; it starts at 0 and goes negative.
    float y = 0;
    for (uint8_t star = kTopStar; star >= 1 && m_pHandBook; --star)
    {
        engine::Node* group = nullptr;
        if (page == kPageEquip)
        {
            engine::RefVector<ZRN_BookItemData> entries;
            m_pHandBook->getEquipByStar(entries, star);
            if (!entries.empty())
                group = makeGroup(entries, width, cell,
                                  [](ZRN_HandBookNodeIcon* icon, ZRN_ItemTemplate* item) { icon->setItemTemplate(item); });
        }
        else
        {
            engine::RefVector<ZRN_BookPartnerData> entries;
            m_pHandBook->getPartnerByStar(entries, star);
            if (!entries.empty())
                group = makeGroup(entries, width, cell, [](ZRN_HandBookNodeIcon* icon, ZRN_PartnerTemplate* partner) {
                    icon->setPartnerTemplate(partner);
                });
        }
        if (!group)
            continue;
        if (ZRN_HandBookNodeTitle* title = ZRN_HandBookNodeTitle::create())
        {
            title->setTypeStar(kind, star);
            const float titleHeight = title->getContentSize().height;
            title->setPosition(engine::Vec2(width / 2, y - titleHeight / 2));
            container->addChild(title);
            y -= titleHeight;
        }
        // The group is anchored at its lower left corner, so y moves down by its height before it
        // is placed.
        y -= group->getContentSize().height;
        group->setPosition(engine::Vec2(0, y));
        container->addChild(group);
    }
    // The total height is known only now, so all children are moved up by it. A title of 40 over a
    // group of 360 ends at y = -400; the title's centre moves from -20 to 380 and the group from
    // -400 to 0.
    container->setContentSize(engine::Size(width, -y));
    for (engine::Node* child : container->getChildren())
        child->setPosition(child->getPosition() + engine::Vec2(0, -y));
    return container;
}

engine::Node* ZRN_HandBookLayerMain::getPageContainer(int page) const
{
    return page == kPageEquip ? m_pEquipPage.get() : page == kPagePartner ? m_pPartnerPage.get() : nullptr;
}

void ZRN_HandBookLayerMain::showPage(int page)
{
    m_nPage = page;
    reset();
}

void ZRN_HandBookLayerMain::reset()
{
    // A reference to the member, so the page built below is stored for later shows.
    engine::RefPtr<engine::Node>& page = m_nPage == kPageEquip ? m_pEquipPage : m_pPartnerPage;
    if (!page)
        page = buildPage(m_nPage);
    if (m_pScrollView)
    {
        m_pScrollView->setContainer(page.get());
        // Lines the page's top up with the view's: a view of 800 and a page of 2000 give -1200.
        m_pScrollView->setContentOffset(
            engine::Vec2(0, m_pScrollView->getViewSize().height - page->getContentSize().height));
    }
    if (m_pMenuEquip)
        m_pMenuEquip->setEnabled(m_nPage != kPageEquip);
    if (m_pMenuPartner)
        m_pMenuPartner->setEnabled(m_nPage != kPagePartner);
}

void ZRN_HandBookLayerMain::onEquipClicked(engine::Ref*)
{
    showPage(kPageEquip);
}

void ZRN_HandBookLayerMain::onPetClicked(engine::Ref*)
{
    showPage(kPagePartner);
}

void ZRN_HandBookLayerMain::onCloseClicked(engine::Ref*)
{
    ZRN_FunctionManager::getInstance()->enterFunction(kHomeFunction, this, nullptr, nullptr, true);
}
