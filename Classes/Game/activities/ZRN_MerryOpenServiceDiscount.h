#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class ControlButton;
class Label;
} // namespace engine
class ZRN_ItemNodeIcon;
class ZRN_RevelryDiscount;

// The pane of a carnival day's limited offer: the goods with its count, the new and the old
// price, how many may still buy, and the buy button behind a confirmation. It registers no
// message: the window redraws it.
//
// Layout "res/merry_discount_openservice.ccbi":
//   m_pNodeIcon    node, holds the goods icon
//   m_pNowCost     label
//   m_pBasicCost   label
//   m_pBtnBuy      control button, handler onClickReceive
//   m_pLabelDes    label
//   m_pLabelName   label
class ZRN_MerryOpenServiceDiscount : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/merry_discount_openservice.ccbi";

    static ZRN_MerryOpenServiceDiscount* create();
    ~ZRN_MerryOpenServiceDiscount() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // Takes that day's offer (the old one stays when the day is not held) and redraws.
    void setSelectDay(uint8_t day);
    void onClickReceive(engine::Ref* sender, engine::ControlEvent event);

    uint8_t getSelectDay() const { return m_nSelectDay; }
    ZRN_RevelryDiscount* getDiscount() const { return m_pDiscount.get(); }
    engine::ControlButton* getBuyButton() const { return m_pBtnBuy.get(); }

protected:
    ZRN_MerryOpenServiceDiscount();

private:
    engine::RefPtr<engine::Node> m_pNodeIcon;
    engine::RefPtr<engine::Label> m_pNowCost;
    engine::RefPtr<engine::Label> m_pBasicCost;
    engine::RefPtr<engine::ControlButton> m_pBtnBuy;
    engine::RefPtr<engine::Label> m_pLabelDes;
    engine::RefPtr<engine::Label> m_pLabelName;
    uint8_t m_nSelectDay = 1;
    // Held: a new 20402 replaces the day records while the pane shows the offer.
    engine::RefPtr<ZRN_RevelryDiscount> m_pDiscount;
    engine::RefPtr<ZRN_ItemNodeIcon> m_pIcon;
};
