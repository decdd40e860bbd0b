/*
 * Shows a finalist's head and name, and asks for that player's line-up when the head is tapped.
 * The entry is stored before the layout is built, and onResetWnd() later paints from it. A tap on
 * the player's own head only brings a message; any other shows the loading state and sends the
 * request.
 */
#include "arena/ZRN_NodePerfectRacePlayerHead.h"

#include "arena/ZRN_RacePos.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_FunctionFormation.h"
#include "player/ZRN_RoleData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

namespace
{
// Handed to showLoading() when a line-up is requested.
constexpr int kLoadingSeconds = 15;
}

ZRN_NodePerfectRacePlayerHead::ZRN_NodePerfectRacePlayerHead()
{
    m_szResPath = kLayout;
}

ZRN_NodePerfectRacePlayerHead::~ZRN_NodePerfectRacePlayerHead() = default;

ZRN_NodePerfectRacePlayerHead* ZRN_NodePerfectRacePlayerHead::create(ZRN_RacePos* entry)
{
    auto* head = new ZRN_NodePerfectRacePlayerHead();
    // Set ahead of initialised(), because create() does no filling of its own afterwards:
    // onResetWnd() must find the entry or it returns with nothing painted.
    head->m_pEntry = entry;
    return initialised(head);
}

bool ZRN_NodePerfectRacePlayerHead::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    // The node is hidden and not kept. Returning true reports the name as handled although no
    // member holds it.
    if (std::strcmp(name, "roleserver") == 0)
    {
        if (node)
            node->setVisible(false);
        return true;
    }
    ZRN_ASSIGN_MEMBER(name, node, sp_roleicon);
    ZRN_ASSIGN_MEMBER(name, node, label_rolename);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenu);
    return false;
}

engine::MenuHandler ZRN_NodePerfectRacePlayerHead::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                  const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_NodePerfectRacePlayerHead, onIconClicked);
    return nullptr;
}

void ZRN_NodePerfectRacePlayerHead::onResetWnd()
{
    if (!m_pEntry)
        return;
    ZRN_RoleData* self = ZRN_RoleData::getInstance();
    // The player's own head is taken from the local role data, another finalist's from the entry.
    const uint32_t head = m_pEntry->getRoleId() == self->getRoleID() ? self->getHead() : m_pEntry->getHead();
    NSGameHelper::setRoleIcon(sp_roleicon.get(), m_pEntry->getIsMale() != 0, head, m_pEntry->getTitle());
    if (label_rolename)
        label_rolename->setString(m_pEntry->getRoleName());
}

void ZRN_NodePerfectRacePlayerHead::onIconClicked(engine::Ref*)
{
    if (!m_pEntry)
        return;
    // Checked before showLoading(), so the refusal leaves no loading state behind.
    if (m_pEntry->getRoleId() == ZRN_RoleData::getInstance()->getRoleID())
    {
        showMessage("不能对比自己");
        return;
    }
    showLoading(kLoadingSeconds, nullptr);
    ZRN_FunctionFormation::send_partner_view_other_dtl(m_pEntry->getRoleId(), 0);
}
