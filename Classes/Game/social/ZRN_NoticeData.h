#pragma once

#include <cstdint>
#include <string>

#include "framework/ZRN_MsgDeliver.h"
#include "framework/ZRN_Singleton.h"

class ZRN_NoticeMain;

// The game notice (announcement) the server sends after login, and the window that shows it.
class ZRN_NoticeData : public ZRN_MsgDeliver, public ZRN_Singleton<ZRN_NoticeData>
{
public:
    ZRN_NoticeData();
    ~ZRN_NoticeData() override;

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    uint8_t getNoticePicID() const { return m_nPicID; }
    // The second notice id.
    uint32_t getNoticeID() const { return m_nSecondNoticeID; }
    uint32_t getHighestNoticeID() const { return m_nHighestNoticeID; }
    std::string getNotice() const { return m_strNotice; }
    void setNotice(const std::string& text) { m_strNotice = text; }
    bool isShown() const { return m_bShown; }

    // Marks the notice as shown and returns a new notice window, not yet placed; null when its
    // layout cannot be read.
    ZRN_NoticeMain* createMainWindow();

private:
    uint8_t m_nPicID;
    uint32_t m_nHighestNoticeID;
    uint32_t m_nSecondNoticeID;
    std::string m_strNotice;
    bool m_bShown;
};
