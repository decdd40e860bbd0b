#pragma once

#include <functional>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// The confirmation before a reset of today's attempts (dungeons, trainer road, arena). The
// caller fills it with setCanResetData (a price and the resets left) or setDisableReset (none
// left), gives both buttons a title and a callback, and shows it; either button closes it.
//
// Layout "res/supplement_layer_reset.ccbi": m_pLabelTitle, m_pLabelDes1, m_pLabelDes2,
// m_pLabelLeftTime (labels), m_pSprIcon (the cost's icon), m_pNodeCanReset,
// m_pNodeDisableReset (the two panels), m_pBtnSure ("onSureClicked"), m_pBtnCancel
// ("onCancelClicked").
class ZRN_SupplentmentLayerReset : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/supplement_layer_reset.ccbi";
    using Callback = std::function<void(engine::Ref*)>;

    static ZRN_SupplentmentLayerReset* create();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    // It registers no message.
    void onMsgDeliver(int, ZRN_MsgBuffer*) override {}

    // A reset that can be bought: the cost reads "<prefix> [icon] <cost>"; hideIcon drops the
    // icon (a cost that is not gold, or a plain question).
    void setCanResetData(const std::string& title, const std::string& costPrefix, bool hideIcon,
                         const std::string& cost, int leftTimes);
    // No reset left today.
    void setDisableReset(const std::string& title, int leftTimes);
    void setSureCallback(Callback callback, const std::string& title);
    void setCancelCallback(Callback callback, const std::string& title);
    // The popup with no reset left and a "去充值" button that enters the recharge function on
    // the next frame, as an action of the owner; shown on the detail layer. False when it
    // could not be shown.
    static bool pushRechargeOffer(const std::string& title, engine::Node* owner);

    void onSureClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCancelClicked(engine::Ref* sender, engine::ControlEvent event);

    int getLeftTimes() const { return m_nLeftTimes; }

protected:
    ZRN_SupplentmentLayerReset();

private:
    // Runs the callback with this popup, then closes it.
    void finish(const Callback& callback);

    std::string m_szTitle;
    std::string m_szCostPrefix;
    std::string m_szCost;
    bool m_bHideIcon = false;
    int m_nLeftTimes = 0;
    Callback m_sureCallback;
    Callback m_cancelCallback;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Label> m_pLabelDes1;
    engine::RefPtr<engine::Sprite> m_pSprIcon;
    engine::RefPtr<engine::Label> m_pLabelDes2;
    engine::RefPtr<engine::Label> m_pLabelLeftTime;
    engine::RefPtr<engine::Node> m_pNodeCanReset;
    engine::RefPtr<engine::Node> m_pNodeDisableReset;
    engine::RefPtr<engine::ControlButton> m_pBtnSure;
    engine::RefPtr<engine::ControlButton> m_pBtnCancel;
};
