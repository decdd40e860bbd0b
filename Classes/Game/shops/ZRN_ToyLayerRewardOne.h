#pragma once

#include <functional>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
} // namespace engine
class ZRN_PartnerTemplate;
class ZRN_RewardData;
class ZRN_ToyReward10_1;

// The result of a one-partner draw: the card flips; a partner of four stars or more lies face
// down, gets its effect and start animation a second later and then its showcase, and shows
// its face when the showcase is closed. Then the once-more and close buttons appear, whose
// actions the opener gives. Used by the recruit window and the partner-draw event.
//
// Layout "res/toy_layer_reward_one_ex.ccbi": m_pNodeOperator (button area), labels
// m_pLabelGolds (gold owned), m_pLabelDesc (once-more caption), m_pLabelLingPai (tokens
// owned), m_pLabelClose; nodes m_pNode (card holder), m_pNodeItem (token cost), m_pNodeGold
// (gold cost); menu handlers onOnceMoreClicked, onCloseClicked. Guide anchors are raised when
// the buttons appear.
class ZRN_ToyLayerRewardOne : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/toy_layer_reward_one_ex.ccbi";
    static constexpr const char* kEffectLayout = "res/UI_Zhaomu_Tx_003.ccbi";
    static constexpr int kFaceDownTag = 1;
    static constexpr float kStageDelay = 1.f;
    using WindowCallback = std::function<void(ZRN_ResWindow*)>;

    ENGINE_CREATE_FUNC(ZRN_ToyLayerRewardOne)
    ~ZRN_ToyLayerRewardOne() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onFinishedInitialize() override;

    void setLingPaiCount(int count);
    void setDesc(const std::string& text);
    void setFreeDes(const std::string& text);
    // Token cost shown for kind 0, gold cost for kind 1, neither for the others.
    void setGetType(int kind);
    // Reveals the reward's partner. A reward that names no partner shows the buttons at once.
    void setRewardData(ZRN_RewardData* reward);
    void setOnceMoreCallback(const WindowCallback& callback) { m_onceMoreCallback = callback; }
    void setCloseCallback(const WindowCallback& callback) { m_closeCallback = callback; }

    void onOnceMoreClicked(engine::Ref* sender);
    // The close callback (with no window), then the window leaves on the next frame.
    void onCloseClicked(engine::Ref* sender);

    engine::Node* getNodeOperator() const { return m_pNodeOperator.get(); }
    engine::Node* getNodeItem() const { return m_pNodeItem.get(); }
    engine::Node* getNodeGold() const { return m_pNodeGold.get(); }
    engine::Node* getCardHolder() const { return m_pNode.get(); }
    engine::Label* getLabelDesc() const { return m_pLabelDesc.get(); }
    engine::Label* getLabelLingPai() const { return m_pLabelLingPai.get(); }
    engine::Label* getLabelGolds() const { return m_pLabelGolds.get(); }
    ZRN_PartnerTemplate* getPartnerTemplate() const { return m_pPartner; }

protected:
    ZRN_ToyLayerRewardOne();

private:
    void stage();
    void finish();

    ZRN_PartnerTemplate* m_pPartner;
    WindowCallback m_onceMoreCallback;
    WindowCallback m_closeCallback;
    engine::RefPtr<engine::Node> m_pNodeOperator;
    engine::RefPtr<engine::Label> m_pLabelGolds;
    engine::RefPtr<engine::Label> m_pLabelDesc;
    engine::RefPtr<engine::Label> m_pLabelLingPai;
    engine::RefPtr<engine::Node> m_pNode;
    engine::RefPtr<engine::Label> m_pLabelClose;
    engine::RefPtr<engine::Node> m_pNodeItem;
    engine::RefPtr<engine::Node> m_pNodeGold;
};
