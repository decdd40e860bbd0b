/*
 * Shows one friend with head, texts and online state, and forwards clicks for details, chat and
 * removal to the window's callback bundle. Members and handlers are bound by name, touches are let
 * through the row's menu, and setData then fills the row. The energy row derives from this class
 * and reuses its display and head click.
 */
#include "social/ZRN_FriendNodeList.h"

#include "base/Ref.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

namespace
{
engine::Size s_nodeSize(-1, -1);
}

ZRN_FriendNodeList::ZRN_FriendNodeList()
{
    m_szResPath = kLayout;
}

ZRN_FriendNodeList::~ZRN_FriendNodeList() = default;

ZRN_FriendNodeList* ZRN_FriendNodeList::create()
{
    return initialised(new ZRN_FriendNodeList());
}

engine::Size ZRN_FriendNodeList::getNodeSize()
{
    // A static method, so the energy row declares its own version to be measured by its own layout
    // instead of this one.
    return measureOnce(s_nodeSize, [] { return create(); }, [](ZRN_FriendNodeList* row) { return row->m_pNodeSize.get(); });
}

bool ZRN_FriendNodeList::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuRoot);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelLogoutTime);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelLastLogin);
    return ZRN_FriendNodeBase::doAssignCCBMember(target, name, node);
}

engine::MenuHandler ZRN_FriendNodeList::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    // Menu items and control buttons are looked up through separate resolvers: the head is found
    // here, chat and remove in the control version below.
    ZRN_RESOLVE_MENU(name, ZRN_FriendNodeList, onRoleIconClicked);
    return nullptr;
}

engine::ControlHandler ZRN_FriendNodeList::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_FriendNodeList, onChatClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_FriendNodeList, onDelClicked);
    return nullptr;
}

void ZRN_FriendNodeList::onFinishedInitialize()
{
    passTouches(m_pMenuRoot.get());
}

void ZRN_FriendNodeList::setData(ZRN_FriendData* data)
{
    // Stored before the null check, so null releases the previous record, though its texts stay
    // visible until the next fill.
    m_pData = data;
    if (!data)
        return;
    showPlayer(m_pLabelName.get(), data->getIsMale(), data->getHead(), data->getTitle(), data->getLevel(),
               data->getRoleName(), data->getPower(), false);
    // A logout time of 0 means online; any other value brings up the shade, the elapsed time and
    // the caption.
    showOnline(data->getLogoutTime(), m_pLabelLogoutTime.get(), m_pLabelLastLogin.get());
}

void ZRN_FriendNodeList::onRoleIconClicked(engine::Ref*)
{
    call(&ZRN_FriendProcess::roleDetail);
}

void ZRN_FriendNodeList::onChatClicked(engine::Ref*, engine::ControlEvent)
{
    call(&ZRN_FriendProcess::chat);
}

void ZRN_FriendNodeList::onDelClicked(engine::Ref*, engine::ControlEvent)
{
    // The row only reports the wish to remove; it changes neither its record nor the list itself.
    call(&ZRN_FriendProcess::remove);
}
