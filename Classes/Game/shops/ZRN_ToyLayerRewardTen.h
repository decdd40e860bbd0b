#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Event;
class Label;
class Touch;
} // namespace engine
#include "framework/tables/ZRN_RewardData.h"
class ZRN_ToyReward10_1;

// The result of a draw of several partners, revealed card by card in the slots: each card
// flips after the one before. A partner of four stars or more stops the reveal: it lies face
// down, a second later its effect and start animation play at its slot, then its showcase;
// when the showcase is closed its face shows and the reveal goes on. A touch on the window
// reveals the rest at once, except while such a partner is being staged. At the end the
// once-more and close buttons appear. Used by the recruit window and the partner-draw event.
//
// Layout "res/toy_layer_reward_ten_ex.ccbi": m_pNodeOperator (button area), labels
// m_pLabelDesc (once-more caption), m_pLabelGolds (gold owned), m_pLabelClose, the slots
// m_pNodeReward1 .. m_pNodeReward20 (the first `limit` are used); menu handlers
// onTenTimesOnceMoreClicked, onCloseClicked.
class ZRN_ToyLayerRewardTen : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/toy_layer_reward_ten_ex.ccbi";
    static constexpr const char* kEffectLayout = "res/UI_Zhaomu_Tx_004.ccbi";
    static constexpr int kSlots = 20;
    static constexpr int kTenLimit = 10;
    static constexpr int kFaceDownTag = 1;
    static constexpr float kHolderScale = 0.3f;
    static constexpr float kNameFontSize = 64.f;
    static constexpr float kStageDelay = 1.f;
    using WindowCallback = std::function<void(ZRN_ResWindow*)>;

    // A window of ten slots.
    static ZRN_ToyLayerRewardTen* create();
    ~ZRN_ToyLayerRewardTen() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onFinishedInitialize() override;

    void setDesc(const std::string& text);
    // Keeps the rewards and starts the reveal from the first.
    void setRewards(const engine::RefVector<ZRN_RewardData>& rewards);
    void onceMoreClicked(const WindowCallback& callback) { m_onceMoreCallback = callback; }
    void onCloseClick(const WindowCallback& callback) { m_closeCallback = callback; }

    // Reveals the next card; false when none is left within the rewards and the limit, or its
    // partner is unknown.
    bool popOne();
    // The next card, or the buttons when none is left.
    void cardOutCallBack();
    // Reveals every remaining card while skipping is allowed; always takes the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTenTimesOnceMoreClicked(engine::Ref* sender);
    // The close callback (with no window), then the window leaves at once.
    void onCloseClicked(engine::Ref* sender);

    int getLimit() const { return m_nLimit; }
    size_t getIndex() const { return m_nIndex; }
    bool getSkip() const { return m_bSkip; }
    engine::Node* getNodeOperator() const { return m_pNodeOperator.get(); }
    engine::Label* getLabelDesc() const { return m_pLabelDesc.get(); }
    // The flip node revealed in the slot (0-based), or null.
    ZRN_ToyReward10_1* getCard(int slot) const;
    engine::Node* getSlot(int slot) const;

protected:
    ZRN_ToyLayerRewardTen(int limit, const char* layout);

private:
    void stage(int slot, ZRN_ToyReward10_1* card);
    void showOperator();

    int m_nLimit;
    engine::RefVector<ZRN_RewardData> m_vRewards;
    size_t m_nIndex;
    bool m_bSkip;
    std::vector<engine::RefPtr<engine::Node>> m_vHolders;
    WindowCallback m_onceMoreCallback;
    WindowCallback m_closeCallback;
    engine::RefPtr<engine::Node> m_pNodeOperator;
    engine::RefPtr<engine::Label> m_pLabelDesc;
    engine::RefPtr<engine::Label> m_pLabelGolds;
    engine::RefPtr<engine::Label> m_pLabelClose;
    engine::RefPtr<engine::Node> m_pNodeReward[kSlots];
};
