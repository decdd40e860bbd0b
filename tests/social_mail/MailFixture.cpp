/*
 * Sets up the mail tests and supplies their frames and sample mails. SetUp loads the template
 * tables, then finds or registers the mail controller and keeps it in m_pMail, which held() reads,
 * so held() needs a finished SetUp. deliver() turns a frame into wire bytes and calls the receiver
 * directly, without the server.
 */
#include "MailFixture.h"

#include "BodyWriter.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "social/ZRN_FunctionMail.h"
#include "social/ZRN_MailData.h"

#include <gtest/gtest.h>

using zrntest::GameFrame;
using zrntest::SampleMail;

void MailFixture::SetUp()
{
    ServerFixture::SetUp();
    ASSERT_TRUE(ZRN_ItemTemplateData::getInstance()->load());
    ASSERT_TRUE(ZRN_PartnerTemplateData::getInstance()->load());
    ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
    // A manager that already knows the type keeps its controller, so setup does not register a
    // second one.
    if (!functions->queryFunctionByType(ZRN_FunctionMail::kFunctionType))
        functions->registerFunction<ZRN_FunctionMail>();
    // The cast gives null for a missing controller and for one of another class, so the assertion
    // below covers both.
    m_pMail = dynamic_cast<ZRN_FunctionMail*>(functions->queryFunctionByType(ZRN_FunctionMail::kFunctionType));
    ASSERT_NE(m_pMail, nullptr);
}

void MailFixture::destroyExtraSingletons()
{
    ServerFixture::destroyExtraSingletons();
    ZRN_ItemTemplateData::destroyInstance();
}

void MailFixture::deliver(ZRN_MsgDeliver* receiver, const GameFrame& frame)
{
    const zrntest::Bytes wire = frame.encode();
    ZRN_MsgBuffer buffer;
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    // Reading starts behind the header, so the receiver's first read is the first body byte.
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    receiver->onMsgDeliver(frame.number, &buffer);
}

SampleMail MailFixture::mail(uint64_t uid, std::vector<SampleMail::Reward> items,
                             std::vector<SampleMail::Reward> partners)
{
    SampleMail m;
    m.uid = uid;
    m.title = "邮件" + std::to_string(uid);
    m.content = "内容" + std::to_string(uid);
    // Uid 7 gives the title 邮件7 and the time 1767000007, so mails can be told apart by uid.
    m.time = 1767000000 + static_cast<uint32_t>(uid);
    m.items = std::move(items);
    m.partners = std::move(partners);
    m.icon = 1;
    return m;
}

GameFrame MailFixture::list(uint8_t mode, const std::vector<SampleMail>& mails, uint16_t unread)
{
    return zrntest::SampleMails::list(mode, mails, unread);
}

GameFrame MailFixture::reply(uint16_t number, uint8_t result)
{
    return zrntest::BodyWriter().u8(result).frame(number);
}

std::vector<uint64_t> MailFixture::held() const
{
    std::vector<uint64_t> uids;
    for (const ZRN_MailData* m : m_pMail->getMailList())
        uids.push_back(m->getUID());
    return uids;
}
