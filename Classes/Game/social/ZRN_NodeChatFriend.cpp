/*
 * Shows one entry of the chat partner list and reports a tap through the callback that matches its
 * kind. The kind and the friend are set from outside, and onResetWnd draws from them. The
 * selection has no field of its own: it is the visibility of m_pNodeChecked, which also decides
 * which name label carries the text. That is why setChecked requests a redraw, while the
 * new-message mark is simply switched.
 */
#include "social/ZRN_NodeChatFriend.h"

#include <new>
#include <optional>

#include "framework/windows/NSGameHelper.h"
#include "social/ZRN_FriendData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

// A row starts as a friend row. setChangeType requests no redraw, so set the kind before a call
// that does, such as SetFriendData.
ZRN_NodeChatFriend::ZRN_NodeChatFriend()
    : m_nChangeType(2)
{
    m_szResPath = kLayout;
}

ZRN_NodeChatFriend::~ZRN_NodeChatFriend() = default;

ZRN_NodeChatFriend* ZRN_NodeChatFriend::create()
{
    return initialised(new (std::nothrow) ZRN_NodeChatFriend());
}

bool ZRN_NodeChatFriend::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRoleIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRoleNameSelect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRoleNameNoSelect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMsgNum);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteNewMsg);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeChecked);
    return false;
}

engine::MenuHandler ZRN_NodeChatFriend::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_NodeChatFriend, onClickRole);
    return nullptr;
}

void ZRN_NodeChatFriend::onFinishedInitialize()
{
    // Hidden before the first draw, because onResetWnd would read a visible frame as a selected
    // row.
    if (m_pNodeChecked)
        m_pNodeChecked->setVisible(false);
    if (m_pSpriteNewMsg)
        m_pSpriteNewMsg->setVisible(false);
    onResetWnd();
}

void ZRN_NodeChatFriend::onResetWnd()
{
    if (m_pMsgNum)
        m_pMsgNum->setString("");
    const bool selected = isChecked();
    // The name goes to one label and the other is emptied, so the two never show together.
    auto showName = [&](const std::string& name) {
        if (m_pRoleNameSelect)
            m_pRoleNameSelect->setString(selected ? name : "");
        if (m_pRoleNameNoSelect)
            m_pRoleNameNoSelect->setString(selected ? "" : name);
    };
    if (m_nChangeType == 1)
    {
        showName("世界频道");
        // The friend branch shows the icon again, so a row can change its kind in both directions.
        if (m_pRoleIcon)
            m_pRoleIcon->setVisible(false);
        return;
    }
    // A friend row without data keeps the name and icon drawn before.
    if (!m_pFriendData)
        return;
    showName(m_pFriendData->getRoleName());
    if (m_pRoleIcon)
    {
        m_pRoleIcon->setVisible(true);
        NSGameHelper::setRoleIcon(m_pRoleIcon.get(), m_pFriendData->getIsMale() != 0, m_pFriendData->getHead(), 0);
        // Measured after the picture is set, so the scale fits the new head: a height of 144 gives
        // 0.5, 48 gives 1.5. A height of zero would divide by zero, so the scale is left alone.
        const float height = m_pRoleIcon->getContentSize().height;
        if (height > 0.f)
            m_pRoleIcon->setScale(kHeadHeight / height);
    }
}

void ZRN_NodeChatFriend::SetFriendData(ZRN_FriendData* data)
{
    m_pFriendData = data;
    dirtyWindow();
}

void ZRN_NodeChatFriend::setChecked(bool checked)
{
    if (m_pNodeChecked)
        m_pNodeChecked->setVisible(checked);
    dirtyWindow();
}

bool ZRN_NodeChatFriend::isChecked() const
{
    return m_pNodeChecked && m_pNodeChecked->isVisible();
}

void ZRN_NodeChatFriend::setNewMsgVisible(bool visible)
{
    if (m_pSpriteNewMsg)
        m_pSpriteNewMsg->setVisible(visible);
}

bool ZRN_NodeChatFriend::isNewMsgVisible() const
{
    return m_pSpriteNewMsg && m_pSpriteNewMsg->isVisible();
}

void ZRN_NodeChatFriend::onClickRole(engine::Ref*)
{
    // The callbacks reload the table, which may give this row new callbacks and data.
    engine::RefPtr<ZRN_NodeChatFriend> keep(this);
    if (m_nChangeType == 1)
    {
        // A copy is called, since the callback may replace the member, and a std::function must
        // not be destroyed while it runs.
        const auto callback = m_channelCallback;
        if (callback)
            callback(m_nChangeType);
        return;
    }
    const auto callback = m_friendCallback;
    // Retained for the same reason: the row may be given another friend during the call.
    const engine::RefPtr<ZRN_FriendData> data = m_pFriendData;
    if (data && callback)
        callback(data.get());
}

engine::Size ZRN_NodeChatFriend::getNodeSize()
{
    static std::optional<engine::Size> measured;
    // Only a successful measurement is kept; after a failure the next call tries again.
    if (!measured)
    {
        engine::RefPtr<ZRN_NodeChatFriend> row(create());
        if (!row || !row->m_pNodeSize)
            return engine::Size();
        measured = row->m_pNodeSize->getContentSize();
    }
    return *measured;
}
