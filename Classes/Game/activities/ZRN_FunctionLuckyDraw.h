#pragma once

#include <cstdint>

#include "activities/ZRN_LuckyEvent.h"
#include "framework/functions/ZRN_Function.h"

// What the controllers of the two gold lotteries share: one event record read from the
// shared messages (11967, 11970; see ZRN_LuckyEvent), the requests, and no window or entrance
// of their own (the activity centre shows the events).
//
//   11966 request (empty)             awaits 11967
//   11969 request u16 activity id     awaits 11970
class ZRN_FunctionLuckyDraw : public ZRN_Function
{
public:
    static constexpr int kInfoRequest = 11966;
    static constexpr int kInfoReply = 11967;
    static constexpr int kDrawRequest = 11969;
    static constexpr int kDrawReply = 11970;

    ~ZRN_FunctionLuckyDraw() override;

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    // The event is open.
    bool activated() override { return getStatus(); }

    virtual uint16_t getActivityID() const { return m_event.activityId; }
    virtual uint8_t getType() const { return m_event.type; }
    virtual uint32_t getStartTime() const { return m_event.startTime; }
    virtual uint32_t getEndTime() const { return m_event.endTime; }
    virtual uint16_t getMaxTime() const { return m_event.maxTimes; }
    virtual uint16_t getLeftTime() const { return m_event.leftTimes; }
    virtual uint32_t getCost() const { return m_event.cost; }
    virtual uint32_t getMaxGold() const { return m_event.maxGold; }
    virtual bool getStatus() const { return m_event.status; }
    virtual void setStatus(bool open) { m_event.status = open; }

    const ZRN_LuckyEvent& getEvent() const { return m_event; }

    bool sendGetLuckyInfo();
    bool sendLuckyDraw();

protected:
    // The event this controller keeps; whether its own draws count its times down.
    ZRN_FunctionLuckyDraw(uint16_t activityId, uint8_t type, bool drawsCountDown);

    ZRN_LuckyEvent m_event;

private:
    bool m_bDrawsCountDown;
};
