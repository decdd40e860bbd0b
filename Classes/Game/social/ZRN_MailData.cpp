/*
 * Reads one mail from a server message, its fields in wire order, and passes the reward part on to
 * a ZRN_MailReward held from construction on, which also answers hasReward.
 */
#include "social/ZRN_MailData.h"

#include <ostream>

#include "framework/net/ZRN_MsgBuffer.h"
#include "social/ZRN_MailReward.h"

ZRN_MailData* ZRN_MailData::create()
{
    auto* mail = new ZRN_MailData();
    mail->autorelease();
    return mail;
}

ZRN_MailData::ZRN_MailData() : m_pReward(ZRN_MailReward::create()) {}

ZRN_MailData::~ZRN_MailData() = default;

bool ZRN_MailData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    // The read order is the wire format. A false return can leave the earlier fields already
    // overwritten, so a failed record must not be used.
    if (!buffer.readU64(m_nUid))
        return false;
    // Fresh strings: an empty wire string leaves them empty.
    std::string title;
    std::string content;
    buffer.readString(title);
    buffer.readString(content);
    m_strTitle = title;
    m_strContent = content;
    uint16_t blocks = 0;
    if (!buffer.readU32(m_nTime) || !buffer.readU16(blocks))
        return false;
    for (uint16_t i = 0; i < blocks; ++i)
        if (!m_pReward->readMsgBuffer(buffer))
            return false;
    return buffer.readU16(m_nIcon);
}

void ZRN_MailData::print(std::ostream& out) const
{
    out << "mail " << m_nUid << " \"" << m_strTitle << "\" at " << m_nTime << ", ";
    m_pReward->print(out);
}

bool ZRN_MailData::hasReward() const
{
    return m_pReward->hasReward();
}
