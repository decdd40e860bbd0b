#pragma once

#include "framework/windows/ZRN_ResWindow.h"

class ZRN_RewardData;

// The cell of a partner reward: the partner's card unit with the amount after its name.
//
// Layout "res/reward_node_pet.ccbi":
//   m_pNodeSize         node  its size is the cell's size
//   m_pNodePartnerUnit  node  holder of the card unit
class ZRN_NodeRewardPartner : public ZRN_ResWindow
{
public:
    ENGINE_CREATE_FUNC(ZRN_NodeRewardPartner)
    // Null when the reward is refused (null or an item).
    static ZRN_NodeRewardPartner* create(ZRN_RewardData* reward);
    ~ZRN_NodeRewardPartner() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // False for null or an item reward; else retains it and redraws.
    virtual bool setRewardData(ZRN_RewardData* reward);
    void setPartnerUnitScale(float scale);
    engine::Node* getNodePartnerUnit() const { return m_pNodePartnerUnit.get(); }

    static engine::Size getNodeSize();

protected:
    ZRN_NodeRewardPartner();

private:
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNodePartnerUnit;
    engine::RefPtr<ZRN_RewardData> m_pReward;
};
