/*
 * Shows one group member in a list row and asks for that player's line-up when the row's button or
 * icon is tapped. create() builds the layout, then setData() keeps the member and onResetWnd()
 * copies its values into the bound nodes. Both taps end in onCheckClicked(), which refuses the
 * player's own row and otherwise shows the loading state and sends the request. The reply is not
 * handled here.
 */
#include "arena/ZRN_NodePerfectRacePlayer.h"

#include "arena/ZRN_RaceFighter.h"
#include "arena/ZRN_RaceWindow.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_FunctionFormation.h"
#include "player/ZRN_RoleData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

namespace
{
// Handed to showLoading() when a line-up is requested.
constexpr int kLoadingSeconds = 15;
}

ZRN_NodePerfectRacePlayer::ZRN_NodePerfectRacePlayer()
{
    m_szResPath = kLayout;
}

ZRN_NodePerfectRacePlayer::~ZRN_NodePerfectRacePlayer() = default;

ZRN_NodePerfectRacePlayer* ZRN_NodePerfectRacePlayer::create(ZRN_RaceFighter* member)
{
    ZRN_NodePerfectRacePlayer* row = initialised(new ZRN_NodePerfectRacePlayer());
    // Filling comes after initialised(), since onResetWnd() skips nodes that are not bound yet and
    // their values would be missing.
    if (row && member)
        row->setData(member);
    return row;
}

engine::Size ZRN_NodePerfectRacePlayer::getNodeSize()
{
    return ZRN_RaceWindow::measuredSize<ZRN_NodePerfectRacePlayer>();
}

bool ZRN_NodePerfectRacePlayer::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    // Here cellSize is a member of this class under the layout's own name, so it binds like the
    // rest.
    ZRN_ASSIGN_MEMBER(name, node, cellSize);
    ZRN_ASSIGN_MEMBER(name, node, node_enemy);
    ZRN_ASSIGN_MEMBER(name, node, node_friend);
    ZRN_ASSIGN_MEMBER(name, node, roleLevel);
    ZRN_ASSIGN_MEMBER(name, node, ttf_power);
    ZRN_ASSIGN_MEMBER(name, node, ttf_rolename);
    ZRN_ASSIGN_MEMBER(name, node, sp_roleicon);
    ZRN_ASSIGN_MEMBER(name, node, sp_frame);
    return false;
}

engine::MenuHandler ZRN_NodePerfectRacePlayer::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_NodePerfectRacePlayer, onIconClick);
    return nullptr;
}

engine::ControlHandler ZRN_NodePerfectRacePlayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_NodePerfectRacePlayer, onCheckClicked);
    return nullptr;
}

void ZRN_NodePerfectRacePlayer::onFinishedInitialize()
{
    // Done once per row, as the outline does not depend on the member shown.
    if (roleLevel)
        roleLevel->enableOutline(engine::Color4B::BLACK, 2);
}

void ZRN_NodePerfectRacePlayer::setData(ZRN_RaceFighter* member)
{
    m_pMember = member;
    onResetWnd();
}

void ZRN_NodePerfectRacePlayer::onResetWnd()
{
    if (!m_pMember)
        return;
    ZRN_RoleData* self = ZRN_RoleData::getInstance();
    // For the player's own row the head comes from the local role data, not from the member entry,
    // so it follows the head the client holds now. The choice is kept in m_nShownHead for
    // getShownHead().
    m_nShownHead = m_pMember->getRoleId() == self->getRoleID() ? self->getHead() : m_pMember->getHead();
    NSGameHelper::setRoleIcon(sp_roleicon.get(), m_pMember->getIsMale() != 0, m_nShownHead, m_pMember->getTitle());
    if (ttf_power)
        ttf_power->setString(std::to_string(m_pMember->getFightPower()));
    if (roleLevel)
        roleLevel->setString("Lv." + std::to_string(m_pMember->getRoleLevel()));
    if (ttf_rolename)
        ttf_rolename->setString(m_pMember->getRoleName());
    // Both nodes are hidden on each repaint, whoever the member is.
    for (engine::Node* node : {node_enemy.get(), node_friend.get()})
        if (node)
            node->setVisible(false);
}

void ZRN_NodePerfectRacePlayer::onCheckClicked(engine::Ref*, engine::ControlEvent)
{
    if (!m_pMember)
        return;
    // Comparing with oneself is refused before the loading state goes up, so nothing is left
    // waiting for a reply.
    if (m_pMember->getRoleId() == ZRN_RoleData::getInstance()->getRoleID())
    {
        showMessage("不能对比自己");
        return;
    }
    showLoading(kLoadingSeconds, nullptr);
    // Only the role id identifies the player; the line-up itself is not part of the member entry.
    ZRN_FunctionFormation::send_partner_view_other_dtl(m_pMember->getRoleId(), 0);
}

void ZRN_NodePerfectRacePlayer::onIconClick(engine::Ref*)
{
    // The icon acts as the compare button. onCheckClicked() uses neither argument, so a null
    // sender will do.
    onCheckClicked(nullptr, engine::ControlEvent::TouchUpInside);
}
