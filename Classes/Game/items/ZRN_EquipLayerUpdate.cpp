/*
 * A change of item or tab records the new state, sets m_pCurrentPanel to null and leaves it to
 * onResetWnd to build a panel; while the pointer is set, onResetWnd only refreshes the panel in
 * place. The tabs go through switch2Panel, which checks the player's level, and the arrows go
 * through findPiece to showEquipData. The recorded panel type outlives a change of item, so
 * stepping to another piece stays on the same tab. That type starts at 0, for which no panel is
 * built, so the window stays empty until switch2Panel has accepted a type.
 */
#include "items/ZRN_EquipLayerUpdate.h"

#include "framework/functions/ZRN_FunctionConfigure.h"
#include "items/ZRN_EquipNodeEnhance.h"
#include "items/ZRN_EquipNodeStrengthen.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerDetail1.h"
#include "scene/Director.h"
#include "sprites/NineSliceSprite.h"
#include "ui/MenuItem.h"

#include <algorithm>

using namespace engine;

ZRN_EquipLayerUpdate::ZRN_EquipLayerUpdate()
    : m_pCurrentPanel(nullptr)
    , m_nPanelType(0)
    , m_pCurrentItem(nullptr)
    , m_nCurrentIndex(0)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_EquipLayerUpdate::~ZRN_EquipLayerUpdate() = default;

ZRN_EquipLayerUpdate* ZRN_EquipLayerUpdate::create()
{
    return initialised(new ZRN_EquipLayerUpdate());
}

void ZRN_EquipLayerUpdate::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail1* header = ZRN_RoleLayerDetail1::create())
        pushWindow(header);
    for (MenuItem* tab : {m_pMenuUpdateLevel.get(), m_pMenuEnhance.get()})
        if (tab)
            tab->setActivationStyle(0);
    if (m_pRootNode)
        m_pRootNode->setPositionY(Director::getInstance()->getWinSize().height / 2);
}

// Emptying the list leaves the arrows nothing to step to and keeps onBackClicked from reporting an
// ordinal. Clearing m_pCurrentPanel makes onResetWnd build a panel for the new item instead of
// refreshing the one bound to the previous item.
void ZRN_EquipLayerUpdate::pushCard(ZRN_ItemData* item)
{
    for (MenuItem* arrow : {m_pMenuLeft.get(), m_pMenuRight.get()})
        if (arrow)
            arrow->setVisible(false);
    m_vItems.clear();
    m_pCurrentItem = item;
    m_pCurrentPanel = nullptr;
    onResetWnd();
}

void ZRN_EquipLayerUpdate::setItemVector(const std::vector<ZRN_ItemData*>& items, int index)
{
    m_vItems = items;
    m_nCurrentIndex = index;
    showEquipData(index + 1);
}

// Does nothing for a list of another length, a position outside 1..6, an empty place or the piece
// already shown. The index is stored before judgeIsShowArrow, which searches outwards from it.
void ZRN_EquipLayerUpdate::showEquipData(int position)
{
    if (m_vItems.size() != kPositions || position < 1 || position > kPositions)
        return;
    ZRN_ItemData* item = m_vItems[position - 1];
    if (!item || item == m_pCurrentItem)
        return;
    m_pCurrentItem = item;
    m_nCurrentIndex = position - 1;
    judgeIsShowArrow();
    m_pCurrentPanel = nullptr;
    onResetWnd();
}

// Tests `from` itself first and does not wrap round. A start outside the list gives -1 at once, so
// callers may pass index - 1 or index + 1 at either end without a check. The step must not be 0,
// or an empty place would be tested forever.
int ZRN_EquipLayerUpdate::findPiece(int from, int step) const
{
    for (int i = from; i >= 0 && i < static_cast<int>(m_vItems.size()); i += step)
        if (m_vItems[i])
            return i;
    return -1;
}

// With pieces at indices 0 and 3 and index 0 current, the left search starts at -1 and fails while
// the right one finds 3, so only the right arrow shows.
void ZRN_EquipLayerUpdate::judgeIsShowArrow()
{
    if (m_vItems.size() != kPositions || m_nCurrentIndex < 0 || m_nCurrentIndex >= kPositions)
        return;
    if (m_pMenuLeft)
        m_pMenuLeft->setVisible(m_pCurrentItem && findPiece(m_nCurrentIndex - 1, -1) >= 0);
    if (m_pMenuRight)
        m_pMenuRight->setVisible(m_pCurrentItem && findPiece(m_nCurrentIndex + 1, 1) >= 0);
}

void ZRN_EquipLayerUpdate::onLeftClicked(Ref*)
{
    // From index 3 with pieces at 0 and 3, this tests 2, 1 and 0 and returns 0, which is passed on
    // as position 1.
    const int place = findPiece(m_nCurrentIndex - 1, -1);
    if (place >= 0)
        showEquipData(place + 1);
}

void ZRN_EquipLayerUpdate::onRightClicked(Ref*)
{
    const int place = findPiece(m_nCurrentIndex + 1, 1);
    if (place >= 0)
        showEquipData(place + 1);
}

// The type is stored only after the level checks, so a refused switch leaves the old tab and its
// panel as they were. The old panel's node stays in the container until onResetWnd removes it.
void ZRN_EquipLayerUpdate::switch2Panel(int type)
{
    if (type == m_nPanelType || (type != kPanelStrengthen && type != kPanelRefine))
        return;
    const ZRN_FunctionConfigure* functions = ZRN_FunctionConfigure::getInstance();
    const uint16_t level = ZRN_RoleData::getInstance()->getLevel();
    if (type == kPanelStrengthen && level < functions->getEquipUpdateLevel())
    {
        showMessage(formatString("%d级开启装备强化，大侠快去提升等级吧！", functions->getEquipUpdateLevel()));
        return;
    }
    if (type == kPanelRefine && level < functions->getEquipEnhanceLevel())
    {
        showMessage(formatString("%d级开启装备精炼，大侠快去提升等级吧！", functions->getEquipEnhanceLevel()));
        return;
    }
    m_nPanelType = type;
    m_pCurrentPanel = nullptr;
    dirtyWindow();
}

void ZRN_EquipLayerUpdate::onResetWnd()
{
    if (!m_pCurrentItem)
        return;
    // A live panel keeps its own state, such as the chosen refine mode, because it is refreshed
    // and not rebuilt.
    if (m_pCurrentPanel)
    {
        m_pCurrentPanel->onRefresh();
        return;
    }
    if (m_pNodeContainer)
        m_pNodeContainer->removeAllChildren();
    ZRN_ResWindow* window = nullptr;
    ZRN_EquipOperatAblity* panel = nullptr;
    if (m_nPanelType == kPanelStrengthen)
    {
        ZRN_EquipNodeStrengthen* strengthen = ZRN_EquipNodeStrengthen::create();
        window = strengthen;
        panel = strengthen;
    }
    else if (m_nPanelType == kPanelRefine)
    {
        ZRN_EquipNodeEnhance* refine = ZRN_EquipNodeEnhance::create();
        // The refine panel opens its further windows through this host; without it, its one-key
        // refine does not open the chooser.
        if (refine)
            refine->setHost(this);
        window = refine;
        panel = refine;
    }
    // Both pointers are the same object seen through two base types, so panel is non-null whenever
    // window is. The item is set before onRefresh because the refine panel draws nothing without
    // one.
    if (window && m_pNodeContainer)
    {
        panel->setEquipData(m_pCurrentItem);
        m_pNodeContainer->addChild(window);
        m_pCurrentPanel = panel;
        panel->onRefresh();
    }
    if (m_pMenuUpdateLevel)
        m_pMenuUpdateLevel->setEnabled(m_nPanelType != kPanelStrengthen);
    if (m_pMenuEnhance)
        m_pMenuEnhance->setEnabled(m_nPanelType != kPanelRefine);
}

void ZRN_EquipLayerUpdate::onBackClicked(Ref*)
{
    // The current item is tested for null as well, since a null pointer would match an empty place
    // in the list.
    const auto current = std::find(m_vItems.begin(), m_vItems.end(), m_pCurrentItem);
    if (m_backCallBack && m_pCurrentItem && current != m_vItems.end())
    {
        // Empty places are not counted: for {A, null, B, C, null, null} with B current, the index
        // is 2 but the ordinal passed is 2 as well, and for C it is 3.
        const auto ordinal = std::count_if(m_vItems.begin(), current + 1, [](ZRN_ItemData* item) { return item; });
        m_backCallBack(static_cast<int>(ordinal));
    }
    popWindow();
}

void ZRN_EquipLayerUpdate::onUpdateClicked(Ref*)
{
    switch2Panel(kPanelStrengthen);
}

void ZRN_EquipLayerUpdate::onEnhanceClicked(Ref*)
{
    switch2Panel(kPanelRefine);
}

bool ZRN_EquipLayerUpdate::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, scale9sprite);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuUpdateLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuEnhance);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuLeft);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRight);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRootNode);
    return false;
}

MenuHandler ZRN_EquipLayerUpdate::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerUpdate, onBackClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerUpdate, onLeftClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerUpdate, onRightClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerUpdate, onUpdateClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerUpdate, onEnhanceClicked);
    return nullptr;
}
