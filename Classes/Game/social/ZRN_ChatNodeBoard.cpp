/*
 * Shows a popup about one player, held as a name and a role id, and turns its buttons into a
 * friend request or a formation query for that id. create stores both values through SetNameUID,
 * which marks the window dirty, and onResetWnd draws from the stored name. Nodes and handlers of
 * the layout are bound by name in the three resolver methods, which ignore a target other than
 * this board.
 */
#include "social/ZRN_ChatNodeBoard.h"

#include <new>

#include "framework/windows/ZRN_RichText.h"
#include "partners/ZRN_FunctionFormation.h"
#include "social/NSChatText.h"
#include "social/ZRN_FunctionFriend.h"
#include "ui/Label.h"

ZRN_ChatNodeBoard::ZRN_ChatNodeBoard()
    : m_nRoleID(0)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_ChatNodeBoard::~ZRN_ChatNodeBoard() = default;

ZRN_ChatNodeBoard* ZRN_ChatNodeBoard::create(const std::string& name, uint32_t roleId)
{
    ZRN_ChatNodeBoard* board = initialised(new (std::nothrow) ZRN_ChatNodeBoard());
    if (board)
        board->SetNameUID(name, roleId);
    return board;
}

bool ZRN_ChatNodeBoard::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContent);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRoleName);
    return false;
}

engine::MenuHandler ZRN_ChatNodeBoard::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_ChatNodeBoard, onCloseClick);
    return nullptr;
}

engine::ControlHandler ZRN_ChatNodeBoard::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_ChatNodeBoard, onAddFriendClick);
    ZRN_RESOLVE_CONTROL(name, ZRN_ChatNodeBoard, onCompareClick);
    return nullptr;
}

void ZRN_ChatNodeBoard::SetNameUID(const std::string& name, uint32_t roleId)
{
    m_strName = name;
    m_nRoleID = roleId;
    dirtyWindow();
}

std::string ZRN_ChatNodeBoard::invitation(const std::string& name)
{
    // The name sits in a {number|text} run of its own, so it is escaped first; mark-up characters
    // in it would otherwise be read as part of the invitation's structure.
    return "{271411|大侠,有朋友才能剑走江湖,快和}{915922|" + NSChatText::escapeMarkup(name) + "}{271411|成为好友吧}";
}

void ZRN_ChatNodeBoard::onResetWnd()
{
    if (m_pNodeContent)
    {
        // Each reset adds a new text node, so the old one has to go first or the texts would pile
        // up.
        m_pNodeContent->removeAllChildren();
        const engine::Size area = m_pNodeContent->getContentSize();
        if (ZRN_RichText* text = ZRN_RichText::create())
        {
            text->ignoreContentAdaptWithSize(false);
            text->setContentSize(engine::Size(area.width - 24.f, area.height));
            text->setRichText(invitation(m_strName));
            // Read after setRichText because it depends on the text. In an area 300 wide, a text
            // 200 wide is placed at x = 50.
            const engine::Size real = text->getRealSize();
            text->setPosition(engine::Vec2((area.width - real.width) / 2.f, (area.height - real.height) / 2.f));
            m_pNodeContent->addChild(text);
        }
    }
    if (m_pLabelRoleName)
        m_pLabelRoleName->setString(m_strName);
}

void ZRN_ChatNodeBoard::onCloseClick(engine::Ref*)
{
    popWindow();
}

void ZRN_ChatNodeBoard::onAddFriendClick(engine::Ref*, engine::ControlEvent)
{
    ZRN_FunctionFriend* friends = ZRN_FunctionFriend::getInstance();
    // Both refusals return before the overlay is raised, so nothing is sent and the popup stays
    // open.
    if (friends && friends->isFriend(m_nRoleID))
    {
        showMessage("已经是好友");
        return;
    }
    if (friends && friends->isAlreadySendAdd(m_nRoleID))
    {
        showMessage("已发送邀请");
        return;
    }
    showLoading(kLoadingSeconds, nullptr);
    showMessage("成功发送邀请");
    if (friends)
        friends->send_friend_add(m_nRoleID);
    // Popped last, after m_nRoleID has been read, since popping may release the board.
    popWindow();
}

void ZRN_ChatNodeBoard::onCompareClick(engine::Ref*, engine::ControlEvent)
{
    // This class does not take the overlay down again.
    showLoading(kLoadingSeconds, nullptr);
    ZRN_FunctionFormation::send_partner_view_other_dtl(m_nRoleID, 0);
    popWindow();
}
