#pragma once

#include <cstdint>
#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Sprite;
} // namespace engine
class ZRN_MailReward;

// One day of the sign-in calendar: the day number, the day's reward icons, one of three
// status marks (2 can be signed, 3 signed, 0 not signed; 1 none) and the VIP double mark
// with the sprite "icon_vip%d_double.png" of the VIP level needed. A click on it hands the
// day number to the sign callback whatever the status: the server refuses what cannot be
// signed.
//
// Layout "res/activity_node_sign.ccbi":
//   m_pNodeSize       node, its content size is the cell size
//   m_pNodeTime       node, holds the day number (level digits)
//   m_pNodePos        node, holds the reward icons
//   m_pNodeSigned, m_pNodeNotSign, m_pNodeSignable   nodes, the status marks
//   m_pNodeDouble     node, the VIP double mark; m_pSpVipDouble its sprite
//   a control button with handler "onSignClicked"
class ZRN_SignNodeItemView : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/activity_node_sign.ccbi";
    using SignCallback = std::function<void(int day)>;

    static ZRN_SignNodeItemView* create();
    // The cell size, measured once; (-1, -1) while no cell could be built.
    static engine::Size getUnitSize();

    ~ZRN_SignNodeItemView() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    // Draws the reward icons and the double mark of the day's data.
    void onResetWnd() override;

    void setDay(int day);
    void setStatus(uint8_t status);
    // Keeps the day's data and redraws at once.
    void setDataSignData(ZRN_MailReward* reward, bool doubled, uint8_t vipLevel);
    void setSignCallback(const SignCallback& callback) { m_signCallback = callback; }
    void onSignClicked(engine::Ref* sender, engine::ControlEvent event);

    int getDay() const { return m_nDay; }
    engine::Label* getDayLabel() const { return m_pLabelDay.get(); }
    engine::Node* getNodePos() const { return m_pNodePos.get(); }
    engine::Node* getNodeSigned() const { return m_pNodeSigned.get(); }
    engine::Node* getNodeNotSign() const { return m_pNodeNotSign.get(); }
    engine::Node* getNodeSignable() const { return m_pNodeSignable.get(); }
    engine::Node* getNodeDouble() const { return m_pNodeDouble.get(); }
    engine::Sprite* getSpVipDouble() const { return m_pSpVipDouble.get(); }

protected:
    ZRN_SignNodeItemView();

private:
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNodeTime;
    engine::RefPtr<engine::Node> m_pNodePos;
    engine::RefPtr<engine::Node> m_pNodeSigned;
    engine::RefPtr<engine::Node> m_pNodeNotSign;
    engine::RefPtr<engine::Node> m_pNodeSignable;
    engine::RefPtr<engine::Node> m_pNodeDouble;
    engine::RefPtr<engine::Sprite> m_pSpVipDouble;
    engine::RefPtr<engine::Label> m_pLabelDay;
    int m_nDay = 1;
    // Held: a new calendar releases the controller's rewards.
    engine::RefPtr<ZRN_MailReward> m_pReward;
    bool m_bDouble = false;
    uint8_t m_nVipLevel = 0;
    SignCallback m_signCallback;
};
