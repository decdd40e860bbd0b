/*
 * Turns player data into the texts, head icon and shade that the friend rows have in common. A
 * derived row binds its own layout names first and passes the rest to doAssignCCBMember here; its
 * setter then calls showPlayer and, where the row displays a time, showOnline. Members missing
 * from a layout stay null and are skipped.
 */
#include "social/ZRN_FriendNodeBase.h"

#include "framework/net/ZRN_ClientSocket.h"
#include "framework/windows/NSGameHelper.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

namespace
{
constexpr uint8_t kOfflineQuality = 4;
constexpr uint8_t kOnlineQuality = 3;
}

ZRN_FriendNodeBase::ZRN_FriendNodeBase() = default;

ZRN_FriendNodeBase::~ZRN_FriendNodeBase() = default;

bool ZRN_FriendNodeBase::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpriteRoleIcon);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelLevel);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelPower);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeShade);
    return false;
}

void ZRN_FriendNodeBase::showPlayer(engine::Label* nameLabel, bool male, uint32_t head, uint8_t title, uint8_t level,
                                    const std::string& name, uint64_t power, bool dotLevel)
{
    if (m_pSpriteRoleIcon)
        NSGameHelper::setRoleIcon(m_pSpriteRoleIcon.get(), male, head, title);
    // Level 12 gives "Lv.12" with dotLevel and "Lv: 12" without. to_string promotes the uint8_t to
    // int, so the number is printed and not a character.
    if (m_pLabelLevel)
        m_pLabelLevel->setString((dotLevel ? "Lv." : "Lv: ") + std::to_string(level));
    if (nameLabel)
        nameLabel->setString(name);
    if (m_pLabelPower)
        m_pLabelPower->setString(std::to_string(power));
}

void ZRN_FriendNodeBase::showOnline(uint32_t logoutTime, engine::Label* timeLabel, engine::Node* lastLogin)
{
    const bool offline = logoutTime != 0;
    show(m_pNodeShade.get(), offline);
    show(lastLogin, offline);
    if (!timeLabel)
        return;
    if (offline)
    {
        const uint32_t now = ZRN_ClientSocket::getInstance()->getServerTime();
        // The subtraction is unsigned, so a logout time ahead of the server clock would wrap to a
        // huge value; it counts as 0 instead. With now 1000, a logout at 940 gives 60 and one at
        // 1005 gives 0.
        const int ago = now > logoutTime ? static_cast<int>(now - logoutTime) : 0;
        timeLabel->setString(NSGameHelper::convertDeltaTime2Data(ago));
        NSGameHelper::setLabelColor(timeLabel, NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, kOfflineQuality);
        // Must follow setString, since the width is that of the new text: a label at x 200 and 60
        // wide puts the caption at 140.
        if (lastLogin)
            lastLogin->setPositionX(timeLabel->getPositionX() - timeLabel->getContentSize().width);
    }
    else
    {
        timeLabel->setString("在线");
        NSGameHelper::setLabelColor(timeLabel, NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, kOnlineQuality);
    }
}

void ZRN_FriendNodeBase::passTouches(engine::Menu* menu)
{
    // A menu that swallows touches would keep drags starting on it from the table underneath.
    if (menu)
        menu->setTouchesSwallows(false);
}

void ZRN_FriendNodeBase::show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
