#pragma once

#include "base/Ref.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "social/ZRN_FriendAddData.h"
#include "social/ZRN_FriendNodeBase.h"
#include "social/ZRN_StrangeFriend.h"

namespace engine
{
class ControlButton;
class Menu;
} // namespace engine

// A stranger on the add page (with its add button) or a friend request on the request page
// (with agree and refuse). The row keeps its record's role id when filled; with 0 its clicks
// do nothing.
//
// Layout "res/friend_node_unit.ccbi": the common members, and
//   m_pLabelName, m_pLabelLogoutTime, m_pLabelLastLogin  labels
//   m_pNodeMsg     node (not used)
//   m_pMenuRoot    menu (lets touches through), its item handler "onRoleIconClicked"
//   m_pMenuAgree   control button  handler "onAgreeClicked"
//   m_pMenuRefuse  control button  handler "onRefuseClicked"
//   m_pMenuAdd     control button  handler "onAddClicked"
class ZRN_FriendNodeAdd : public ZRN_FriendNodeBase
{
public:
    static constexpr const char* kLayout = "res/friend_node_unit.ccbi";

    static ZRN_FriendNodeAdd* create();
    ~ZRN_FriendNodeAdd() override;
    static engine::Size getNodeSize();

    virtual void setStrangeFriend(ZRN_StrangeFriend* stranger);
    virtual void setAddFriend(ZRN_FriendAddData* request);

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;

    void onRoleIconClicked(engine::Ref* sender);
    void onAgreeClicked(engine::Ref* sender, engine::ControlEvent event);
    void onRefuseClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAddClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getAddButton() const { return m_pMenuAdd.get(); }
    engine::ControlButton* getAgreeButton() const { return m_pMenuAgree.get(); }
    engine::ControlButton* getRefuseButton() const { return m_pMenuRefuse.get(); }

protected:
    ZRN_FriendNodeAdd();
    uint32_t getRoleID() const override { return m_nRoleID; }

private:
    // The record stays alive while the row shows it.
    engine::RefPtr<ZRN_ServerData> m_pRecord;
    uint32_t m_nRoleID = 0;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelLogoutTime;
    engine::RefPtr<engine::Label> m_pLabelLastLogin;
    engine::RefPtr<engine::Node> m_pNodeMsg;
    engine::RefPtr<engine::Menu> m_pMenuRoot;
    engine::RefPtr<engine::ControlButton> m_pMenuAgree;
    engine::RefPtr<engine::ControlButton> m_pMenuRefuse;
    engine::RefPtr<engine::ControlButton> m_pMenuAdd;
};
