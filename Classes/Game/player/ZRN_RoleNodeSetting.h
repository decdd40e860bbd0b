#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// One row of the settings list: a description and a button. The two sprites of the layout
// lend their frames to the button's backgrounds (normal, or selected / red).
//
// Layout "res/role_node_setting.ccbi": m_pNodeSize (the row's size), m_pLabelDescription,
// m_pBtnControl, m_pSpSelect, m_pSpNormal; handler "onClicked" (control button).
class ZRN_RoleNodeSetting : public ZRN_ResWindow
{
public:
    enum ControlStatus
    {
        kStatusNormal = 1, // off, or normal
        kStatusSelected = 2, // on, or selected
    };
    using CallBack = std::function<void(ZRN_RoleNodeSetting*)>;

    static ZRN_RoleNodeSetting* create();
    ~ZRN_RoleNodeSetting() override;
    // The size of a row, measured once on a row built for it; (-1, -1) until then.
    static engine::Size getNodeSize();

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;

    virtual void setDescription(const char* text);
    virtual void setControlName(const char* text);
    virtual void setControlStatus(int status);

    void setCallBack(const CallBack& callback) { m_callback = callback; }
    void setIsRedButton(bool red);
    void onClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::Label* getDescription() const { return m_pLabelDescription.get(); }
    engine::ControlButton* getControl() const { return m_pBtnControl.get(); }

protected:
    explicit ZRN_RoleNodeSetting(const char* layout);
    void runCallBack();

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelDescription;
    engine::RefPtr<engine::ControlButton> m_pBtnControl;
    engine::RefPtr<engine::Sprite> m_pSpSelect;
    engine::RefPtr<engine::Sprite> m_pSpNormal;

private:
    CallBack m_callback;
};
