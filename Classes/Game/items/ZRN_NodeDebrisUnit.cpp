/*
 * Shows one debris row: name, icon, owned count against the count needed, and either the compose
 * or the collect node. setData stores the item and has onResetWnd fill the nodes, which
 * doAssignCCBMember has bound by name from the layout. Button presses pass the stored item to a
 * callback of the row's selector, so the row itself combines nothing.
 */
#include "items/ZRN_NodeDebrisUnit.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemSelector.h"
#include "items/ZRN_ItemTemplate.h"
#include "ui/Label.h"

#include <cstring>

using namespace engine;

ZRN_NodeDebrisUnit::ZRN_NodeDebrisUnit(bool bindBase)
    : m_pSelector(nullptr)
    , m_pItem(nullptr)
    , m_bBindBase(bindBase)
    , m_nUnitType(1)
{
    m_szResPath = kLayout;
}

ZRN_NodeDebrisUnit::~ZRN_NodeDebrisUnit() = default;

ZRN_NodeDebrisUnit* ZRN_NodeDebrisUnit::create(bool bindBase)
{
    return initialised(new ZRN_NodeDebrisUnit(bindBase));
}

ZRN_NodeDebrisUnit* ZRN_NodeDebrisUnit::create(ZRN_ItemData* debris, bool bindBase)
{
    // A null debris still yields a cell, only unfilled, because the result of setData is ignored
    // here.
    ZRN_NodeDebrisUnit* cell = create(bindBase);
    if (cell)
        cell->setData(debris);
    return cell;
}

Size ZRN_NodeDebrisUnit::getNodeSize()
{
    // Static, so the measurement outlives the call. The cell to measure is built without base
    // binding, and its m_pNodeSize supplies the size.
    static Size cache(-1.f, -1.f);
    return measureOnce(cache, [] { return create(false); },
                       [](ZRN_NodeDebrisUnit* cell) { return cell->m_pNodeSize.get(); });
}

bool ZRN_NodeDebrisUnit::setData(ZRN_ItemData* debris)
{
    // Stored even when null: the row then has no item, later onResetWnd calls return early, and
    // the nodes keep what they last showed.
    m_pItem = debris;
    if (!debris)
        return false;
    onResetWnd();
    return true;
}

void ZRN_NodeDebrisUnit::onResetWnd()
{
    if (!m_pItem)
        return;
    const ZRN_ItemTemplate* kind = m_pItem->getItemTemplate();
    if (m_pLabelName)
    {
        m_pLabelName->setString(m_pItem->getName());
        NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM,
                                    kind ? kind->getItemStar() : 0);
    }
    // Looked up by tag so that refilling a row reuses its icon; one is created, with its click
    // handler, only when none is found.
    auto* icon = m_pNodeIcon ? dynamic_cast<ZRN_ItemNodeIcon*>(m_pNodeIcon->getChildByTag(kIconTag)) : nullptr;
    if (!icon && m_pNodeIcon && (icon = ZRN_ItemNodeIcon::create()))
    {
        icon->setIconClicked(nullptr, &ZRN_NodeDebrisUnit::onDebrisDetail);
        m_pNodeIcon->addChild(icon, 0, kIconTag);
    }
    if (icon)
    {
        icon->setItemData(m_pItem);
        // Follows setItemData so that zero is the last count the icon is given; the amount appears
        // in m_pLabelCount instead.
        icon->setCount(0);
    }
    const unsigned owned = m_pItem->getCount();
    const unsigned need = kind ? kind->getComposeNeedCount() : 0;
    if (m_pLabelCount)
        m_pLabelCount->setString(formatString("%u/%u", owned, need));
    // Equality is enough: 20 owned of 20 shows "20/20" with the compose node, while 19 shows the
    // collect node and m_pLabelCanCompose. Without a template the need is 0, so the row counts as
    // ready.
    const bool ready = owned >= need;
    if (m_pNodeCompose)
        m_pNodeCompose->setVisible(ready);
    if (m_pNodeCollect)
        m_pNodeCollect->setVisible(!ready);
    if (m_pLabelCanCompose)
        m_pLabelCanCompose->setVisible(!ready);
}

void ZRN_NodeDebrisUnit::onDebrisDetail(ZRN_ItemNodeIcon* icon, ZRN_ItemData* item)
{
    // Works from its arguments alone, as it is registered with a null target; an item without a
    // template opens nothing.
    if (item && item->getItemTemplate())
        ZRN_ItemNodeIcon::onItemDataClicked(icon, item);
}

void ZRN_NodeDebrisUnit::onDetailClicked(Ref*) {}

void ZRN_NodeDebrisUnit::onComposeClicked(Ref*, ControlEvent)
{
    ZRN_ItemSelector::call(m_pSelector, &ZRN_ItemSelector::combine, m_pItem);
}

void ZRN_NodeDebrisUnit::onCollectClicked(Ref*, ControlEvent)
{
    ZRN_ItemSelector::call(m_pSelector, &ZRN_ItemSelector::collect, m_pItem);
}

bool ZRN_NodeDebrisUnit::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    // With base binding on, the base class gets each name first, and one it accepts never reaches
    // the list below.
    if (m_bBindBase && ZRN_ResWindow::doAssignCCBMember(target, memberName, node))
        return true;
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCompose);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCollect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCanCompose);
    // The layout's name differs from the field's, so it is compared by hand.
    if (std::strcmp(memberName, "tutorial") == 0)
        return assignMember(m_pNodeTutorial, node, memberName, __FILE__, __func__, __LINE__);
    return false;
}

MenuHandler ZRN_NodeDebrisUnit::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_NodeDebrisUnit, onDetailClicked);
    return nullptr;
}

ControlHandler ZRN_NodeDebrisUnit::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_NodeDebrisUnit, onComposeClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_NodeDebrisUnit, onCollectClicked);
    return nullptr;
}
