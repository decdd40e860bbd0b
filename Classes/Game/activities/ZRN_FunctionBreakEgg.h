#pragma once

#include <cstdint>

#include "activities/ZRN_LuckyEvent.h"
#include "framework/functions/ZRN_Function.h"

// The controller of the break-golden-egg event (function type 313, activity 10011): the event
// record with the egg control (bit k set while egg k of the current three is broken). A draw
// spends a hammer and gold; the god-of-wealth controller asks for both events' records.
// It has no window or entrance of its own; the activity centre shows the event.
//
//   11966 request (empty)             awaits 11967 (never sent from here)
//   11969 request u16 activity id     awaits 11970
//   11967 and 11970: see ZRN_LuckyEvent.
class ZRN_FunctionBreakEgg : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 313;
    static constexpr uint16_t kActivityId = 10011;
    static constexpr int kInfoRequest = 11966;
    static constexpr int kInfoReply = 11967;
    static constexpr int kDrawRequest = 11969;
    static constexpr int kDrawReply = 11970;

    ZRN_FunctionBreakEgg();
    ~ZRN_FunctionBreakEgg() override;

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
    virtual uint8_t getEggControl() const { return m_event.eggControl; }
    virtual void setEggControl(uint8_t control) { m_event.eggControl = control; }
    virtual bool getStatus() const { return m_event.status; }
    virtual void setStatus(bool open) { m_event.status = open; }

    const ZRN_LuckyEvent& getEvent() const { return m_event; }

    bool sendGetLuckyInfo();
    bool sendLuckyDraw();

private:
    ZRN_LuckyEvent m_event;
};
