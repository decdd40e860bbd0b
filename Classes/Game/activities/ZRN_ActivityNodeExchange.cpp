/*
 * Turns one draw into a row's texts, icons, cover and button state. setAcitivityDraw() stores the
 * draw and runs onResetWnd(), which does the filling and borrows the cost walk, count label and
 * reward icon from static helpers of ZRN_ActivityNodeDraw. m_nTimesLeft links display and click: a
 * reset works it out, and onClickCollect() tests it before handing the draw to the callback. Until
 * a draw is set, a reset changes nothing and the count stays 0.
 */
#include "activities/ZRN_ActivityNodeExchange.h"

#include <algorithm>

#include "activities/ZRN_ActivityDraw.h"
#include "activities/ZRN_ActivityNodeDraw.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

ZRN_ActivityNodeExchange::ZRN_ActivityNodeExchange()
{
    m_szResPath = "res/activity_node_exchange.ccbi";
}

ZRN_ActivityNodeExchange::~ZRN_ActivityNodeExchange() = default;

ZRN_ActivityNodeExchange* ZRN_ActivityNodeExchange::create()
{
    return initialised(new ZRN_ActivityNodeExchange());
}

engine::Size ZRN_ActivityNodeExchange::getUnitSize()
{
    static engine::Size s_size(-1.f, -1.f);
    const engine::Size size = measureOnce(s_size, [] { return ZRN_ActivityNodeExchange::create(); },
                                          [](ZRN_ActivityNodeExchange* row) { return row->m_pNodeSize.get(); });
    // A negative width is the mark of a failed measurement and must not reach the layout
    // arithmetic of callers.
    return size.width < 0.f ? engine::Size(0.f, 0.f) : size;
}

bool ZRN_ActivityNodeExchange::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMutilCollect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCancollect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon0);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pIcon2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pCollectBt);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCover);
    return false;
}

engine::ControlHandler ZRN_ActivityNodeExchange::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_ActivityNodeExchange, onClickCollect);
    return nullptr;
}

engine::Node* ZRN_ActivityNodeExchange::getCover() const
{
    return m_pNodeCover.get();
}

void ZRN_ActivityNodeExchange::setAcitivityDraw(ZRN_ActivityDraw* draw)
{
    // The draw has to be stored first, because the reset reads it; calling the reset directly
    // leaves the row up to date on return.
    m_pDraw = draw;
    onResetWnd();
}

void ZRN_ActivityNodeExchange::onResetWnd()
{
    if (!m_pDraw)
        return;
    // The icons follow the draw's costs and reward: made again only for another draw.
    const bool addIcons = m_pIconsFor != m_pDraw.get();
    m_pIconsFor = m_pDraw.get();
    engine::Node* const holders[kIconSlots] = {m_pIcon0.get(), m_pIcon1.get(), m_pIcon2.get()};
    if (addIcons)
        for (engine::Node* holder : holders)
            if (holder)
                holder->removeAllChildren();
    // With null slots the helpers below make no icons but still work out the count and what is
    // affordable, so a reset for the same draw refreshes only those.
    engine::Node* const slots[kIconSlots] = {addIcons ? holders[0] : nullptr, addIcons ? holders[1] : nullptr,
                                             addIcons ? holders[2] : nullptr};
    const ZRN_ActivityDraw& draw = *m_pDraw;
    if (m_pMutilCollect)
        m_pMutilCollect->setString(draw.getDescription());
    const uint16_t max = draw.getMaxDrawTimes();
    const uint16_t already = draw.getAlreadyDrawTimes();
    // The subtraction is done in int, so it can go below zero: max 5 with 2 taken leaves 3, while
    // max 3 with 5 taken gives -2, held at 0.
    m_nTimesLeft = draw.isUnlimited() ? ZRN_ActivityNodeDraw::kUnlimitedTimes
                                      : static_cast<uint32_t>(std::max(0, max - already));
    // This state stands only for a draw without costs; otherwise the check after the cost walk
    // replaces it.
    if (m_pCollectBt)
        m_pCollectBt->setEnabled(already < max);
    ZRN_ActivityNodeDraw::setCountLabel(m_pCancollect.get(), draw);
    if (draw.getCostInfo().empty())
        return;
    bool firstAffordable = true;
    // Lowers m_nTimesLeft in place: with 3 left, a cost of 10 and 25 held, it becomes 2.
    const int used = ZRN_ActivityNodeDraw::fillExchangeCosts(draw, slots, kIconSlots, m_nTimesLeft, firstAffordable);
    if (m_pNodeCover)
        m_pNodeCover->setVisible(!firstAffordable);
    // Enabled only while an exchange is both left and affordable.
    if (m_pCollectBt)
        m_pCollectBt->setEnabled(firstAffordable && m_nTimesLeft >= 1);
    // The number of cost slots walked is also the index of the next one: after two costs the
    // reward goes into slot 2, the last holder.
    ZRN_ActivityNodeDraw::addFirstReward(draw, used, slots, kIconSlots);
}

void ZRN_ActivityNodeExchange::onClickCollect(engine::Ref*, engine::ControlEvent)
{
    // The count dates from the last reset, so it reflects what the player held then.
    if (m_nTimesLeft < 1)
    {
        showMessage("兑换次数已不足");
        return;
    }
    if (m_callBack && m_pDraw)
        m_callBack(m_pDraw.get());
}
