#pragma once

#include <cstdint>
#include <deque>

#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

#include "social/ZRN_MailData.h"

// The controller of the mail (function type 403): the mail list, the unread count, the mail
// requests and their replies. It registers 11402, 11407, 11409 and 11421 when constructed, so
// it applies each reply before any window or entrance hears it.
//
// Claims and deletes wait in a queue of uids each: every reply answers the oldest request of
// its kind, so a late reply never removes another mail.
class ZRN_FunctionMail : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 403;
    static constexpr int kMailInfo = 11401;
    static constexpr int kMailInfoReply = 11402;
    static constexpr int kDrawReward = 11406;
    static constexpr int kDrawRewardReply = 11407;
    static constexpr int kDelete = 11408;
    static constexpr int kDeleteReply = 11409;
    static constexpr int kUnreadNum = 11420;
    static constexpr int kUnreadNumReply = 11421;
    static constexpr int kRead = 11444;
    static constexpr uint8_t kModeAppend = 1;
    static constexpr uint8_t kModePrepend = 2;
    static constexpr uint8_t kResultSuccess = 1;

    using Mails = engine::RefVector<ZRN_MailData>;

    ZRN_FunctionMail();
    ~ZRN_FunctionMail() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // The mails in display order.
    virtual Mails& getMailList() { return m_mails; }
    virtual void setMailList(const Mails& mails) { m_mails = mails; }
    // The number of unread mails.
    virtual uint16_t getReadCount() const { return m_nReadCount; }
    virtual void setReadCount(uint16_t count) { m_nReadCount = count; }

    // The held mail of the uid, or null.
    ZRN_MailData* getMailByUID(uint64_t uid) const;
    // Removes the first held mail of the uid; nothing when none has it.
    void removeMail(uint64_t uid);
    // The claims and deletes sent and not yet answered, oldest first.
    const std::deque<uint64_t>& getPendingDraws() const { return m_pendingDraws; }
    const std::deque<uint64_t>& getPendingDeletes() const { return m_pendingDeletes; }

    // 11401: u8 mode, u64 uid; awaits 11402.
    void send_mail_info(uint64_t uid, uint8_t mode);
    // 11406: u64 uid, claims the mail's rewards; awaits 11407.
    void send_mail_draw_reward(uint64_t uid);
    // 11408: u64 uid, deletes the mail; awaits 11409.
    void send_mail_delete(uint64_t uid);
    // 11420: no body; awaits 11421.
    void send_mail_unread_num();
    // 11444: u64 uid, marks the mail read; no reply.
    void send_mail_read(uint64_t uid);

    // 11402: u8 mode, u8 result; when 1: u16 n, n mails, u16 unread count. Mode 1 appends,
    // mode 2 puts the new mails in front; a uid held already, or met earlier in the message,
    // is added once.
    void recv_mail_info(ZRN_MsgBuffer* body);
    // 11407: u8 result.
    void recv_mail_draw_reward(ZRN_MsgBuffer* body);
    // 11409: u8 result.
    void recv_mail_delete(ZRN_MsgBuffer* body);
    // 11421: u16 unread count.
    void recv_mail_unread_num(ZRN_MsgBuffer* body);

private:
    // Answers the oldest request of the queue: on success its mail goes and one fewer is unread.
    void answerOldest(std::deque<uint64_t>& pending, ZRN_MsgBuffer* body);

    Mails m_mails;
    uint16_t m_nReadCount;
    std::deque<uint64_t> m_pendingDraws;
    std::deque<uint64_t> m_pendingDeletes;
};
