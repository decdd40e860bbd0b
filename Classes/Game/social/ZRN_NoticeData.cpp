#include "social/ZRN_NoticeData.h"

#include <algorithm>

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "activities/ZRN_FunctionActivity.h"
#include "social/ZRN_NoticeMain.h"

ZRN_NoticeData::ZRN_NoticeData()
    : m_nPicID(0)
    , m_nHighestNoticeID(0)
    , m_nSecondNoticeID(0)
    , m_bShown(false)
{
    msgRegister(kNoticeReply);
}

ZRN_NoticeData::~ZRN_NoticeData() = default;

void ZRN_NoticeData::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number == kNoticeReply)
        recvMessageNotice(body);
}

ZRN_NoticeMain* ZRN_NoticeData::createMainWindow()
{
    m_bShown = true;
    return ZRN_NoticeMain::create();
}

// 10302, awaits 10303:
//   u32  the highest notice id known
void ZRN_NoticeData::sendMessageNotice()
{
    ZRN_OutgoingRequest request(kNoticeRequest, kNoticeReply);
    request.buffer().writeU32(m_nHighestNoticeID);
    request.send(false);
}

// 10303:
//   u8   picture id
//   u16  n, then n u32 notice ids
//   u16  m, then m notices: u32 id, text title, text content
//   the welfare list: u16 headers and their records, u16 details and their blocks, u16
// Only the first two entries of each list count; the rest are read and dropped so the fields
// after a list stay in place. The content of the last notice read is the notice text, so a
// lone notice shows too. The welfare list is the welfare controller's (function 302) to read;
// until that controller reads it, it stays unread.
void ZRN_NoticeData::recvMessageNotice(ZRN_MsgBuffer* body)
{
    ZRN_MsgFieldReader reader(*body);
    reader.into(m_nPicID);

    const uint16_t ids = reader.u16();
    for (uint16_t i = 0; i < ids && reader.isComplete(); ++i)
    {
        uint32_t id = 0;
        if (reader.into(id) && i < 2)
            takeNoticeId(i, id);
    }

    const uint16_t notices = reader.u16();
    for (uint16_t i = 0; i < notices && reader.isComplete(); ++i)
    {
        uint32_t id = 0;
        std::string title;
        std::string content;
        if (!reader.into(id) || !reader.into(title) || !reader.into(content) || i >= 2)
            continue;
        takeNoticeId(i, id);
        m_strNotice = content;
    }
    // The welfare list rides on the tail; without a welfare controller it stays unread.
    if (ZRN_FunctionActivity* welfare = ZRN_FunctionActivity::getInstance())
        welfare->recvNoticeWelfareList(body);
}

void ZRN_NoticeData::takeNoticeId(uint16_t index, uint32_t id)
{
    if (index == 0)
    {
        m_nHighestNoticeID = id;
        return;
    }
    m_nSecondNoticeID = id;
    m_nHighestNoticeID = std::max(m_nHighestNoticeID, id);
}
