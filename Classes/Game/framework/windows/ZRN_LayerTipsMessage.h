#ifndef ZRN_FRAMEWORK_ZRN_LAYERTIPSMESSAGE_H
#define ZRN_FRAMEWORK_ZRN_LAYERTIPSMESSAGE_H

#include "framework/windows/ZRN_ResWindow.h"

// A fixed warning box whose text is all in its layout, shown before an equipment exchange
// that lowers a property. Every button calls its callback, then closes the box.
//
// Layout "res/message_layer_tips.ccbi":
//   m_pNodeEquipEnhance  node            the warning's area
//   a control button                     handler onConfirmClicked
//   a control button                     handler onBackClicked
//   a menu item                          handler onCloseClick
class ZRN_LayerTipsMessage : public ZRN_ResWindow {
public:
    using TipsCallback = std::function<void(ZRN_LayerTipsMessage*)>;

    // Constructed and initialised by its caller, then given its callbacks.
    ZRN_LayerTipsMessage();
    ~ZRN_LayerTipsMessage() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    virtual bool setShowDetail(const TipsCallback& onConfirm, const TipsCallback& onBack, const TipsCallback& onClose);

    void onCloseClick(engine::Ref* sender);
    void onConfirmClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBackClicked(engine::Ref* sender, engine::ControlEvent event);

private:
    TipsCallback m_confirmCallback;
    TipsCallback m_backCallback;
    TipsCallback m_closeCallback;
    engine::RefPtr<engine::Node> m_pNodeEquipEnhance;
};

#endif
