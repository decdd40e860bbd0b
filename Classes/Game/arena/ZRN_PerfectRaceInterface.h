#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

namespace engine
{
class Ref;
}
class ZRN_RaceFighter;
class ZRN_RacePos;
class ZRN_RaceRecord;
class ZRN_RaceRecordWithPos;
class ZRN_ResWindow;

// The controller of the ranking tournament (function type 504): the server's state of the
// current cycle (step 0 to 23 and its end time, sign-up, finalists, group lists and match
// records), every tournament request, and the way between the tournament windows. Step 1 shows
// the sign-up window, every other step the bracket; group g waits in step 2g and is fought live
// in step 2g+1; steps 18 to 23 are the final stage. It registers its replies before any window.
//
// Requests (no body unless given; every reply and push is handled by the windows named):
//   13404 u8 0, u8 group, u16 start, u16 count -> 13405 (group history window)
//   13406 u64 report uid      -> 13407 u8 code; unless 2, a battle record (record delegate)
//   13408 u8 group            -> 13409 u8 group, u16 n, n x ZRN_RaceFighter
//   13410 sign up             -> 13411 u8 code (sign-up window)
//   13412 state               -> 13413 u8 step, u32 step end, u16 session, u8 signed, u16 n,
//                                n x ZRN_RacePos, str champion, u8 own group, u8 auto-sign
//   13414 enter live          (names 13414) / 13415 leave live (names 13415)
//   13417 u8 position 9..15   -> 13418 u8 position, one match record
//   13421 open?               -> 13422 u8 can enter
//   13427 own records         -> 13428 u16 n, n x ZRN_RaceRecord
//   13429 bet state           -> 13430 u32 coins bet, u32 role id bet on, u16 n, n x u32 coins
//                                (bracket window)
//   13431 u32 coins, u32 role id -> 13432 u8 code (bet window)
// Pushes: 13401 one match record (live windows); 13419 one finalist entry; 13420 u8 step,
// u32 step end; 13424 / 13426 u8 code of automatic sign-up and its end.
class ZRN_PerfectRaceInterface : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 504;
    static constexpr int kNewFight = 13401;
    static constexpr int kHistory = 13404;
    static constexpr int kHistoryReply = 13405;
    static constexpr int kReplay = 13406;
    static constexpr int kReplayReply = 13407;
    static constexpr int kFightList = 13408;
    static constexpr int kFightListReply = 13409;
    static constexpr int kSign = 13410;
    static constexpr int kSignReply = 13411;
    static constexpr int kInfo = 13412;
    static constexpr int kInfoReply = 13413;
    static constexpr int kEnter = 13414;
    static constexpr int kLeave = 13415;
    static constexpr int kPosHistory = 13417;
    static constexpr int kPosHistoryReply = 13418;
    static constexpr int kNewFirst = 13419;
    static constexpr int kNewStatus = 13420;
    static constexpr int kIsOpen = 13421;
    static constexpr int kIsOpenReply = 13422;
    static constexpr int kAutoSignReply = 13424;
    static constexpr int kAutoUnsignReply = 13426;
    static constexpr int kSelfRecord = 13427;
    static constexpr int kSelfRecordReply = 13428;
    static constexpr int kGuessInfo = 13429;
    static constexpr int kGuessInfoReply = 13430;
    static constexpr int kGuess = 13431;
    static constexpr int kGuessReply = 13432;
    static constexpr int kTeamViewReply = 10443;
    static constexpr int kGroups = 8;
    static constexpr int kSteps = 24;
    // The first step of the final stage (betting), and the champion's bracket position.
    static constexpr uint8_t kFinalStageStep = 18;
    static constexpr uint8_t kChampionPos = 15;
    // The server's ids of automatic sign-up are not known: until they are, nothing is sent.
    static constexpr bool kAutoSignKnown = false;

    ZRN_PerfectRaceInterface();
    ~ZRN_PerfectRaceInterface() override;

    // Function overrides.
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;
    void onDestroy() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // The tournament windows, bound and initialised; null when one cannot be made.
    virtual ZRN_ResWindow* createRuleDialog();
    virtual ZRN_ResWindow* createGroupPlayerDialog(int group);
    virtual ZRN_ResWindow* createApplyDialog();
    // The history of group 1.
    virtual ZRN_ResWindow* createGroupRecordDialog();
    virtual ZRN_ResWindow* createGroupRecordDialogByGroupID(int group);
    virtual ZRN_ResWindow* createFinalRecordDialog(ZRN_RaceRecord* record);
    virtual ZRN_ResWindow* createFinalLivingDialog();
    virtual ZRN_ResWindow* createGroupLivingDialog();
    virtual ZRN_ResWindow* createSelfRaceRecordDialog();
    virtual ZRN_ResWindow* createGuessDialog();
    // The way into the tournament, and back from its windows.
    virtual void onEntryClicked(engine::Ref* sender);
    virtual uint8_t getCanEnter() const { return m_nCanEnter; }
    virtual uint8_t getStep() const { return m_nStep; }
    virtual uint32_t getTimeStap() const { return m_nTimeStap; }
    virtual uint16_t getSessionId() const { return m_nSessionId; }
    virtual bool getIsSign() const { return m_nIsSign != 0; }
    virtual void setIsSign(bool sign) { m_nIsSign = sign ? 1 : 0; }
    virtual const std::string& getKingName() const { return m_strKingName; }
    virtual uint8_t getGroupId() const { return m_nGroupId; }
    virtual uint8_t getAutoSign() const { return m_nAutoSign; }
    virtual bool getOpenNewWnd() const { return m_bOpenNewWnd; }
    virtual void setOpenNewWnd(bool open) { m_bOpenNewWnd = open; }
    virtual bool getOpenRaceMainOrRaceApply() const { return m_bOpenMainOrApply; }
    virtual void setOpenRaceMainOrRaceApply(bool open) { m_bOpenMainOrApply = open; }

    // The status text of a step ("未知状态" for none) and the final-stage round of steps 19, 21
    // and 23 (empty for the others).
    static std::string getStatusString(int step);
    static std::string getMatchRound(int step);

    // 1 waiting or not started, 2 live, 3 finished, 4 not available.
    int getGroupRaceStatus(int group) const;
    // A group or final-stage round is being fought.
    bool getIsLiving() const;
    // The level of the function's row and the can-enter flag; a floating message when refused.
    bool checkEnableFunction() const;
    // Asks the state again once the step has run out, unless a round is live.
    void autoTimeCountDown();

    // The sign-up window at step 1, the bracket otherwise, in place of the function window.
    void goNormalLayer();
    void onOpenGroup(int group);
    void goGroupRecordLayer(int group);
    void onGroupRecordClicked(engine::Ref* sender);
    void goLiving(engine::Ref* sender);
    void onLiveingClicked(engine::Ref* sender);
    void openFinalRecord(ZRN_RaceRecord* record);
    // Opens the match that decided a bracket position (9 to 15), asking for it first when
    // unknown.
    void onFinalRecordClicked(int pos);
    void onPreRecordClicked(engine::Ref* sender);
    void goPreRecordLayer();
    void onRequestRecord(uint64_t uid);
    void setDirection(int direction) { m_nDirection = direction; }
    int getDirection() const { return m_nDirection; }
    bool getInfoReceived() const { return m_bInfoReceived; }
    int getPendingFinalPos() const { return m_nPendingFinalPos; }

    ZRN_RacePos* queryFinalPlayerByPos(int pos) const;
    ZRN_RacePos* queryFinalPlayerByRoleID(uint32_t roleId, int maxPos) const;
    ZRN_RaceRecordWithPos* queryFinalRecordByPos(int pos) const;
    // For groups 1 to 8: the caller's list becomes the group's list; whether it is not empty.
    bool queryFightPlayerListByGroupId(int group, engine::RefVector<ZRN_RaceFighter>& out) const;
    bool queryRecordListByGroupId(int group, engine::RefVector<ZRN_RaceRecord>& out) const;
    const engine::RefVector<ZRN_RacePos>& getFinalPlayers() const { return m_vFinalPlayers; }
    const engine::RefVector<ZRN_RaceRecordWithPos>& getFinalRecords() const { return m_vFinalRecords; }
    const engine::RefVector<ZRN_RaceRecord>& getSelfRecords() const { return m_vSelfRecords; }

    static bool send_race_history(uint8_t zero, uint8_t group, uint16_t start, uint16_t count);
    static bool send_race_replay(uint64_t uid);
    static bool send_race_fight_list(uint8_t group);
    static bool send_race_sign();
    static bool send_race_info();
    static bool send_race_enter();
    static bool send_race_leave();
    static bool send_race_pos_history(uint8_t pos);
    static bool send_race_is_open();
    // Send nothing: the server's ids are not known.
    static bool send_race_auto_sign();
    static bool send_race_auto_unsign();
    static bool send_race_self_record();
    static bool send_race_guess_info();
    static bool send_race_guess(uint32_t roleId, uint32_t coins);

private:
    void recv_race_info(ZRN_MsgBuffer& body);
    void recv_race_new_status(ZRN_MsgBuffer& body);
    void recv_race_new_first(ZRN_MsgBuffer& body);
    void recv_race_fight_list(ZRN_MsgBuffer& body);
    void recv_race_pos_history(ZRN_MsgBuffer& body);
    void recv_race_is_open(ZRN_MsgBuffer& body);
    void recv_race_auto_sign(ZRN_MsgBuffer& body);
    void recv_race_auto_unsign(ZRN_MsgBuffer& body);
    void recv_race_self_record(ZRN_MsgBuffer& body);
    void recv_race_new_fight(ZRN_MsgBuffer& body);
    // Puts the window in place of the main scene's function window; nothing for none.
    static void replaceWith(ZRN_ResWindow* window);
    // Binds and initialises a window of a tournament class; null when that fails.
    template <class W>
    W* bound();

    uint8_t m_nCanEnter = 1;
    uint8_t m_nStep = 0;
    uint32_t m_nTimeStap = 0;
    uint16_t m_nSessionId = 0;
    uint8_t m_nIsSign = 0;
    std::string m_strKingName;
    uint8_t m_nGroupId = 0;
    uint8_t m_nAutoSign = 0;
    bool m_bOpenNewWnd = false;
    bool m_bOpenMainOrApply = false;
    engine::RefVector<ZRN_RacePos> m_vFinalPlayers;
    bool m_bInfoReceived = false;
    int m_nDirection = 0;
    int m_nPendingFinalPos = 0;
    engine::RefVector<ZRN_RaceFighter> m_vFighters[kGroups];
    engine::RefVector<ZRN_RaceRecord> m_vGroupRecords[kGroups];
    engine::RefVector<ZRN_RaceRecordWithPos> m_vFinalRecords;
    engine::RefVector<ZRN_RaceRecord> m_vSelfRecords;
};
