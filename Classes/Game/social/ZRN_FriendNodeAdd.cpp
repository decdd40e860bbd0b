/*
 * Fills one row layout from either of two records, a stranger who can be added or a friend request
 * waiting for an answer. The layout's names are bound to members and handlers first; then
 * setStrangeFriend or setAddFriend stores the record, copies its role id, writes the texts and
 * switches the buttons to suit. A click goes through the base class's call, which hands the stored
 * id to the window's callback bundle. Until a setter has stored a nonzero id, clicks have no
 * effect.
 */
#include "social/ZRN_FriendNodeAdd.h"

#include "base/Ref.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

namespace
{
// File-local, so each row class measures its own layout although the variable has the same name in
// every row file.
engine::Size s_nodeSize(-1, -1);
}

ZRN_FriendNodeAdd::ZRN_FriendNodeAdd()
{
    m_szResPath = kLayout;
}

ZRN_FriendNodeAdd::~ZRN_FriendNodeAdd() = default;

ZRN_FriendNodeAdd* ZRN_FriendNodeAdd::create()
{
    return initialised(new ZRN_FriendNodeAdd());
}

engine::Size ZRN_FriendNodeAdd::getNodeSize()
{
    return measureOnce(s_nodeSize, [] { return create(); }, [](ZRN_FriendNodeAdd* row) { return row->m_pNodeSize.get(); });
}

bool ZRN_FriendNodeAdd::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelLogoutTime);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelLastLogin);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeMsg);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuRoot);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuAgree);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuRefuse);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuAdd);
    // The common members are bound by the base class, so a name unknown to both ends in false.
    return ZRN_FriendNodeBase::doAssignCCBMember(target, name, node);
}

engine::MenuHandler ZRN_FriendNodeAdd::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_FriendNodeAdd, onRoleIconClicked);
    return nullptr;
}

engine::ControlHandler ZRN_FriendNodeAdd::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_FriendNodeAdd, onAgreeClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_FriendNodeAdd, onRefuseClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_FriendNodeAdd, onAddClicked);
    return nullptr;
}

void ZRN_FriendNodeAdd::onFinishedInitialize()
{
    passTouches(m_pMenuRoot.get());
}

// A null stranger drops the record and sets the id to 0, which silences the clicks, but texts and
// buttons keep their last state.
void ZRN_FriendNodeAdd::setStrangeFriend(ZRN_StrangeFriend* stranger)
{
    m_pRecord = stranger;
    m_nRoleID = stranger ? stranger->getRoleID() : 0;
    if (!stranger)
        return;
    showPlayer(m_pLabelName.get(), stranger->getIsMale(), stranger->getHead(), stranger->getTitle(),
               stranger->getLevel(), stranger->getRoleName(), stranger->getPower(), false);
    showOnline(stranger->getLogoutTime(), m_pLabelLogoutTime.get(), m_pLabelLastLogin.get());
    // The add button stays visible in every state; a status other than kAddOpen only disables it.
    const bool open = stranger->getAddStatus() == ZRN_StrangeFriend::kAddOpen;
    show(m_pMenuAdd.get(), true);
    if (m_pMenuAdd)
        m_pMenuAdd->setEnabled(open);
    // Needed when the row showed a request before: setAddFriend hides this label, and showOnline
    // sets its text and colour but not its visibility. The last-login caption needs no such line
    // because showOnline shows or hides it.
    show(m_pLabelLogoutTime.get(), true);
    show(m_pMenuAgree.get(), false);
    show(m_pMenuRefuse.get(), false);
}

// Unlike setStrangeFriend this skips showOnline, so everything that tells online from offline is
// hidden by hand here. Otherwise a row that last showed an offline stranger would keep its shade
// and time.
void ZRN_FriendNodeAdd::setAddFriend(ZRN_FriendAddData* request)
{
    m_pRecord = request;
    m_nRoleID = request ? request->getRoleID() : 0;
    if (!request)
        return;
    showPlayer(m_pLabelName.get(), request->getIsMale(), request->getHead(), request->getTitle(), request->getLevel(),
               request->getRoleName(), request->getPower(), true);
    show(m_pNodeShade.get(), false);
    show(m_pMenuAdd.get(), false);
    show(m_pLabelLastLogin.get(), false);
    show(m_pLabelLogoutTime.get(), false);
    show(m_pMenuAgree.get(), true);
    show(m_pMenuRefuse.get(), true);
}

void ZRN_FriendNodeAdd::onRoleIconClicked(engine::Ref*)
{
    call(&ZRN_FriendProcess::roleDetail);
}

void ZRN_FriendNodeAdd::onAgreeClicked(engine::Ref*, engine::ControlEvent)
{
    call(&ZRN_FriendProcess::agree);
}

void ZRN_FriendNodeAdd::onRefuseClicked(engine::Ref*, engine::ControlEvent)
{
    call(&ZRN_FriendProcess::refuse);
}

void ZRN_FriendNodeAdd::onAddClicked(engine::Ref*, engine::ControlEvent)
{
    call(&ZRN_FriendProcess::add);
}
