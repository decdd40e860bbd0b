#pragma once

#include <cstdint>
#include <string>

#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_Singleton.h"

class ZRN_NoticeMain;

// The game notice (announcement) the server sends after login, and the window that shows it.
// It registers its reply when it is made, so it reads the reply before the data centre, which
// makes it first and registers later, counts it among the loading replies. Main thread only.
//
// Messages:
//   10303 reply  the notice, followed by the welfare list (recvMessageNotice)
class ZRN_NoticeData : public ZRN_MsgDeliver, public ZRN_Singleton<ZRN_NoticeData>
{
public:
    static constexpr uint16_t kNoticeRequest = 10302;
    static constexpr uint16_t kNoticeReply = 10303;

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

    // 10302 with the highest notice id known.
    void sendMessageNotice();
    void recvMessageNotice(ZRN_MsgBuffer* body);

private:
    // The first id of a list becomes the highest id; the second is kept as the second id and
    // the highest is the larger of the two.
    void takeNoticeId(uint16_t index, uint32_t id);

    uint8_t m_nPicID;
    uint32_t m_nHighestNoticeID;
    uint32_t m_nSecondNoticeID;
    std::string m_strNotice;
    bool m_bShown;
};
