/*
 * Draws one row of an item list and turns its button clicks into selector callbacks. setData
 * stores the item and kind and redraws at once through onResetWnd, which fills the icon and the
 * texts of that kind. setUsage then decides which nodes and buttons show; it reads both the item
 * and the kind, so it belongs after setData. The drawer runs on its own state: onOperatClicked
 * starts a timeline, and animationCallBack flips m_bOpen when it ends. Layout members may be
 * unbound, so they are tested before use.
 */
#include "items/ZRN_NodeItemUnit.h"

#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemSelector.h"
#include "items/ZRN_ItemTemplate.h"
#include "layout/AnimationManager.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "ui/ClippingNode.h"
#include "ui/ControlButton.h"
#include "ui/DrawNode.h"
#include "ui/Label.h"

#include <string>
#include <vector>

using namespace engine;

namespace
{
// The use title configured for the template; "0" (nothing configured) counts as none.
std::string getNameByItemID(uint16_t templateId)
{
    std::string title = ZRN_DataConfigure::getInstance()->getUseTitleByID(templateId);
    return title == "0" ? std::string() : title;
}

void show(Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
} // namespace

ZRN_NodeItemUnit::ZRN_NodeItemUnit()
    : m_pItem(nullptr)
    , m_nKind(0)
    , m_nUsage(0)
    , m_pSelector(nullptr)
    , m_bOpen(false)
    , m_bAnimating(false)
{
    // The layout path has to be in place before create() initialises the row.
    m_szResPath = kLayout;
    setForceTutorial(false);
}

ZRN_NodeItemUnit::~ZRN_NodeItemUnit()
{
    // onOperatClicked registers a callback bound to this row, so it is cleared before the row goes
    // away; a timeline ending later would otherwise call into a destroyed object.
    if (AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
}

ZRN_NodeItemUnit* ZRN_NodeItemUnit::create()
{
    return initialised(new ZRN_NodeItemUnit());
}

ZRN_NodeItemUnit* ZRN_NodeItemUnit::create(ZRN_ItemData* item, uint8_t kind)
{
    if (!item)
        return nullptr;
    ZRN_NodeItemUnit* cell = create();
    if (cell)
        cell->setData(item, kind);
    return cell;
}

Size ZRN_NodeItemUnit::getNodeSize()
{
    // (-1, -1) marks the size as not yet measured. The probe row carries no item, so the size
    // comes from the layout alone.
    static Size cache(-1.f, -1.f);
    return measureOnce(cache, [] { return create(); }, [](ZRN_NodeItemUnit* cell) { return cell->m_pNodeSize.get(); });
}

bool ZRN_NodeItemUnit::setData(ZRN_ItemData* item, uint8_t kind)
{
    // Stored before the null test, so a null item also unbinds the old one, though the texts
    // already drawn stay. The row keeps a bare pointer: the caller must keep the item alive while
    // it is bound.
    m_pItem = item;
    m_nKind = kind;
    if (!item)
        return false;
    onResetWnd();
    return true;
}

// Swaps the plain clip node for a real clipping node at the same place under the same parent, then
// moves the action bar into it. Without a clip node, its parent or a bar, the layout stays as
// loaded.
void ZRN_NodeItemUnit::onFinishedInitialize()
{
    if (!m_pNodeClip || !m_pNodeOperat || !m_pNodeClip->getParent())
        return;
    const Size size = m_pNodeClip->getContentSize();
    DrawNode* stencil = DrawNode::create();
    // The stencil is a rectangle in the clipping node's own coordinates: a 200 by 60 clip area
    // gives (0,0), (200,0), (200,60), (0,60).
    const Vec2 corners[] = {Vec2(0, 0), Vec2(size.width, 0), Vec2(size.width, size.height), Vec2(0, size.height)};
    stencil->drawPolygon(corners, 4, Color4F(1, 1, 1, 1), 0, Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setContentSize(size);
    clip->setPosition(m_pNodeClip->getPosition());
    m_pNodeClip->getParent()->addChild(clip);
    // The bar slides inside the clip area only.
    RefPtr<Node> bar = m_pNodeOperat;
    // Removed without cleanup, because the bar is only changing parents and must keep its running
    // state. Its position numbers stay the same but now count from the clipping node's origin.
    bar->removeFromParentAndCleanup(false);
    clip->addChild(bar.get());
    bar->setVisible(false);
}

// Each entry to the scene starts with the drawer shut. m_bAnimating is cleared too: left true by a
// timeline that never finished, it would make onOperatClicked ignore every click.
void ZRN_NodeItemUnit::onEnter()
{
    ZRN_ResWindow::onEnter();
    show(m_pNodeOperat.get(), false);
    m_bOpen = false;
    m_bAnimating = false;
}

ZRN_ItemNodeIcon* ZRN_NodeItemUnit::getIcon() const
{
    // The cast gives null for a child of another class under the same tag, as for a missing child.
    return m_pNodeItemIcon ? dynamic_cast<ZRN_ItemNodeIcon*>(m_pNodeItemIcon->getChildByTag(kIconTag)) : nullptr;
}

void ZRN_NodeItemUnit::onResetWnd()
{
    if (!m_pItem)
        return;
    showBaseInformation();
    // All attribute labels are hidden first, so a row rebound to another item shows no leftovers.
    // With three texts, labels 1 to 3 come back and label 4 stays hidden; texts past the fourth
    // are dropped.
    for (const auto& label : m_pLabelProperty)
        show(label.get(), false);
    if (m_nKind != kKindEquip)
        return;
    std::vector<std::string> texts;
    m_pItem->getAttributeString(texts);
    for (size_t i = 0; i < texts.size() && i < kProperties; ++i)
        if (m_pLabelProperty[i])
        {
            m_pLabelProperty[i]->setString(texts[i]);
            m_pLabelProperty[i]->setVisible(true);
        }
}

void ZRN_NodeItemUnit::showBaseInformation()
{
    ZRN_ItemNodeIcon* icon = getIcon();
    // The icon is made on the first draw and found again by its tag on later ones, so redrawing
    // doesn't stack icons.
    if (!icon && m_pNodeItemIcon && (icon = ZRN_ItemNodeIcon::create()))
        m_pNodeItemIcon->addChild(icon, 0, kIconTag);
    if (icon)
        icon->setItemData(m_pItem);
    // This local is the item's template, not the row's m_nKind. An item without a template is
    // coloured as star 0 and gets an empty description.
    const ZRN_ItemTemplate* kind = m_pItem->getItemTemplate();
    const uint8_t star = kind ? kind->getItemStar() : 0;
    // A kind other than kKindEquip and kKindItem gets the icon and nothing more.
    if (m_nKind == kKindEquip)
    {
        if (m_pLabelOwner)
        {
            // A partner id of 0 means nobody wears the item, which empties the label; otherwise
            // the wearer's name goes in front of the fixed text.
            const uint64_t wearer = m_pItem->getTargetPartnerID();
            if (wearer == 0)
                m_pLabelOwner->setString("");
            else if (const ZRN_PartnerData* partner = ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(wearer))
                m_pLabelOwner->setString(formatString("%s已装备", partner->getName().c_str()));
        }
        if (m_pItemDescription)
            m_pItemDescription->setString("");
        if (m_pLabelEquipName)
        {
            m_pLabelEquipName->setString(m_pItem->getName());
            NSGameHelper::setLabelColor(m_pLabelEquipName.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM, star);
        }
    }
    else if (m_nKind == kKindItem)
    {
        if (m_pLabelLeftTimes)
            m_pLabelLeftTimes->setString("");
        if (m_pMenuImageUse)
        {
            m_pMenuImageUse->setEnabled(true);
            const std::string title = getNameByItemID(m_pItem->getTypeID());
            // With no configured title the button keeps the text it already has.
            if (!title.empty())
                NSGameHelper::setControlButtonTitleAllState(m_pMenuImageUse.get(), title.c_str());
        }
        if (m_pLabelName)
        {
            m_pLabelName->setString(m_pItem->getName());
            NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM, star);
        }
        if (icon)
            icon->setCount(m_pItem->getCount());
        if (m_pItemDescription)
            m_pItemDescription->setString(kind ? kind->getDesc() : std::string());
        if (m_pLabelOwner)
            m_pLabelOwner->setString("");
    }
}

// Sets the visibility of every listed node from scratch, so bits of an earlier mask don't linger.
// Mask 34 (2 + 32) shows refine, strengthen, the drawer button and equip, and hides choose and
// open several. Bits 64 and 0x8000 change nothing here.
void ZRN_NodeItemUnit::setUsage(int mask)
{
    m_nUsage = mask;
    const ZRN_ItemTemplate* kind = m_pItem ? m_pItem->getItemTemplate() : nullptr;
    // Without an item and without bit 4 there is nothing to use.
    show(m_pNodeUse.get(), (mask & kUsageUse) != 0 || (kind && kind->getFunctionID() != 0));
    // The equipment node and the two item nodes exclude each other by kind, whatever the mask
    // says.
    show(m_pNodeItem.get(), m_nKind != kKindEquip);
    show(m_pNodeEquip.get(), m_nKind == kKindEquip);
    show(m_pNodeItemDescription.get(), m_nKind != kKindEquip);
    const bool upgrade = (mask & kUsageUpgrade) != 0;
    show(m_pMenuImageEquipEnhance.get(), upgrade);
    show(m_pMenuImageEquipLevelUp.get(), upgrade);
    show(m_pMenuChouTi.get(), upgrade);
    show(m_pMenuImageChoose.get(), (mask & kUsageChoose) != 0);
    show(m_pBtnOpenMore.get(), (mask & kUsageOpenMore) != 0);
    show(m_pMenuImageEquipUp.get(), (mask & kUsageEquip) != 0);
}

// Changes only whether the button reacts; whether it is seen is up to setUsage and setShowSelect.
void ZRN_NodeItemUnit::setSelectMenuEnable(bool enable)
{
    if (m_pMenuImageChoose)
        m_pMenuImageChoose->setEnabled(enable);
}

void ZRN_NodeItemUnit::setShowSelect(bool visible)
{
    // Overrides bit 8 until the next setUsage. m_nUsage is not touched, so getUsage still returns
    // the old mask.
    show(m_pMenuImageChoose.get(), visible);
}

void ZRN_NodeItemUnit::reset()
{
    // Only the button turns; m_bOpen and the bar stay as they are.
    if (m_pMenuChouTi)
        m_pMenuChouTi->setRotation(0);
}

void ZRN_NodeItemUnit::onEnhanceClicked(Ref*, ControlEvent)
{
    // The member pointer names the selector callback to run; the five handlers below that also go
    // through call differ only in it.
    ZRN_ItemSelector::call(m_pSelector, &ZRN_ItemSelector::enhance, m_pItem);
}

void ZRN_NodeItemUnit::onLevelUpClicked(Ref*, ControlEvent)
{
    ZRN_ItemSelector::call(m_pSelector, &ZRN_ItemSelector::levelUp, m_pItem);
}

void ZRN_NodeItemUnit::onEquipUpClicked(Ref*, ControlEvent)
{
    ZRN_ItemSelector::call(m_pSelector, &ZRN_ItemSelector::equip, m_pItem);
}

void ZRN_NodeItemUnit::onChooseClicked(Ref*, ControlEvent)
{
    ZRN_ItemSelector::call(m_pSelector, &ZRN_ItemSelector::choose, m_pItem);
}

void ZRN_NodeItemUnit::onTreChooseClicked(Ref*, ControlEvent)
{
    ZRN_ItemSelector::call(m_pSelector, &ZRN_ItemSelector::treasureChoose, m_pItem);
}

void ZRN_NodeItemUnit::onUseClicked(Ref*, ControlEvent)
{
    ZRN_ItemSelector::call(m_pSelector, &ZRN_ItemSelector::use, m_pItem);
}

void ZRN_NodeItemUnit::onOpenMoreClicked(Ref*, ControlEvent)
{
    // This callback takes a count as well, so it is tested and called directly. The count is read
    // at the click, not at the last draw, so a stack that has changed since is passed with its
    // current amount.
    if (m_pSelector && m_pSelector->openMore && m_pItem)
        m_pSelector->openMore(m_pItem, m_pItem->getCount());
}

// Clicks are ignored while a timeline runs, because the end of each run flips m_bOpen and two
// overlapping runs would put it out of step with the bar.
void ZRN_NodeItemUnit::onOperatClicked(Ref*, ControlEvent)
{
    AnimationManager* timelines = getAnimationManager();
    if (m_bAnimating || !timelines)
        return;
    timelines->setAnimationCompletedCallback(this, &ZRN_NodeItemUnit::animationCallBack);
    m_bAnimating = true;
    // When the sequence can't be started no completion will follow, so the callback is run by
    // hand; otherwise m_bAnimating would stay true and lock the drawer.
    if (!timelines->runAnimationsForSequenceNamed(m_bOpen ? "close" : "open"))
        animationCallBack();
}

// Toggles rather than sets, so it must run exactly once per accepted click: from shut, m_bOpen
// becomes true and the button turns to 180 degrees; the next run brings it back to 0.
void ZRN_NodeItemUnit::animationCallBack()
{
    m_bAnimating = false;
    m_bOpen = !m_bOpen;
    if (m_pMenuChouTi)
        m_pMenuChouTi->setRotation(m_bOpen ? 180.f : 0.f);
}

bool ZRN_NodeItemUnit::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    // Names are bound only when the layout addresses this row itself.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeItemIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeItem);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelEquipName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelOwner);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeItemDescription);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pItemDescription);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuImageEquipEnhance);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuImageEquipLevelUp);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuImageEquipUp);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuImageChoose);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOpenMore);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeUse);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuImageUse);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftTimes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeOperat);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeClip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuChouTi);
    const std::string name = memberName;
    // Layout names count from 1 and the array from 0: "m_pLabelProperty3" lands in element 2.
    for (int i = 0; i < kProperties; ++i)
        if (name == "m_pLabelProperty" + std::to_string(i + 1))
            return assignMember(m_pLabelProperty[i], node, memberName, __FILE__, __func__, __LINE__);
    return false;
}

ControlHandler ZRN_NodeItemUnit::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    // The strings compared are the handler names used in the layout, so renaming a handler here
    // means renaming it there too.
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_NodeItemUnit, onEnhanceClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_NodeItemUnit, onLevelUpClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_NodeItemUnit, onEquipUpClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_NodeItemUnit, onChooseClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_NodeItemUnit, onTreChooseClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_NodeItemUnit, onUseClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_NodeItemUnit, onOpenMoreClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_NodeItemUnit, onOperatClicked);
    return nullptr;
}
