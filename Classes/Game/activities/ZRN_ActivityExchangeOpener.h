#pragma once

#include <cstdint>

class ZRN_MsgBuffer;

// How a pane opens the exchange pop-up of its welfare exchange activity: at once when the
// welfare list holds the activity's detail, otherwise once the detail the pane asked for
// arrives. A detail reply (11911) that another window asked for leaves the pane alone.
class ZRN_ActivityExchangeOpener
{
public:
    // The pane's exchange button: nothing when the welfare list does not hold the activity;
    // otherwise the pop-up, or the loading overlay and the detail request (11910).
    void open(uint16_t activityId);
    // 11911 as the pane hears it (u16 activity id, detail): the awaited detail opens the
    // pop-up, or says "兑换活动暂未开启" when a list dropped the activity meanwhile. False for
    // any other detail.
    bool recvInfo(ZRN_MsgBuffer* body);

    bool isWaiting() const { return m_bWaiting; }
    uint16_t getWaitingID() const { return m_nWaitingID; }

private:
    static void push(uint16_t activityId);

    bool m_bWaiting = false;
    uint16_t m_nWaitingID = 0;
};
