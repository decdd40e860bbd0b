/*
 * Shows the item's refine properties in four rows, ordered by type. A refresh collects the
 * attributes, sorts them and writes them from the first row down, hiding the rows left over. The
 * base class triggers it when data is set or a registered message is accepted, and also gates the
 * button click by player level.
 */
#include "items/ZRN_ItemNodeBasicEnhance.h"

#include <algorithm>
#include <vector>

#include "base/RefArray.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/tables/ZRN_Attribute.h"
#include "items/ZRN_ItemData.h"
#include "ui/Label.h"

using namespace engine;

// 10649 sits in the second list, so it refreshes without a success byte; the other four need one.
ZRN_ItemNodeBasicEnhance::ZRN_ItemNodeBasicEnhance()
    : ZRN_ItemNodeBasicBlock(kLayout, 4, {10621, 10623, 10647, 10645}, {10649})
{
}

ZRN_ItemNodeBasicEnhance* ZRN_ItemNodeBasicEnhance::create()
{
    return initialised(new (std::nothrow) ZRN_ItemNodeBasicEnhance());
}

Node* ZRN_ItemNodeBasicEnhance::buttonNode() const
{
    return m_pMenuEnhance.get();
}

void ZRN_ItemNodeBasicEnhance::onResetWnd()
{
    if (!m_pItem)
        return;
    // These are borrowed pointers used only within this call; sorting them leaves the item's own
    // array in its order. Entries that are not ZRN_Attribute are dropped by the cast.
    std::vector<ZRN_Attribute*> refined;
    if (RefArray* attributes = m_pItem->getAttributes())
        for (size_t i = 0; i < attributes->count(); ++i)
            if (auto* attribute = dynamic_cast<ZRN_Attribute*>(attributes->objectAtIndex(i)))
                refined.push_back(attribute);
    // A stable sort keeps attributes of equal type in the item's order, so rows do not swap
    // between refreshes: types 5, 2, 5 become 2, 5, 5 with the first 5 still ahead.
    std::stable_sort(refined.begin(), refined.end(),
                     [](const ZRN_Attribute* a, const ZRN_Attribute* b) { return a->getType() < b->getType(); });
    // With two attributes the last two rows hide; with six, the two that sort last are not shown.
    for (size_t k = 0; k < m_vRows.size(); ++k)
    {
        const Row& row = m_vRows[k];
        if (row.node)
            row.node->setVisible(k < refined.size());
        if (k >= refined.size())
            continue;
        if (row.name)
            row.name->setString(formatString("%s:", refined[k]->getName().c_str()));
        if (row.value)
            row.value->setString(formatString("+%s", refined[k]->getValueString().c_str()));
    }
}

void ZRN_ItemNodeBasicEnhance::onEnhanceClick(Ref* sender)
{
    clickGated(sender, ZRN_FunctionConfigure::getInstance()->getEquipEnhanceLevel(),
               "%d级开启装备精炼，大侠快去提升等级吧！");
}

bool ZRN_ItemNodeBasicEnhance::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelStr);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuEnhance);
    return assignShared(memberName, node);
}

MenuHandler ZRN_ItemNodeBasicEnhance::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_ItemNodeBasicEnhance, onEnhanceClick);
    return nullptr;
}
