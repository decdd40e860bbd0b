/*
 * Shows the details of one piece of equipment. A uid is resolved to an item, setItemData stores
 * the item with its template and decides which buttons are visible, and onResetWnd then draws
 * icon, name and attributes. Drawing also works from a template alone, so the item may be null
 * there while the template may not.
 */
#include "items/ZRN_EquipLayerInfo.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

using namespace engine;

ZRN_EquipLayerInfo::ZRN_EquipLayerInfo()
    : m_pItem(nullptr)
    , m_pTemplate(nullptr)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_EquipLayerInfo::~ZRN_EquipLayerInfo() = default;

ZRN_EquipLayerInfo* ZRN_EquipLayerInfo::create()
{
    return initialised(new ZRN_EquipLayerInfo());
}

void ZRN_EquipLayerInfo::setUid(uint64_t uid)
{
    // The lookup result is passed on unchecked, because setItemData accepts a null item.
    setItemData(ZRN_ItemDataCenter::getInstance()->queryItemByUid(uid));
}

void ZRN_EquipLayerInfo::setItemData(ZRN_ItemData* item)
{
    m_pItem = item;
    m_pTemplate = item ? item->getItemTemplate() : nullptr;
    // Enhance and strengthen are offered for equipment templates only. The equip button instead
    // needs an item with a non-zero partner id, and the property button a template with a non-zero
    // suit id.
    const bool equipment = m_pTemplate && m_pTemplate->getIsEquip();
    if (m_pMenuEquip)
        m_pMenuEquip->setVisible(item && item->getTargetPartnerID() != 0);
    if (m_pMenuProperty)
        m_pMenuProperty->setVisible(m_pTemplate && m_pTemplate->getSuitID() != 0);
    if (m_pMenuEnhance)
        m_pMenuEnhance->setVisible(equipment);
    if (m_pMenuStrengthen)
        m_pMenuStrengthen->setVisible(equipment);
    // Redraws last, since it reads the item and template stored above.
    onResetWnd();
}

void ZRN_EquipLayerInfo::onResetWnd()
{
    // Without a template there is nothing to draw from, and the widgets keep what they showed.
    if (!m_pTemplate)
        return;
    std::vector<std::string> texts;
    if (m_pNodeEquip)
    {
        // The icon is created anew on each redraw, so the old one has to go first or they would
        // pile up.
        m_pNodeEquip->removeAllChildren();
        if (ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create())
        {
            // An item supplies its own data. A bare template is drawn with the fixed arguments 1
            // and 0, the same pair used for its attribute texts below, so icon and texts agree.
            if (m_pItem)
                icon->setItemData(m_pItem);
            else
                icon->setItemTemplate(m_pTemplate, 1, 0);
            m_pNodeEquip->addChild(icon);
        }
    }
    if (m_pLabelName)
        m_pLabelName->setString(m_pItem ? m_pItem->getName() : m_pTemplate->getName());
    setStar(m_pTemplate->getItemStar());
    if (m_pItem)
        m_pItem->getAttributeString(texts);
    else
        m_pTemplate->getAttributeString(texts, 1, 0);
    setProperty(texts);
}

void ZRN_EquipLayerInfo::setStar(uint8_t star)
{
    // The star value is shown as the colour of the name label.
    NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM, star);
}

std::string ZRN_EquipLayerInfo::joinProperties(const std::vector<std::string>& texts)
{
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i)
    {
        // Two texts go on each line, each followed by two spaces. The break comes after odd
        // positions, so "a", "b", "c" become "a  b  ", a line break and "c  ". An even number of
        // texts ends with a break, and an empty list gives an empty string.
        joined += texts[i] + "  ";
        if (i % 2 == 1)
            joined += "\n";
    }
    return joined;
}

void ZRN_EquipLayerInfo::setProperty(const std::vector<std::string>& texts)
{
    // The whole text is replaced, so an empty list clears the attributes of the previous item.
    if (m_pLabelProperty)
        m_pLabelProperty->setString(joinProperties(texts));
}

bool ZRN_EquipLayerInfo::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    // Members bound to another target are declined, so they cannot overwrite this window's
    // pointers.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMainMenu);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuProperty);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuEnhance);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuStrengthen);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeStar);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProperty);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDescription);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    return false;
}

MenuHandler ZRN_EquipLayerInfo::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    // The layout refers to handlers by these names, so renaming a method here means renaming its
    // selector in the layout too.
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerInfo, onChangeEquipClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerInfo, onPropertyClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerInfo, onEnhanceClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipLayerInfo, onStrengthenClicked);
    return nullptr;
}
