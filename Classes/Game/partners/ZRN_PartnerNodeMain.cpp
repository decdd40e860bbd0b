/*
 * Shows one partner in a list row and passes the row's button presses to callbacks. The layout
 * members must be bound before onFinishedInitialize, which takes the row's size, clips the drawer
 * and starts in the normal usage. setData then stores the partner and has onResetWnd copy its
 * values into the labels, icon and buttons. The drawer's state is the pair m_bOpen and m_bBusy: a
 * press or resetOpenStatus flips the first, runDrawer sets the second, and onDrawerMoved clears it
 * again.
 */
#include "partners/ZRN_PartnerNodeMain.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "ui/ClippingNode.h"
#include "ui/ControlButton.h"
#include "ui/DrawNode.h"
#include "ui/Label.h"

ZRN_PartnerNodeMain::ZRN_PartnerNodeMain() : m_bOpen(false), m_bBusy(false)
{
    m_szResPath = "res/card_node_unit.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_PartnerNodeMain::~ZRN_PartnerNodeMain()
{
    // runDrawer registers this row as the completion target, so the registration is withdrawn
    // before the row goes away.
    if (engine::AnimationManager* manager = getAnimationManager())
        manager->setAnimationCompletedCallback(nullptr);
}

bool ZRN_PartnerNodeMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    // The field's own name is the key sought in the layout, so renaming a field here means
    // renaming it in the layout too.
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelAttack);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelHp);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeBattle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNomal);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSelect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnSelect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeOperat);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeClip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnPolish);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuChouTi);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelPartnerType);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelFateLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelZizhi);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelFight);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnStandUp);
    return false;
}

engine::ControlHandler ZRN_PartnerNodeMain::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_PartnerNodeMain, onSelectClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_PartnerNodeMain, onOperatClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_PartnerNodeMain, onEnhanceClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_PartnerNodeMain, onUpdateLvClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_PartnerNodeMain, onPolishClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_PartnerNodeMain, onStandUpClicked);
    return nullptr;
}

void ZRN_PartnerNodeMain::onFinishedInitialize()
{
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
    buildDrawerClip();
    // This is only the starting state; an owner that wants another usage calls setUsage
    // afterwards.
    setUsage(kUsageNormal);
}

// Moves the drawer under a new clipping node that copies the clip area's size, anchor, position
// and z-order, so the drawer is drawn only inside that rectangle.
void ZRN_PartnerNodeMain::buildDrawerClip()
{
    // The clipping node becomes a sibling of m_pNodeClip, hence the need for a parent. If one of
    // the three is absent, the drawer stays where the layout put it.
    if (!m_pNodeClip || !m_pNodeOperat || !m_pNodeClip->getParent())
        return;
    const engine::Size size = m_pNodeClip->getContentSize();
    engine::DrawNode* stencil = engine::DrawNode::create();
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    if (!stencil || !clip)
        return;
    // The stencil is in the clipping node's own space, so it starts at the origin: an area of 200
    // by 80 gives a rectangle from (0, 0) to (200, 80).
    stencil->drawSolidRect(engine::Vec2(0.f, 0.f), engine::Vec2(size.width, size.height),
                           engine::Color4F(1.f, 1.f, 1.f, 1.f));
    clip->setContentSize(size);
    clip->setAnchorPoint(m_pNodeClip->getAnchorPoint());
    clip->setPosition(m_pNodeClip->getPosition());
    m_pNodeClip->getParent()->addChild(clip, m_pNodeClip->getLocalZOrder());
    // The drawer keeps its place: its position is given in the clip area's space.
    engine::RefPtr<engine::Node> drawer = m_pNodeOperat;
    // Removal drops the old parent's reference, while the ones held here keep the node alive until
    // the clipping node takes it. Passing false keeps its actions and schedules, which a cleanup
    // would stop.
    drawer->removeFromParentAndCleanup(false);
    clip->addChild(drawer.get());
    // Hidden to agree with m_bOpen, which starts false.
    drawer->setVisible(false);
}

engine::Size ZRN_PartnerNodeMain::getNodeSize()
{
    // The static size outlives the call and starts at -1 by -1, which no real row has. measureOnce
    // is given one function that creates a row and one that picks the node whose size counts.
    static engine::Size s_size(-1.f, -1.f);
    return measureOnce(s_size, [] { return ZRN_PartnerNodeMain::create(); },
                       [](ZRN_PartnerNodeMain* cell) { return cell->m_pNodeSize.get(); });
}

void ZRN_PartnerNodeMain::setData(ZRN_PartnerData* partner)
{
    m_pPartner = partner;
    onResetWnd();
}

// Copies the partner's current values into the row. Nothing here watches the partner, so call this
// again after its data changes.
void ZRN_PartnerNodeMain::onResetWnd()
{
    ZRN_PartnerData* partner = m_pPartner.get();
    // Without a partner nothing is touched, and the row keeps what it last showed.
    if (!partner)
        return;
    const ZRN_PartnerTemplate* partnerTemplate = partner->getPartnerTemplate();
    if (m_pLabelName)
    {
        m_pLabelName->setString(partner->getName());
        // Only the colour depends on the template; the name is set even without one.
        if (partnerTemplate)
            NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM,
                                        partnerTemplate->getStar());
    }
    // Attribute type 1 is shown as attack and type 2 as hit points, without decimals: 1234.6
    // appears as "1235".
    if (m_pLabelAttack)
        m_pLabelAttack->setString(formatString("%.f", partner->getAttributeByType(1)));
    if (m_pLabelHp)
        m_pLabelHp->setString(formatString("%.f", partner->getAttributeByType(2)));
    if (m_pNodeIcon)
    {
        // The icon is looked up by its tag, so the first fill creates it and later fills reuse it
        // instead of stacking another on top.
        auto* icon = dynamic_cast<ZRN_PartnerNodeIcon*>(m_pNodeIcon->getChildByTag(kIconTag));
        if (!icon && (icon = ZRN_PartnerNodeIcon::create()))
        {
            icon->enableScroll(false);
            // The row has no level line: the icon's tip shows it.
            icon->enableTip(true);
            m_pNodeIcon->addChild(icon, 0, kIconTag);
        }
        if (icon)
            icon->setPartnerData(partner);
    }
    if (m_pNodeBattle)
        m_pNodeBattle->setVisible(partner->getIsInTeam());
    // A partner at fate level 0 cannot be polished from this row.
    if (m_pBtnPolish)
        m_pBtnPolish->setEnabled(partner->getFateLevel() != 0);
    if (m_pLabelFateLevel)
        m_pLabelFateLevel->setString(formatString("%d级", partner->getFateLevel()));
    if (partnerTemplate)
    {
        if (m_pLabelPartnerType)
            m_pLabelPartnerType->setString(
                ZRN_PartnerTemplateData::getInstance()->getPartnerTypeName(partnerTemplate->getPartnerType()));
        if (m_pLabelZizhi)
            m_pLabelZizhi->setString(formatString("%d", partnerTemplate->getAptitude()));
    }
    // The cast makes the argument match "%lld" whatever integer type the fight power has.
    if (m_pLabelFight)
        m_pLabelFight->setString(formatString("%lld", static_cast<long long>(partner->getFightPower())));
}

// Bits combine, and each call sets all four elements anew. With 12 (4 + 8) the select group and
// the stand-up button show, while the normal group and the drawer button are hidden; 0 hides them
// all.
void ZRN_PartnerNodeMain::setUsage(int bits)
{
    const bool normal = (bits & kUsageNormal) != 0;
    if (m_pNodeNomal)
        m_pNodeNomal->setVisible(normal);
    if (m_pMenuChouTi)
        m_pMenuChouTi->setVisible(normal);
    if (m_pNodeSelect)
        m_pNodeSelect->setVisible((bits & kUsageSelect) != 0);
    if (m_pBtnStandUp)
        m_pBtnStandUp->setVisible((bits & kUsageStandUp) != 0);
}

// Changes only whether the button reacts; whether its group is visible is up to setUsage.
void ZRN_PartnerNodeMain::enableSelectButton(bool enable)
{
    if (m_pBtnSelect)
        m_pBtnSelect->setEnabled(enable);
}

// Goes to the closed state at once, without the "close" timeline that resetOpenStatus runs.
// Clearing m_bBusy lets the drawer button respond again straight away.
void ZRN_PartnerNodeMain::reset()
{
    m_bOpen = false;
    m_bBusy = false;
    if (m_pNodeOperat)
        m_pNodeOperat->setVisible(false);
}

// Calling an empty std::function would throw, so an unset callback makes the press do nothing. The
// partner is null if setData has not supplied one, and the callback must allow for that.
void ZRN_PartnerNodeMain::callPartner(const PartnerCallback& callback)
{
    if (callback)
        callback(this, m_pPartner.get());
}

void ZRN_PartnerNodeMain::onSelectClicked(engine::Ref*, engine::ControlEvent)
{
    callPartner(m_selectCallback);
}

void ZRN_PartnerNodeMain::onStandUpClicked(engine::Ref*, engine::ControlEvent)
{
    // Standing up shares the select callback, whose arguments do not tell which of the two buttons
    // was pressed.
    callPartner(m_selectCallback);
}

void ZRN_PartnerNodeMain::onEnhanceClicked(engine::Ref*, engine::ControlEvent)
{
    callPartner(m_enhanceCallback);
}

void ZRN_PartnerNodeMain::onUpdateLvClicked(engine::Ref*, engine::ControlEvent)
{
    callPartner(m_updateLvCallback);
}

void ZRN_PartnerNodeMain::onPolishClicked(engine::Ref*, engine::ControlEvent)
{
    callPartner(m_polishCallback);
}

void ZRN_PartnerNodeMain::onOperatClicked(engine::Ref*, engine::ControlEvent)
{
    // A press during a running timeline is dropped, so the flag cannot flip halfway through a
    // move.
    if (m_bBusy)
        return;
    // The listener runs before the flip, so isOpen() still gives the old state inside it.
    if (m_drawerCallback)
        m_drawerCallback(this);
    const bool wasOpen = m_bOpen;
    m_bOpen = !m_bOpen;
    // The timeline follows the state before the flip: a closed row has wasOpen false, now holds
    // m_bOpen true, and runs "open".
    runDrawer(wasOpen ? "close" : "open");
}

void ZRN_PartnerNodeMain::resetOpenStatus()
{
    if (!m_bOpen)
        return;
    // The flag must change before runDrawer, which may call onDrawerMoved directly, and that picks
    // the button title from m_bOpen.
    m_bOpen = false;
    runDrawer("close");
}

void ZRN_PartnerNodeMain::runDrawer(const char* timeline)
{
    m_bBusy = true;
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager)
    {
        // With no manager there is no timeline to wait for, so the move ends at once; otherwise
        // m_bBusy would stay set and block the drawer button.
        onDrawerMoved();
        return;
    }
    // Registered before the timeline starts, so that even an immediate end is noticed.
    manager->setAnimationCompletedCallback(this, &ZRN_PartnerNodeMain::onDrawerMoved);
    // A timeline that did not start is finished here by hand, for the same reason as with no
    // manager.
    if (!manager->runAnimationsForSequenceNamed(timeline))
        onDrawerMoved();
}

void ZRN_PartnerNodeMain::onDrawerMoved()
{
    m_bBusy = false;
    if (m_pMenuChouTi)
        NSGameHelper::setControlButtonTitleAllState(m_pMenuChouTi.get(), m_bOpen ? "> >" : "< <");
}
