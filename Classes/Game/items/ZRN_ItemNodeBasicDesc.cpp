/*
 * Fills the basic block's five rows from the item, or from the template alone. Each refresh
 * rewrites the level row first and then spreads the template's properties over the remaining rows.
 * Binding, message filtering and the level gate of the button come from the base class, which
 * calls back into onResetWnd and buttonNode.
 */
#include "items/ZRN_ItemNodeBasicDesc.h"

#include <string>
#include <vector>

#include "framework/functions/ZRN_FunctionConfigure.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemTemplate.h"
#include "player/ZRN_RoleData.h"
#include "ui/Label.h"

using namespace engine;

ZRN_ItemNodeBasicDesc::ZRN_ItemNodeBasicDesc()
    : ZRN_ItemNodeBasicBlock(kLayout, 5, {10621, 10623, 10645, 10647}, {})
{
}

ZRN_ItemNodeBasicDesc* ZRN_ItemNodeBasicDesc::create()
{
    return initialised(new (std::nothrow) ZRN_ItemNodeBasicDesc());
}

void ZRN_ItemNodeBasicDesc::onResetWnd()
{
    // This comes before the template check, so the level row is written even when there is no
    // template.
    if (Label* level = getRowValue(0))
        level->setString(m_pItem ? formatString("%d/%d", m_pItem->getLevel(), ZRN_RoleData::getInstance()->getLevel()) : "1");
    if (!m_pTemplate)
        return;
    std::vector<std::string> names;
    std::vector<std::string> values;
    m_pTemplate->getAttributeStringNameAndValue(names, values, m_pItem ? m_pItem->getLevel() : 1,
                                                m_pItem ? m_pItem->getRank() : 0);
    // Names and values are paired by index below, so lists of unequal length are not shown at all.
    if (names.size() != values.size())
        return;
    // Row 0 belongs to the level, so property k goes to row k + 1. With five rows and two
    // properties, rows 1 and 2 show and rows 3 and 4 hide; a fifth property would have no row.
    // Writing the bound as k + 1 also avoids unsigned wraparound for an empty row list.
    for (size_t k = 0; k + 1 < m_vRows.size(); ++k)
    {
        const Row& row = m_vRows[k + 1];
        if (row.node)
            row.node->setVisible(k < names.size());
        if (k >= names.size())
            continue;
        if (row.name)
            row.name->setString(names[k] + "：");
        if (row.value)
            row.value->setString(values[k]);
    }
}

void ZRN_ItemNodeBasicDesc::onStrengthClick(Ref* sender)
{
    clickGated(sender, ZRN_FunctionConfigure::getInstance()->getEquipUpdateLevel(),
               "%d级开启装备升级，大侠快去提升等级吧！");
}

bool ZRN_ItemNodeBasicDesc::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    // The block's own member is tried first; other names go on to the shared binding.
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMenu);
    return assignShared(memberName, node);
}

MenuHandler ZRN_ItemNodeBasicDesc::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_ItemNodeBasicDesc, onStrengthClick);
    return nullptr;
}
