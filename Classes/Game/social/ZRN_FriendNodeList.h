#pragma once

#include "base/Ref.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "social/ZRN_FriendData.h"
#include "social/ZRN_FriendNodeBase.h"

namespace engine
{
class ControlButton;
class Menu;
} // namespace engine

// A friend on the friend page: head, level, name, power, online state; chat and remove.
//
// Layout "res/friend_node_list.ccbi": the common members, and
//   m_pMenuRoot        menu (lets touches through), its item handler "onRoleIconClicked"
//   m_pLabelName       label
//   m_pLabelLogoutTime label
//   m_pLabelLastLogin  label
//   control buttons    handlers "onChatClicked", "onDelClicked"
class ZRN_FriendNodeList : public ZRN_FriendNodeBase
{
public:
    static constexpr const char* kLayout = "res/friend_node_list.ccbi";

    static ZRN_FriendNodeList* create();
    ~ZRN_FriendNodeList() override;
    static engine::Size getNodeSize();

    // Keeps the record and fills the row.
    virtual void setData(ZRN_FriendData* data);
    ZRN_FriendData* getData() const { return m_pData.get(); }

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;

    void onRoleIconClicked(engine::Ref* sender);
    void onChatClicked(engine::Ref* sender, engine::ControlEvent event);
    void onDelClicked(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_FriendNodeList();
    uint32_t getRoleID() const override { return m_pData ? m_pData->getRoleID() : 0; }

    engine::RefPtr<ZRN_FriendData> m_pData;
    engine::RefPtr<engine::Menu> m_pMenuRoot;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelLogoutTime;
    engine::RefPtr<engine::Label> m_pLabelLastLogin;
};
