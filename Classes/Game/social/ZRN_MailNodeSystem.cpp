/*
 * Shows one mail as a list row and passes a press on its button to the view callback. setMailData
 * stores the record, names the row after it and requests a redraw; onResetWnd then writes the
 * labels from the stored record. A press has an effect only once both a mail and a callback are
 * set, in either order.
 */
#include "social/ZRN_MailNodeSystem.h"

#include <string>

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "social/ZRN_MailData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

ZRN_MailNodeSystem::ZRN_MailNodeSystem()
{
    m_szResPath = kLayout;
}

ZRN_MailNodeSystem::~ZRN_MailNodeSystem() = default;

ZRN_MailNodeSystem* ZRN_MailNodeSystem::create(ZRN_MailData* mail)
{
    ZRN_MailNodeSystem* row = initialised(new ZRN_MailNodeSystem());
    // The row is returned even without a mail, which getNodeSize relies on to measure an empty
    // one.
    if (row && mail)
        row->setMailData(mail);
    return row;
}

engine::Size ZRN_MailNodeSystem::getNodeSize()
{
    // The negative size marks the cache as not yet measured.
    static engine::Size cache(-1.f, -1.f);
    return measureOnce(cache, [] { return create(); },
                       [](ZRN_MailNodeSystem* row) { return row->m_pNodeSize.get(); });
}

bool ZRN_MailNodeSystem::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(name, node, m_pMailIcon);
    ZRN_ASSIGN_MEMBER(name, node, m_pSourceText);
    ZRN_ASSIGN_MEMBER(name, node, m_pTimeText);
    ZRN_ASSIGN_MEMBER(name, node, m_pLableTitle);
    return false;
}

engine::ControlHandler ZRN_MailNodeSystem::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_MailNodeSystem, onViewEmailClicked);
    return nullptr;
}

void ZRN_MailNodeSystem::setMailData(ZRN_MailData* mail)
{
    m_pMail = mail;
    // Named by its mail, by which a replayed walk finds the row wherever the list puts it.
    setName(mail ? "mail_" + std::to_string(mail->getUID()) : std::string());
    dirtyWindow();
}

void ZRN_MailNodeSystem::onResetWnd()
{
    // Setting a null mail therefore leaves the previous texts on the labels.
    if (!m_pMail)
        return;
    // The sender is a fixed text and does not come from the mail.
    if (m_pSourceText)
        m_pSourceText->setString("系统");
    if (m_pTimeText)
        m_pTimeText->setString(NSGameHelper::getDataTimeByUnixStamp(m_pMail->getTime()));
    if (m_pLableTitle)
        m_pLableTitle->setString(m_pMail->getTitle());
}

void ZRN_MailNodeSystem::onViewEmailClicked(engine::Ref*, engine::ControlEvent)
{
    if (m_viewCallback && m_pMail)
        m_viewCallback(m_pMail.get());
}
