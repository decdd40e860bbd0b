/*
 * Builds a reusable gift row from a layout and fills it in steps. Loading binds the named nodes,
 * then onFinishedInitialize adds the description label, and only after that do the setters have
 * something to act on; each setter skips a node the layout lacks. showRewardIcons is static and
 * works on a holder passed in, so setRewardData merely lends it this row's icon node. A click goes
 * to the stored callback.
 */
#include "activities/ZRN_ActivityNode.h"

#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_LayerIconUnitContainer.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <cstring>

ZRN_ActivityNode::ZRN_ActivityNode()
{
    m_szResPath = kLayout;
}

ZRN_ActivityNode::~ZRN_ActivityNode() = default;

ZRN_ActivityNode* ZRN_ActivityNode::create()
{
    return initialised(new ZRN_ActivityNode());
}

engine::Size ZRN_ActivityNode::getNodeSize()
{
    static engine::Size size(-1.f, -1.f);
    return measureOnce(size, [] { return create(); }, [](ZRN_ActivityNode* row) { return row->m_pNodeSize.get(); });
}

bool ZRN_ActivityNode::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodePos);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeComplate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeImcomplate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeClicked);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnClicked);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDouble);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpVipDouble);
    return false;
}

engine::ControlHandler ZRN_ActivityNode::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_ActivityNode, onClick);
    return nullptr;
}

void ZRN_ActivityNode::onFinishedInitialize()
{
    // The label is made in code, not by the layout, and is centred on m_pNodeDes; if it cannot be
    // made, setDesc does nothing.
    m_pLabelDes = NSGameHelper::createLvNum();
    if (m_pLabelDes)
    {
        m_pLabelDes->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        if (m_pNodeDes)
            m_pNodeDes->addChild(m_pLabelDes.get());
    }
    ZRN_ResWindow::onFinishedInitialize();
}

// Null text clears the label.
void ZRN_ActivityNode::setDesc(const char* text)
{
    if (m_pLabelDes)
        m_pLabelDes->setString(text ? text : "");
}

void ZRN_ActivityNode::showRewardIcons(engine::Node* holder, const engine::RefVector<ZRN_RewardData>& rewards)
{
    if (!holder)
        return;
    const engine::Size icon = ZRN_IconNodeBase::getNodeSize();
    // Tag and type are both checked: a child of another type under this tag is removed below, or
    // later lookups by tag could find it instead of the row.
    auto* row = dynamic_cast<ZRN_LayerIconUnitContainer*>(holder->getChildByTag(kIconContainerTag));
    if (!row)
    {
        if (holder->getChildByTag(kIconContainerTag))
            holder->removeChildByTag(kIconContainerTag, true);
        row = ZRN_LayerIconUnitContainer::create();
        if (!row)
            return;
        row->setTag(kIconContainerTag);
        row->setUnitSize(icon);
        row->setContentSize(icon);
        row->setPosition(engine::Vec2(0.f, 0.f));
        holder->addChild(row);
    }
    // The count also sets the cut-off for the clean-up at the end: going from five rewards to
    // three removes tags 1003 and 1004, and an empty list removes all icons. That loop walks a
    // copy of the child list, because removing children changes the list itself.
    const int count = static_cast<int>(rewards.size());
    for (int i = 0; i < count; ++i)
    {
        // Reusing the icon with tag 1000 + i keeps a refresh from stacking a second icon on the
        // first; a failed creation skips only that reward.
        auto* item = dynamic_cast<ZRN_ItemNodeIcon*>(row->getChildByTag(kFirstIconTag + i));
        if (!item)
        {
            if (row->getChildByTag(kFirstIconTag + i))
                row->removeChildByTag(kFirstIconTag + i, true);
            item = ZRN_ItemNodeIcon::create();
            if (!item)
                continue;
            item->setTag(kFirstIconTag + i);
            row->addChild(item);
        }
        const ZRN_RewardData* reward = rewards.at(static_cast<size_t>(i));
        item->setTid(reward->getValue(), 1, 0);
        item->setCount(reward->getCount());
    }
    // Icons of a longer list shown before.
    for (engine::Node* child : std::vector<engine::Node*>(row->getChildren().begin(), row->getChildren().end()))
        if (child->getTag() >= kFirstIconTag + count)
            row->removeChild(child, true);
    // With icons 100 wide and 100 high, three rewards give a 300 by 100 row at y = -50; the scale
    // of 1.3 is not part of the content size.
    row->setContentSize(engine::Size(icon.width * static_cast<float>(count), icon.height));
    row->setScale(kIconScale);
    row->setPositionY(-row->getContentSize().height / 2.f);
}

void ZRN_ActivityNode::setRewardData(const engine::RefVector<ZRN_RewardData>& rewards)
{
    showRewardIcons(m_pNodePos.get(), rewards);
}

// The two marks exclude each other here; hideStatus is the way to show neither.
void ZRN_ActivityNode::setComplate(bool claimed)
{
    if (m_pNodeComplate)
        m_pNodeComplate->setVisible(claimed);
    if (m_pNodeImcomplate)
        m_pNodeImcomplate->setVisible(!claimed);
}

void ZRN_ActivityNode::hideStatus()
{
    if (m_pNodeComplate)
        m_pNodeComplate->setVisible(false);
    if (m_pNodeImcomplate)
        m_pNodeImcomplate->setVisible(false);
}

void ZRN_ActivityNode::setClickVisable(bool visible)
{
    if (m_pNodeClicked)
        m_pNodeClicked->setVisible(visible);
}

void ZRN_ActivityNode::onClick(engine::Ref*, engine::ControlEvent)
{
    if (m_clickCallBack)
        m_clickCallBack(this);
}
