#pragma once

#include <cstdint>
#include <string>

class ZRN_MsgBuffer;

// The record of one of the two gold lotteries (the break-egg event and the god-of-wealth
// offering), which share their messages: each controller keeps one, reading only what is its
// own event's.
//
//   11967 reply  u8 god-of-wealth status, u8 break-egg status, u16 n, n x event record
//                event record: u16 activity id, u8 type (1 god of wealth, 2 egg), u32 start,
//                u32 end, u16 max times, u16 left times, u32 cost, u32 max gold, u8 egg control
//   11970 reply  u8 result (1 drawn, 2 over, 3 no times left, 4 no gold, 5 no items);
//                1: u16 activity id, u32 max gold of the next draw, u32 gold won, u32 next cost
class ZRN_LuckyEvent
{
public:
    static constexpr uint8_t kTypeMammon = 1;
    static constexpr uint8_t kTypeBreakEgg = 2;
    static constexpr uint8_t kDrawn = 1;
    // The seven fields after the activity id and type.
    static constexpr uint32_t kRecordTail = 21;

    // Which event's status byte and record this one keeps.
    ZRN_LuckyEvent(uint16_t activityId, uint8_t type);

    // Both status bytes, then the records until the own one; a record of the other type is
    // skipped whole. Without an own record the previous values stay.
    void recvInfo(ZRN_MsgBuffer& body);
    // A draw of the own activity: left times less one when `countsDown`, then the next max
    // gold and cost. Another result or activity changes nothing. True when it was the own.
    bool recvDraw(ZRN_MsgBuffer& body, bool countsDown);

    // 11966 (empty), awaiting 11967; 11969 u16 the kept activity id, awaiting 11970.
    static bool sendInfo();

    // The panes' count-down: "活动还未开始" before the start, the time left before the end,
    // "活动已结束" afterwards.
    std::string countDownText(uint32_t now) const;
    // The texts of the draw results 2 to 4 both panes share; "" for another result.
    static const char* drawFailureText(uint8_t result);
    bool sendDraw() const;

    uint16_t activityId = 0;
    uint8_t type = 0;
    uint32_t startTime = 0;
    uint32_t endTime = 0;
    uint16_t maxTimes = 0;
    uint16_t leftTimes = 0;
    uint32_t cost = 0;
    uint32_t maxGold = 0;
    uint8_t eggControl = 0;
    bool status = false;
};
