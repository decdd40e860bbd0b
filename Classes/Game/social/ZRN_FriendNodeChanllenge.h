#pragma once

#include "base/Ref.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "social/ZRN_FriendData.h"
#include "social/ZRN_FriendNodeBase.h"

namespace engine
{
class ControlButton;
} // namespace engine

// A friend on the challenge page: head, level, name, power, the challenge button or the
// challenged mark, and the shade while the friend is offline.
//
// Layout "res/friend_node_battle.ccbi": the common members, and
//   m_pLabelRoleName   label
//   m_pBtnChallenge    control button  handler "onChanllengeClicked"
//   m_pNodeChallenged  node
//   a menu item        handler "onRoleInfoClicked"
class ZRN_FriendNodeChanllenge : public ZRN_FriendNodeBase
{
public:
    static constexpr const char* kLayout = "res/friend_node_battle.ccbi";

    static ZRN_FriendNodeChanllenge* create();
    ~ZRN_FriendNodeChanllenge() override;
    static engine::Size getNodeSize();

    virtual void setData(ZRN_FriendData* data);
    ZRN_FriendData* getData() const { return m_pData.get(); }

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override {}

    void onRoleInfoClicked(engine::Ref* sender);
    void onChanllengeClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getChallengeButton() const { return m_pBtnChallenge.get(); }
    engine::Node* getChallengedNode() const { return m_pNodeChallenged.get(); }

protected:
    ZRN_FriendNodeChanllenge();
    uint32_t getRoleID() const override { return m_pData ? m_pData->getRoleID() : 0; }

private:
    engine::RefPtr<ZRN_FriendData> m_pData;
    engine::RefPtr<engine::Label> m_pLabelRoleName;
    engine::RefPtr<engine::ControlButton> m_pBtnChallenge;
    engine::RefPtr<engine::Node> m_pNodeChallenged;
};
