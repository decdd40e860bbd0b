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
class ZRN_RoleLevelItem;

// One row of the level-up window: a function that opens, its level or "已开启", and a button
// that enters it.
//
// Layout "res/role_node_level_up.ccbi":
//   m_pSpIcon (sprite), m_pLabelName, m_pLabelDesc, m_pNodeEnable (labels), m_pBtnReceive
//   (button, "onEnterClicked"), m_pNodeExplore (node); timeline "enable"
class ZRN_RoleNodeLevelUp : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/role_node_level_up.ccbi";
    using EnterCallback = std::function<void(ZRN_RoleLevelItem* row)>;

    static ZRN_RoleNodeLevelUp* create();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onResetWnd() override;

    // The row is the table's, kept for the process.
    void setData(ZRN_RoleLevelItem* row);
    void setEnterCallBack(EnterCallback callback) { m_enterCallBack = std::move(callback); }
    void onEnterClicked(engine::Ref* sender, engine::ControlEvent event);

    ~ZRN_RoleNodeLevelUp() override;

protected:
    ZRN_RoleNodeLevelUp();

private:
    engine::RefPtr<engine::Sprite> m_pSpIcon;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelDesc;
    engine::RefPtr<engine::ControlButton> m_pBtnReceive;
    engine::RefPtr<engine::Label> m_pNodeEnable;
    engine::RefPtr<engine::Node> m_pNodeExplore;
    ZRN_RoleLevelItem* m_pRow = nullptr;
    EnterCallback m_enterCallBack;
};
