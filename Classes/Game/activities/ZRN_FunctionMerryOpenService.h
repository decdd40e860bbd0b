#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_ActivityDraw;
class ZRN_MerryOpenServiceData;
class ZRN_RewardInfo;

// The controller of the open-service carnival (function type 319): the seven days of the event
// with their welfare groups, main and daily tasks and limited offer, as the server last sent
// them; the claims, task submissions and purchases; the help texts. Its window opens over the
// window the player is on. It registers its replies when constructed, before any window.
//
// Requests (no force; the caller shows the loading overlay, except for 20401):
//   20401 (empty)                              -> 20402, at loading only
//   20407 u8 day                               -> 20408 the day's offer
//   20409 u8 day                               -> 20410 buys the day's offer
//   20411 u8 day, u8 page (1 main, 2 daily), u32 task id -> 20412
//   20414 u8 day, u16 activity id, u16 draw id -> 20415
//   20420 (empty)                              -> 20421 the help
class ZRN_FunctionMerryOpenService : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 319;
    static constexpr int kRevelryInfo = 20401;
    static constexpr int kRevelryInfoReply = 20402;
    static constexpr int kShopInfo = 20407;
    static constexpr int kShopInfoReply = 20408;
    static constexpr int kShopBuy = 20409;
    static constexpr int kShopBuyReply = 20410;
    static constexpr int kTaskSubmit = 20411;
    static constexpr int kTaskSubmitReply = 20412;
    static constexpr int kTaskChangePush = 20413;
    static constexpr int kRevelryDraw = 20414;
    static constexpr int kRevelryDrawReply = 20415;
    static constexpr int kActivityUpdatePush = 20418;
    static constexpr int kTotalGoldPush = 20419;
    static constexpr int kHelpDes = 20420;
    static constexpr int kHelpDesReply = 20421;
    static constexpr uint8_t kResultSuccess = 1;
    static constexpr uint8_t kPageMainTask = 1;
    static constexpr uint8_t kPageDailyTask = 2;
    // Pages of getFlag: 0 any, 1 welfare, 2 main tasks, 3 daily tasks, 4 discount.
    static constexpr int kLastDay = 7;
    static constexpr int kLastPage = 4;

    using Days = engine::RefVector<ZRN_MerryOpenServiceData>;

    ZRN_FunctionMerryOpenService();
    ~ZRN_FunctionMerryOpenService() override;

    // The function manager's carnival controller, or null.
    static ZRN_FunctionMerryOpenService* getInstance();

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // Pushes the window over the current function window; false without one.
    bool enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace) override;

    virtual uint16_t getIconID() const { return m_nIconID; }
    virtual uint8_t getCurDay() const { return m_nCurDay; }
    virtual uint32_t getEndTime() const { return m_nEndTime; }
    virtual uint32_t getTotalGold() const { return m_nTotalGold; }
    virtual std::string getRewardTitle() const { return m_strRewardTitle; }
    virtual std::string getHelpTitle() const { return m_strHelpTitle; }
    virtual std::string getHelpContent() const { return m_strHelpContent; }
    virtual ZRN_RewardInfo* getRewardInfo() const { return m_pHelpRewards.get(); }

    const Days& getDays() const { return m_days; }
    // The first day record of that day, or null.
    ZRN_MerryOpenServiceData* getMerryOpenServiceDataByDay(uint8_t day) const;
    // The event runs: days are held and the current day is below 8.
    bool actived() const;
    // The red dot of a page of a day; day 0 asks for any day.
    bool getFlag(int day, int page) const;
    // Rows from the top of the list that bring the page's last actionable entry into view.
    int getVisibleIdx(int day, int page) const;

    // The draw whose claim was sent last, kept by its ids: the days may be replaced before the
    // reply arrives. getActivityData looks it up in the days held now (null when gone).
    void setActivityData(uint8_t day, ZRN_ActivityDraw* draw);
    ZRN_ActivityDraw* getActivityData() const;
    void clearActivityData();
    bool hasActivityData() const { return m_selectedDraw.set; }

    void sendRevelryInfo();
    void sendShopInfo(uint8_t day);
    void sendShopBuy(uint8_t day);
    void sendTaskSubmit(uint8_t day, uint8_t page, uint32_t taskId);
    void sendRevelryDraw(uint8_t day, uint16_t activityId, uint16_t drawId);
    void sendHelpDes();

    // 20402: u16 icon partner, u8 current day, u32 end time, u32 total gold, u16 n days, n
    // days. With days the held ones are dropped; 0 days keeps them.
    void recvRevelryInfo(ZRN_MsgBuffer* body);
    // 20408: u8 result; when 1: u8 day, the day's offer again.
    void recvShopInfo(ZRN_MsgBuffer* body);
    // 20410: u8 result, u8 day, u32 left count (stored whatever the result).
    void recvShopBuy(ZRN_MsgBuffer* body);
    // 20412: u8 result; when 1: u8 day, u8 page, u32 task id, u8 status, then the rewards
    // (read by the window).
    void recvTaskReward(ZRN_MsgBuffer* body);
    // 20413: u8 day, u8 page, u16 n tasks to update or append, u16 m task ids to remove.
    void recvTaskChangeNotify(ZRN_MsgBuffer* body);
    // 20415: u8 result; when 1: u8 day, u16 activity id, u16 draw id, u16 already, u16 can.
    void recvRevelryDraw(ZRN_MsgBuffer* body);
    // 20418: u8 day, u16 activity id, u16 draw id, u16 can-draw count.
    void recvActivityUpdate(ZRN_MsgBuffer* body);
    // 20419: u32 total gold.
    void recvTotalGold(ZRN_MsgBuffer* body);
    // 20421: str help title, str help content, str reward title, the help rewards.
    void recvHelpDes(ZRN_MsgBuffer* body);

private:
    ZRN_ActivityDraw* findDraw(uint8_t day, uint16_t activityId, uint16_t drawId) const;

    struct SelectedDraw
    {
        bool set = false;
        uint8_t day = 0;
        uint16_t activityId = 0;
        uint16_t drawId = 0;
    };

    Days m_days;
    uint16_t m_nIconID = 0;
    std::string m_strRewardTitle;
    std::string m_strHelpTitle;
    std::string m_strHelpContent;
    uint8_t m_nCurDay = 1;
    uint32_t m_nEndTime = 0;
    uint32_t m_nTotalGold = 0;
    engine::RefPtr<ZRN_RewardInfo> m_pHelpRewards;
    SelectedDraw m_selectedDraw;
};
