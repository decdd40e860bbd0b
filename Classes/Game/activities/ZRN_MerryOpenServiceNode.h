#pragma once

#include <cstdint>

#include "activities/ZRN_MerryNodeBase.h"

class ZRN_ActivityDraw;

// A row of a carnival day's welfare page: one draw of a reward group with its rewards and
// either its claim button, the done mark or, for a recharge target not reached, a button to
// the recharge (type 2 groups show the recharged money against the target).
class ZRN_MerryOpenServiceNode : public ZRN_MerryNodeBase
{
public:
    static ZRN_MerryOpenServiceNode* create();
    static engine::Size getNodeSize();

    void onResetWnd() override;
    void onClickCollect(engine::Ref* sender, engine::ControlEvent event) override;
    void onGotoClick(engine::Ref* sender, engine::ControlEvent event) override;

    void setCurDay(uint8_t day) { m_nDay = day; }
    void setActivityIDAndType(uint16_t activityId, uint8_t type);
    // Keeps the draw and redraws.
    void setActivityData(ZRN_ActivityDraw* draw);
    void showDataByTpye();

    ZRN_ActivityDraw* getActivityData() const { return m_pDraw.get(); }
    uint32_t getTargetGold() const { return m_nTargetGold; }

protected:
    ZRN_MerryOpenServiceNode() = default;

private:
    uint8_t m_nDay = 0;
    uint16_t m_nActivityID = 0;
    uint8_t m_nType = 0;
    engine::RefPtr<ZRN_ActivityDraw> m_pDraw;
    uint32_t m_nTotalGold = 0;
    uint32_t m_nTargetGold = 0;
};
