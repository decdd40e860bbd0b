/*
 * Draws one row for either a fund tier or a welfare tier and passes a press of its button to the
 * claim callback. Each setter stores its own tier, drops the other kind and redraws, so onResetWnd
 * and onGetClicked can tell the kind by which pointer is set. Bought and claimed state and the
 * buyer count are read from the fund's controller at each redraw and not kept here, so a change
 * there shows only after another onResetWnd.
 */
#include "activities/ZRN_NodeKaifujijin.h"

#include "activities/ZRN_FunctionKaifujijin.h"
#include "activities/ZRN_OpenServiceFuli.h"
#include "activities/ZRN_OpenServiceGold.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "player/ZRN_RoleData.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
// The negative width means not measured yet; getUnitSize tests for it.
engine::Size s_unitSize(-1, -1);

void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

// Null when the manager has no function of this type or it is of another class. onResetWnd then
// treats nothing as bought or claimed.
const ZRN_FunctionKaifujijin* fund()
{
    return dynamic_cast<ZRN_FunctionKaifujijin*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionKaifujijin::kFunctionType));
}

// Puts the label right after the one before it.
void placeAfter(engine::Label* label, const engine::Label* before)
{
    if (label && before)
        label->setPositionX(before->getPositionX() + before->getContentSize().width);
}
} // namespace

ZRN_NodeKaifujijin::ZRN_NodeKaifujijin()
{
    m_szResPath = kLayout;
    setForceTutorial(false);
}

ZRN_NodeKaifujijin::~ZRN_NodeKaifujijin() = default;

ZRN_NodeKaifujijin* ZRN_NodeKaifujijin::create()
{
    return initialised(new ZRN_NodeKaifujijin());
}

engine::Size ZRN_NodeKaifujijin::getUnitSize()
{
    // If the row can't be built or lacks m_pNodeSize, the size stays negative and the next call
    // tries again.
    if (s_unitSize.width < 0)
    {
        engine::RefPtr<ZRN_NodeKaifujijin> row = create();
        if (row && row->m_pNodeSize)
            s_unitSize = row->m_pNodeSize->getContentSize();
    }
    return s_unitSize;
}

bool ZRN_NodeKaifujijin::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtGet);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDes1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDes2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDes3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeComplate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprImComplete);
    return false;
}

engine::ControlHandler ZRN_NodeKaifujijin::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_NodeKaifujijin, onGetClicked);
    return nullptr;
}

engine::Label* ZRN_NodeKaifujijin::getConditionLabel(int index) const
{
    // Indices start at 1, as in the label names; others give null.
    switch (index)
    {
    case 1:
        return m_pLabelDes1.get();
    case 2:
        return m_pLabelDes2.get();
    case 3:
        return m_pLabelDes3.get();
    default:
        return nullptr;
    }
}

void ZRN_NodeKaifujijin::setOpenServiceGoldData(const std::shared_ptr<ZRN_OpenServiceGold>& tier)
{
    // A null tier leaves the row as it was, with the tier it already shows.
    if (!tier)
        return;
    m_pGold = tier;
    m_pFuli.reset();
    onResetWnd();
}

void ZRN_NodeKaifujijin::setOpenServiceFuliData(const std::shared_ptr<ZRN_OpenServiceFuli>& tier)
{
    if (!tier)
        return;
    m_pFuli = tier;
    // The fund tier must go, because onResetWnd and onGetClicked test m_pGold first and would
    // otherwise ignore the welfare tier.
    m_pGold.reset();
    onResetWnd();
}

void ZRN_NodeKaifujijin::showTier(int res, const std::string& name, const char* before, int value, const char* after)
{
    if (m_pNodeIcon)
    {
        // The row can be redrawn many times, and without this the icons would pile up.
        m_pNodeIcon->removeAllChildren();
        if (ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create())
        {
            icon->setTid(static_cast<uint16_t>(res), 1, 0);
            m_pNodeIcon->addChild(icon);
        }
    }
    if (m_pLabelName)
        m_pLabelName->setString(name);
    if (m_pLabelDes1)
        m_pLabelDes1->setString(before);
    if (m_pLabelDes2)
        m_pLabelDes2->setString(formatString("%d", value));
    if (m_pLabelDes3)
        m_pLabelDes3->setString(after);
    // The texts must be set before this, since the widths depend on them, and the second label
    // must be placed before the third. With label 1 at x 0 and 60 wide and label 2 20 wide, they
    // land at 60 and 80.
    placeAfter(m_pLabelDes2.get(), m_pLabelDes1.get());
    placeAfter(m_pLabelDes3.get(), m_pLabelDes2.get());
}

void ZRN_NodeKaifujijin::onResetWnd()
{
    const ZRN_FunctionKaifujijin* controller = fund();
    if (m_pGold)
    {
        showTier(m_pGold->getRes(), m_pGold->getName(), "达到", m_pGold->getLevel(), "级可领取");
        const bool reached = ZRN_RoleData::getInstance()->getLevel() >= m_pGold->getLevel();
        const bool claimed = controller && controller->isJijinClaimed(m_pGold->getID());
        // One of three states applies. For a tier of level 30, a role at 25 gets the not-reached
        // mark, and a role at 30 gets the button, or the done mark once claimed.
        show(m_pSprImComplete.get(), !reached);
        show(m_pNodeComplate.get(), claimed && reached);
        if (m_pBtGet)
        {
            // A role that has the level but has not bought the fund still sees the button, only
            // disabled.
            m_pBtGet->setEnabled(controller && controller->getIsbuy());
            m_pBtGet->setVisible(reached && !claimed);
        }
    }
    else if (m_pFuli)
    {
        showTier(m_pFuli->getRes(), m_pFuli->getName(), "购买人数达", m_pFuli->getNum(), "可领取");
        // Without a controller the buyer count is unknown, so the tier shows as not reached.
        const bool reached = controller && controller->getBuyNum() >= m_pFuli->getNum();
        const bool claimed = controller && controller->isFuliClaimed(m_pFuli->getID());
        show(m_pSprImComplete.get(), !reached);
        show(m_pNodeComplate.get(), reached && claimed);
        show(m_pBtGet.get(), reached && !claimed);
    }
}

void ZRN_NodeKaifujijin::onGetClicked(engine::Ref*, engine::ControlEvent)
{
    if (!m_claimCallback)
        return;
    // Nothing is marked as claimed here; the row changes only when it is redrawn after the
    // controller's state has changed.
    if (m_pGold)
        m_claimCallback(ZRN_FunctionKaifujijin::kClaimPageJijin, static_cast<uint8_t>(m_pGold->getID()));
    else if (m_pFuli)
        m_claimCallback(ZRN_FunctionKaifujijin::kClaimPageFuli, static_cast<uint8_t>(m_pFuli->getID()));
}
