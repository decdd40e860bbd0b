#pragma once

#include <cstdint>
#include <string>

#include "adventure/ZRN_Road_HeadList.h"
#include "adventure/ZRN_TrainerRoadFightInfo.h"
#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

// The controller of the trainer road (function type 506). It keeps the road's state (resets
// left, current stage, status, mysterious stage), the holder of each stage and the last
// opponent pushed, and sends the road's requests. It registers its replies when built, so it
// reads each one before any road window does. None of the requests has a body.
//
//   14101 ->  14102 u8 resets left, u16 current stage, u8 status, u8 mysterious stage,
//                   u16 n, n x (string name, u16 partner template id)
//   14103 ->  14104 u8 result (0 reset, 1 no resets left, 2 gold short)
//   14105 ->  14106 u8 result (0 fought, 1 not open, 2 road cleared); 0: u8 won,
//                   u8 mysterious stage, u16 record flag, [record, u16 reward flag, [mail reward]]
//   14107 ->  14108 u8 result (0 fought, 1 not open); 0: u8 won, then as 14106 from the flag
//   14109 ->  14110 u8 result (0 opened, 1 not open, 2 claimed), u16 reward flag, [reward list]
//             14111 the opponent (ZRN_TrainerRoadFightInfo), pushed
//
// Status: 0 the current stage is open, 1 it is won and the box after it waits, 2 the road is
// complete.
class ZRN_FunctionTrainerRoad : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 506;
    static constexpr int kInfoRequest = 14101;
    static constexpr int kInfoReply = 14102;
    static constexpr int kResetRequest = 14103;
    static constexpr int kResetReply = 14104;
    static constexpr int kFightRequest = 14105;
    static constexpr int kFightReply = 14106;
    static constexpr int kExtFightRequest = 14107;
    static constexpr int kExtFightReply = 14108;
    static constexpr int kBoxRequest = 14109;
    static constexpr int kBoxReply = 14110;
    static constexpr int kOpponentPush = 14111;
    static constexpr uint8_t kStatusOpen = 0;
    static constexpr uint8_t kStatusWon = 1;
    static constexpr uint8_t kStatusComplete = 2;
    // The holder appended for an opponent that is no player.
    static constexpr const char* kUnknownHolder = "神秘玩家";

    ZRN_FunctionTrainerRoad();
    ~ZRN_FunctionTrainerRoad() override;

    // Null before the function manager has built its controllers.
    static ZRN_FunctionTrainerRoad* getInstance() { return s_pInstance; }

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    // Open and a won stage's box waits.
    bool activated() override;
    void onLoading() override;
    // The server starts a new day's road: ask for it again.
    void onDayPassed() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    virtual uint8_t getResetTimes() const { return m_nResetTimes; }
    virtual uint16_t getCurID() const { return m_nCurID; }
    virtual uint8_t getStatus() const { return m_nStatus; }
    virtual uint8_t getExtID() const { return m_nExtID; }

    bool send_road_info();
    bool send_road_reset();
    // The title is the caller's; it is not sent.
    bool send_road_fight(const std::string& title);
    bool send_road_fight_ext(const std::string& title);
    bool send_road_box();

    // Null beyond the list.
    ZRN_Road_HeadList* getHeadByIndex(uint16_t index) const { return m_vHeads.at(index); }
    const engine::RefVector<ZRN_Road_HeadList>& getHeadList() const { return m_vHeads; }
    ZRN_TrainerRoadFightInfo* getFightInfo() const { return m_pFightInfo.get(); }

private:
    void recv_road_info(ZRN_MsgBuffer& body);
    void recv_road_reset(ZRN_MsgBuffer& body);
    void recv_road_fight(ZRN_MsgBuffer& body);
    void recv_road_fight_ext(ZRN_MsgBuffer& body);
    void recv_road_box(ZRN_MsgBuffer& body);
    void recv_road_fightinfo(ZRN_MsgBuffer& body);

    static inline ZRN_FunctionTrainerRoad* s_pInstance = nullptr;

    uint8_t m_nResetTimes = 0;
    uint16_t m_nCurID = 0;
    uint8_t m_nStatus = kStatusOpen;
    uint8_t m_nExtID = 0;
    engine::RefPtr<ZRN_TrainerRoadFightInfo> m_pFightInfo;
    engine::RefVector<ZRN_Road_HeadList> m_vHeads;
};
