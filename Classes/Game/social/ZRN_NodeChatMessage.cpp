/*
 * Builds the bubble of one chat message and fits its background to the text. The record and the
 * side are fixed at construction, where the side also picks the layout. onFinishedInitialize then
 * fills in the texts and measures them, so getNodeSize gives the final height only after that. A
 * tap on the head is routed by channel, and the player's own head does not react.
 */
#include "social/ZRN_NodeChatMessage.h"

#include <algorithm>
#include <new>

#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_FunctionFormation.h"
#include "player/ZRN_RoleData.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

namespace
{
bool isOwn(const ZRN_ChatData* record)
{
    return record->getRoleID() == ZRN_RoleData::getInstance()->getRoleID();
}
} // namespace

ZRN_NodeChatMessage::ZRN_NodeChatMessage(ZRN_ChatData* record, bool other)
    : m_pRecord(record)
    , m_bOther(other)
{
    m_szResPath = other ? kOtherLayout : kOwnLayout;
}

ZRN_NodeChatMessage::~ZRN_NodeChatMessage() = default;

ZRN_NodeChatMessage* ZRN_NodeChatMessage::create(ZRN_ChatData* record)
{
    // Null is refused here, so each bubble has a record and the methods below use m_pRecord
    // without a check.
    if (!record)
        return nullptr;
    const uint32_t channel = record->getChannelType();
    if (channel != kChatChannelWorld && channel != kChatChannelPrivate)
        return nullptr;
    return initialised(new (std::nothrow) ZRN_NodeChatMessage(record, !isOwn(record)));
}

bool ZRN_NodeChatMessage::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pContentSprite);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRoleName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pContent);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRoleIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenu);
    return false;
}

engine::MenuHandler ZRN_NodeChatMessage::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_NodeChatMessage, onClickRole);
    return nullptr;
}

std::string ZRN_NodeChatMessage::nameLine(const ZRN_ChatData* record, bool other)
{
    // Only private messages are worded: the player's own names the target, a received one names
    // the sender.
    if (record->getChannelType() != kChatChannelPrivate)
        return record->getRoleName();
    if (!other)
        return "你悄悄的对" + record->getRoleTarget() + "说";
    return record->getRoleName() + "悄悄的对你说";
}

void ZRN_NodeChatMessage::onFinishedInitialize()
{
    if (m_pRoleName)
        m_pRoleName->setString(nameLine(m_pRecord.get(), m_bOther));
    NSGameHelper::setRoleIcon(m_pRoleIcon.get(), m_pRecord->getIsMale() != 0, m_pRecord->getHead(), 0);
    if (m_pContent)
    {
        m_pContent->setString(m_pRecord->getMessage());
        // The text is first laid out without a width limit, to find its natural width.
        m_pContent->updateContent();
        // A text 180 wide stays as it is; one 750 wide is wrapped at 300, and the height of 0 lets
        // the label grow with its lines. It is then laid out again, because the sizes below depend
        // on the wrapped height.
        if (m_pContent->getContentSize().width > kMaxTextWidth)
        {
            m_pContent->setDimensions(kMaxTextWidth, 0.f);
            m_pContent->updateContent();
        }
    }
    if (m_pContentSprite && m_pContent)
    {
        const engine::Size text = m_pContent->getContentSize();
        // A text of 10 by 24 gets the minimum width, 60 by 54; one of 300 by 72 gets 340 by 102.
        m_pContentSprite->setContentSize(engine::Size(std::max(text.width + 40.f, 60.f), text.height + 30.f));
    }
}

engine::Size ZRN_NodeChatMessage::getNodeSize() const
{
    const float width = m_pNodeSize ? m_pNodeSize->getContentSize().width : 0.f;
    const float height = m_pContent ? m_pContent->getContentSize().height : 0.f;
    // A text 72 high makes a row of 142, of which the background takes 102 and 40 remain for the
    // rest.
    return engine::Size(width, height + 70.f);
}

void ZRN_NodeChatMessage::onClickRole(engine::Ref*)
{
    if (isOwn(m_pRecord.get()))
        return;
    if (m_pRecord->getChannelType() == kChatChannelPrivate)
    {
        // A private message goes straight to the formation request and does not use the head
        // callback.
        showLoading(kLoadingSeconds, nullptr);
        ZRN_FunctionFormation::send_partner_view_other_dtl(m_pRecord->getRoleID(), 0);
        return;
    }
    // This leaves the world channel, the only other one create accepts.
    if (m_headCallback)
        m_headCallback(m_pRecord->getRoleName(), m_pRecord->getRoleID());
}
