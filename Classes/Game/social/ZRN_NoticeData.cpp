#include "social/ZRN_NoticeData.h"

#include "social/ZRN_NoticeMain.h"

ZRN_NoticeData::ZRN_NoticeData()
    : m_nPicID(0)
    , m_nHighestNoticeID(0)
    , m_nSecondNoticeID(0)
    , m_bShown(false)
{
}

ZRN_NoticeData::~ZRN_NoticeData() = default;

void ZRN_NoticeData::onMsgDeliver(int, ZRN_MsgBuffer*) {}

ZRN_NoticeMain* ZRN_NoticeData::createMainWindow()
{
    m_bShown = true;
    return ZRN_NoticeMain::create();
}
