/*
 * Shows partner rewards in the ten fixed places of a layout. The window keeps its own copy of the
 * reward list, so the caller's may change or go. The layout hands over the card and holder nodes
 * by name, onResetWnd fills them from the list, and the commit button closes the window.
 */
#include "shops/ZRN_LayerRewardTen.h"

#include "partners/ZRN_NodeRewardPartner.h"

#include <cstring>

using namespace engine;

ZRN_LayerRewardTen::ZRN_LayerRewardTen(const RefVector<ZRN_RewardData>& rewards)
    : m_vRewards(rewards)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_LayerRewardTen::~ZRN_LayerRewardTen() = default;

ZRN_LayerRewardTen* ZRN_LayerRewardTen::create(const RefVector<ZRN_RewardData>& rewards)
{
    return initialised(new (std::nothrow) ZRN_LayerRewardTen(rewards));
}

bool ZRN_LayerRewardTen::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    // "card0" .. "card9" and "node0" .. "node9": the last character is the index.
    const size_t length = std::strlen(memberName);
    // Guards the index below against an empty name and leaves room for a four-letter prefix and a
    // digit.
    if (length < 5)
        return false;
    const char digit = memberName[length - 1];
    if (digit < '0' || digit > '9')
        return false;
    const int index = digit - '0';
    // The exact length keeps out longer names with the same prefix: card7 goes to slot 7, while
    // card10 is refused although it ends in a digit.
    if (length == 5 && std::strncmp(memberName, "card", 4) == 0)
        return assignMember(m_pCard[index], node, memberName, __FILE__, __func__, __LINE__);
    if (length == 5 && std::strncmp(memberName, "node", 4) == 0)
        return assignMember(m_pHolder[index], node, memberName, __FILE__, __func__, __LINE__);
    return false;
}

ControlHandler ZRN_LayerRewardTen::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerRewardTen, onCommitClicked);
    return nullptr;
}

void ZRN_LayerRewardTen::onResetWnd()
{
    // Hiding every holder first means that three rewards leave only node0 to node2 shown; rewards
    // past the tenth get no place.
    for (int i = 0; i < kCards; ++i)
        if (m_pHolder[i])
            m_pHolder[i]->setVisible(false);
    for (int i = 0; i < kCards && i < static_cast<int>(m_vRewards.size()); ++i)
    {
        if (m_pHolder[i])
            m_pHolder[i]->setVisible(true);
        if (!m_pCard[i])
            continue;
        // Without this a repeated reset would stack a new cell on the old one.
        m_pCard[i]->removeAllChildren();
        if (ZRN_NodeRewardPartner* cell = ZRN_NodeRewardPartner::create(m_vRewards.at(i)))
        {
            cell->setScale(1.f);
            m_pCard[i]->addChild(cell);
        }
    }
}

void ZRN_LayerRewardTen::onCommitClicked(Ref*, ControlEvent)
{
    callThenClose(std::function<void()>());
}
