/*
 * Draws one day cell of a calendar and reports clicks on it. setDay and setStatus act on the nodes
 * at once, while setDataSignData only stores its values and calls dirtyWindow, leaving the drawing
 * to onResetWnd. The day number does double duty: it is the label's text and the argument of the
 * sign callback.
 */
#include "activities/ZRN_SignNodeItemView.h"

#include "activities/ZRN_ActivityNode.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "social/ZRN_MailReward.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

#include <string>

ZRN_SignNodeItemView::ZRN_SignNodeItemView()
{
    m_szResPath = kLayout;
}

ZRN_SignNodeItemView::~ZRN_SignNodeItemView() = default;

ZRN_SignNodeItemView* ZRN_SignNodeItemView::create()
{
    return initialised(new ZRN_SignNodeItemView());
}

engine::Size ZRN_SignNodeItemView::getUnitSize()
{
    static engine::Size size(-1.f, -1.f);
    return measureOnce(size, [] { return create(); }, [](ZRN_SignNodeItemView* cell) { return cell->m_pNodeSize.get(); });
}

bool ZRN_SignNodeItemView::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeTime);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodePos);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSigned);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNotSign);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSignable);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDouble);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpVipDouble);
    return false;
}

engine::ControlHandler ZRN_SignNodeItemView::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_SignNodeItemView, onSignClicked);
    return nullptr;
}

void ZRN_SignNodeItemView::onFinishedInitialize()
{
    // The signable mark is not in this list, so it keeps the visibility the layout gives it until
    // setStatus runs.
    for (engine::Node* mark : {m_pNodeSigned.get(), m_pNodeNotSign.get(), m_pNodeDouble.get()})
        if (mark)
            mark->setVisible(false);
    m_pLabelDay = NSGameHelper::createLvNum();
    if (m_pLabelDay)
    {
        m_pLabelDay->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        if (m_pNodeTime)
            m_pNodeTime->addChild(m_pLabelDay.get());
    }
    ZRN_ResWindow::onFinishedInitialize();
}

void ZRN_SignNodeItemView::setDay(int day)
{
    // The day is stored even when there is no label, because onSignClicked passes it on.
    m_nDay = day;
    if (m_pLabelDay)
        m_pLabelDay->setString(std::to_string(day));
}

void ZRN_SignNodeItemView::setStatus(uint8_t status)
{
    // Each call sets all three marks, so a cell that goes from 2 to 3 loses the signable mark as
    // it gains the signed one. Status 1 matches none of the tests and hides them all.
    if (m_pNodeSignable)
        m_pNodeSignable->setVisible(status == 2);
    if (m_pNodeSigned)
        m_pNodeSigned->setVisible(status == 3);
    if (m_pNodeNotSign)
        m_pNodeNotSign->setVisible(status == 0);
}

void ZRN_SignNodeItemView::setDataSignData(ZRN_MailReward* reward, bool doubled, uint8_t vipLevel)
{
    m_pReward = reward;
    m_bDouble = doubled;
    m_nVipLevel = vipLevel;
    dirtyWindow();
}

void ZRN_SignNodeItemView::onResetWnd()
{
    // A reset that comes before setDataSignData has no reward to draw and leaves the nodes as they
    // are.
    if (!m_pReward)
        return;
    engine::RefVector<ZRN_RewardData> rewards;
    m_pReward->getAllReward(rewards);
    ZRN_ActivityNode::showRewardIcons(m_pNodePos.get(), rewards);
    if (m_pNodeDouble)
        m_pNodeDouble->setVisible(m_bDouble);
    // The level is promoted to int by std::to_string and so prints as digits: level 3 gives
    // "icon_vip3_double.png".
    if (m_pSpVipDouble)
        NSGameHelper::setSpriteFrameWithFrameCache(
            m_pSpVipDouble.get(), ("icon_vip" + std::to_string(m_nVipLevel) + "_double.png").c_str());
}

void ZRN_SignNodeItemView::onSignClicked(engine::Ref*, engine::ControlEvent)
{
    // Calling an empty std::function throws, so a cell without a callback ignores the click.
    if (m_signCallback)
        m_signCallback(m_nDay);
}
