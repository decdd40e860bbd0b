/*
 * Shows one friend as a possible opponent and reports clicks on the challenge button or the
 * player's head. setData keeps the record and chooses between button and challenged mark. The head
 * click uses the shared call with the role id, while the challenge click talks to the bundle
 * directly because it also sends a name.
 */
#include "social/ZRN_FriendNodeChanllenge.h"

#include "base/Ref.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
engine::Size s_nodeSize(-1, -1);
}

ZRN_FriendNodeChanllenge::ZRN_FriendNodeChanllenge()
{
    m_szResPath = kLayout;
}

ZRN_FriendNodeChanllenge::~ZRN_FriendNodeChanllenge() = default;

ZRN_FriendNodeChanllenge* ZRN_FriendNodeChanllenge::create()
{
    return initialised(new ZRN_FriendNodeChanllenge());
}

engine::Size ZRN_FriendNodeChanllenge::getNodeSize()
{
    return measureOnce(s_nodeSize, [] { return create(); },
                       [](ZRN_FriendNodeChanllenge* row) { return row->m_pNodeSize.get(); });
}

bool ZRN_FriendNodeChanllenge::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelRoleName);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnChallenge);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeChallenged);
    return ZRN_FriendNodeBase::doAssignCCBMember(target, name, node);
}

engine::MenuHandler ZRN_FriendNodeChanllenge::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_FriendNodeChanllenge, onRoleInfoClicked);
    return nullptr;
}

engine::ControlHandler ZRN_FriendNodeChanllenge::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_FriendNodeChanllenge, onChanllengeClicked);
    return nullptr;
}

void ZRN_FriendNodeChanllenge::setData(ZRN_FriendData* data)
{
    // The record is held for as long as the row shows it, and clicks read the id from it when they
    // happen. Null makes that id 0, so clicks stop, while the old texts remain.
    m_pData = data;
    if (!data)
        return;
    showPlayer(m_pLabelRoleName.get(), data->getIsMale(), data->getHead(), data->getTitle(), data->getLevel(),
               data->getRoleName(), data->getPower(), false);
    // Mark and button exclude each other: exactly one is visible, depending on the challenged
    // flag.
    show(m_pNodeChallenged.get(), data->getChanllenged());
    show(m_pBtnChallenge.get(), !data->getChanllenged());
    // The shade is set directly because this row binds no time label or caption for showOnline to
    // fill.
    show(m_pNodeShade.get(), data->getLogoutTime() != 0);
}

void ZRN_FriendNodeChanllenge::onRoleInfoClicked(engine::Ref*)
{
    call(&ZRN_FriendProcess::roleDetail);
}

void ZRN_FriendNodeChanllenge::onChanllengeClicked(engine::Ref*, engine::ControlEvent)
{
    // The same guards as in call, written out because that template passes only an id. The entry
    // may be unset in the bundle, so it is tested before use.
    if (m_pProcess && m_pProcess->chanllenge && m_pData)
        m_pProcess->chanllenge(m_pData->getRoleID(), m_pData->getRoleName());
}
