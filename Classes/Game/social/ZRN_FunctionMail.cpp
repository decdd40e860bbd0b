/*
 * Holds the mails and the unread count and keeps both in line with the server's replies. Loading
 * asks for mails, and recv_mail_info merges what arrives. Draw and delete replies are read as a
 * bare result, so each send queues its uid and answerOldest pairs a reply with the oldest one
 * waiting; this needs replies in the order of the requests.
 */
#include "social/ZRN_FunctionMail.h"

#include <unordered_set>

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "social/ZRN_MailData.h"
#include "social/ZRN_MailLayerMain.h"
#include "social/ZRN_NodeMailEntrance.h"

ZRN_FunctionMail::ZRN_FunctionMail() : m_nReadCount(0)
{
    for (int number : {kMailInfoReply, kDrawRewardReply, kDeleteReply, kUnreadNumReply})
        msgRegister(number);
}

ZRN_FunctionMail::~ZRN_FunctionMail() = default;

ZRN_Window* ZRN_FunctionMail::createMainWindow(void*)
{
    return ZRN_MailLayerMain::create(this);
}

engine::Node* ZRN_FunctionMail::createEntrance()
{
    return ZRN_NodeMailEntrance::create(this);
}

void ZRN_FunctionMail::onLoading()
{
    send_mail_info(0, kModeAppend);
}

void ZRN_FunctionMail::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case kMailInfoReply:
        recv_mail_info(body);
        break;
    case kDrawRewardReply:
        recv_mail_draw_reward(body);
        break;
    case kDeleteReply:
        recv_mail_delete(body);
        break;
    case kUnreadNumReply:
        recv_mail_unread_num(body);
        break;
    default:
        break;
    }
}

ZRN_MailData* ZRN_FunctionMail::getMailByUID(uint64_t uid) const
{
    for (ZRN_MailData* mail : m_mails)
        if (mail->getUID() == uid)
            return mail;
    return nullptr;
}

void ZRN_FunctionMail::removeMail(uint64_t uid)
{
    for (std::size_t i = 0; i < m_mails.size(); ++i)
        if (m_mails.at(i)->getUID() == uid)
        {
            m_mails.erase(i);
            return;
        }
}

void ZRN_FunctionMail::send_mail_info(uint64_t uid, uint8_t mode)
{
    ZRN_OutgoingRequest request(kMailInfo, kMailInfoReply);
    request.buffer().writeU8(mode);
    request.buffer().writeU64(uid);
    request.send(false);
}

void ZRN_FunctionMail::send_mail_draw_reward(uint64_t uid)
{
    // Draws and deletes wait in separate queues, so a reply of one kind cannot use up a uid of the
    // other.
    m_pendingDraws.push_back(uid);
    ZRN_OutgoingRequest request(kDrawReward, kDrawRewardReply);
    request.buffer().writeU64(uid);
    request.send(false);
}

void ZRN_FunctionMail::send_mail_delete(uint64_t uid)
{
    m_pendingDeletes.push_back(uid);
    ZRN_OutgoingRequest request(kDelete, kDeleteReply);
    request.buffer().writeU64(uid);
    request.send(false);
}

void ZRN_FunctionMail::send_mail_unread_num()
{
    ZRN_OutgoingRequest request(kUnreadNum, kUnreadNumReply);
    request.send(false);
}

void ZRN_FunctionMail::send_mail_read(uint64_t uid)
{
    // The constructor registers no reply for this message, and sending it leaves the local unread
    // count as it is.
    ZRN_OutgoingRequest request(kRead, 0);
    request.buffer().writeU64(uid);
    request.send(false);
}

void ZRN_FunctionMail::recv_mail_info(ZRN_MsgBuffer* body)
{
    uint8_t mode = 0;
    uint8_t result = 0;
    uint16_t count = 0;
    if (!body || !body->readU8(mode) || !body->readU8(result) || result != kResultSuccess || !body->readU16(count))
        return;
    Mails arrived;
    std::unordered_set<uint64_t> seen;
    // Starting from the held uids drops repeats of them as well as repeats within the message:
    // with 5 held and 5, 6, 6 arriving, only the first 6 is kept.
    for (ZRN_MailData* held : m_mails)
        seen.insert(held->getUID());
    for (uint16_t i = 0; i < count; ++i)
    {
        ZRN_MailData* mail = ZRN_MailData::create();
        // A cut message changes nothing.
        if (!mail->readMsgBuffer(*body))
            return;
        if (seen.insert(mail->getUID()).second)
            arrived.pushBack(mail);
    }
    // The count follows the records, so the whole message has been read before m_mails is touched.
    uint16_t unread = 0;
    if (!body->readU16(unread))
        return;
    // Prepended mails go in at rising positions to keep their order: A, B before a held C gives A,
    // B, C, where inserting each at 0 would give B, A, C. Any other mode updates only the count.
    if (mode == kModeAppend)
        m_mails.pushBack(arrived);
    else if (mode == kModePrepend)
        for (std::size_t i = 0; i < arrived.size(); ++i)
            m_mails.insert(i, arrived.at(i));
    m_nReadCount = unread;
}

void ZRN_FunctionMail::answerOldest(std::deque<uint64_t>& pending, ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    if (!body || !body->readU8(result) || pending.empty())
        return;
    // The uid leaves the queue on failure too, so the next reply meets the next request. With 5
    // and 6 waiting, a failure and then a success keep mail 5 and remove mail 6.
    const uint64_t uid = pending.front();
    pending.pop_front();
    if (result != kResultSuccess)
        return;
    removeMail(uid);
    if (m_nReadCount > 0)
        --m_nReadCount;
}

void ZRN_FunctionMail::recv_mail_draw_reward(ZRN_MsgBuffer* body)
{
    answerOldest(m_pendingDraws, body);
}

void ZRN_FunctionMail::recv_mail_delete(ZRN_MsgBuffer* body)
{
    answerOldest(m_pendingDeletes, body);
}

void ZRN_FunctionMail::recv_mail_unread_num(ZRN_MsgBuffer* body)
{
    uint16_t unread = 0;
    // A missing or short body leaves the last known count in place.
    if (body && body->readU16(unread))
        m_nReadCount = unread;
}
