#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

#include "activities/ZRN_AcitivityData.h"

// The controller of the welfare list (function type 302): the server-defined welfare
// activities, their details on demand, the claims and the server's pushes. The list and the
// open activities' details come with the notice reply (10303), whose reader hands its tail
// here (recvNoticeWelfareList). It registers its replies when constructed, so it applies each
// before any window hears it. It holds the records; windows, tabs, panes and rows retain
// what they show, so a list that removes a record never leaves them with a dead one.
//
//   11901 request (empty)                      awaits 11902; the list comes with 10303
//   11902 reply   u16 n, n activity headers
//   11910 request u16 activity id              awaits 11911
//   11911 reply   u16 activity id, detail
//   11920 request u16 activity id, u16 draw id awaits 11921
//   11921 reply   u8 result; 1: u16 activity id, u16 draw id, u16 already, u16 can-draw
//   11940 push    u16 activity id, u16 draw id, u16 can-draw
//   11941 push    u16 activity id, u32 type value
class ZRN_FunctionActivity : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 302;
    static constexpr int kGetList = 11901;
    static constexpr int kGetListReply = 11902;
    static constexpr int kInfoGet = 11910;
    static constexpr int kInfoGetReply = 11911;
    static constexpr int kDraw = 11920;
    static constexpr int kDrawReply = 11921;
    static constexpr int kDrawUpdate = 11940;
    static constexpr int kRecordUpdate = 11941;
    static constexpr uint8_t kDrawSuccess = 1;

    using Activities = engine::RefVector<ZRN_AcitivityData>;

    ZRN_FunctionActivity();
    ~ZRN_FunctionActivity() override;

    // The controller the function manager holds now, or null.
    static ZRN_FunctionActivity* getInstance();

    // The welfare window; `data` is null or points to a u16 activity id to open.
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    // The list comes with the notice: nothing to send.
    void onLoading() override {}
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // Some activity that is not an exchange has a row to claim.
    bool activated() override;

    engine::Node* createActivityEntrance(uint32_t) { return nullptr; }
    ZRN_Window* createActivityMainWindow(uint32_t) { return nullptr; }

    const Activities& getActivities() const { return m_vActivities; }
    ZRN_AcitivityData* queryActivityByID(uint16_t id) const;
    void RemoveActivityData(uint16_t id);

    bool SendActivityGetList();
    bool SendActivityInfoGet(uint16_t id);
    bool SendActivityDraw(uint16_t activityId, uint16_t drawId);

    void RecvActivityGetList(ZRN_MsgBuffer* body);
    void RecvActivityInfoGet(ZRN_MsgBuffer* body);
    void RecvActivityDraw(ZRN_MsgBuffer* body);
    void RecvActivityUpdate(ZRN_MsgBuffer* body);
    void RecvActivityRecordUpdate(ZRN_MsgBuffer* body);

    // The welfare list at the tail of the notice reply 10303, read from where the notice
    // reader left the body: u16 n and n headers (as 11902), u16 m and m blocks of u16 activity
    // id and detail (as 11911), then a u16 that is read and dropped.
    void recvNoticeWelfareList(ZRN_MsgBuffer* body);

private:
    Activities m_vActivities;
};
