#pragma once

#include <cstdint>

#include "activities/ZRN_LuckyEvent.h"
#include "framework/functions/ZRN_Function.h"

// The controller of the god-of-wealth offering (function type 312, activity 10010): the event
// record; each offering of gold counts down the offerings left. Its loading asks for the
// records of both lotteries.
// It has no window or entrance of its own; the activity centre shows the event.
//
//   11966 request (empty)             awaits 11967 (loading)
//   11969 request u16 activity id     awaits 11970
//   11967 and 11970: see ZRN_LuckyEvent.
class ZRN_FunctionMammon : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 312;
    static constexpr uint16_t kActivityId = 10010;
    static constexpr int kInfoRequest = 11966;
    static constexpr int kInfoReply = 11967;
    static constexpr int kDrawRequest = 11969;
    static constexpr int kDrawReply = 11970;

    ZRN_FunctionMammon();
    ~ZRN_FunctionMammon() override;

    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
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

private:
    ZRN_LuckyEvent m_event;
};
