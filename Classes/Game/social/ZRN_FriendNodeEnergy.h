#pragma once

#include "social/ZRN_FriendNodeList.h"

// A friend on the energy page: the list row's display with a draw and a give button, each
// enabled only while its state is 1.
//
// Layout "res/friend_node_energy.ccbi": the list row's members, and
//   m_pMenuDrawEnergy   control button  handler "onDrawEnergyClicked"
//   m_pMenuGivenEnergy  control button  handler "onGivenEnergyClicked"
// (no chat or remove buttons).
class ZRN_FriendNodeEnergy : public ZRN_FriendNodeList
{
public:
    static constexpr const char* kLayout = "res/friend_node_energy.ccbi";

    static ZRN_FriendNodeEnergy* create();
    ~ZRN_FriendNodeEnergy() override;
    static engine::Size getNodeSize();

    void setData(ZRN_FriendData* data) override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;

    void onDrawEnergyClicked(engine::Ref* sender, engine::ControlEvent event);
    void onGivenEnergyClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getDrawButton() const { return m_pMenuDrawEnergy.get(); }
    engine::ControlButton* getGivenButton() const { return m_pMenuGivenEnergy.get(); }

protected:
    ZRN_FriendNodeEnergy();

    engine::RefPtr<engine::ControlButton> m_pMenuDrawEnergy;
    engine::RefPtr<engine::ControlButton> m_pMenuGivenEnergy;
};
