#ifndef ZRN_FRAMEWORK_ZRN_LAYERICONREWARDMORE_H
#define ZRN_FRAMEWORK_ZRN_LAYERICONREWARDMORE_H

#include "base/RefVector.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "framework/windows/ZRN_UnityIconDelegate.h"

#include <functional>
#include <vector>

namespace engine
{
class Label;
class RefArray;
class ScrollView;
} // namespace engine

class ZRN_RewardData;

// A pop-up listing reward icons in a grid that grows the boxes to fit, up to a fifth of the
// screen's height (a larger grid scrolls), with a confirm button and an optional reward sound.
//
// Layout "res/reward_layer_more.ccbi":
//   m_pNodeScroll   node    the icons' area
//   m_pRewardNode   node
//   m_pLabelTitle   label
//   m_pScaleBk      node    the background
//   m_pScaleFrame1  node    the frame
//   m_pNodeTitle    node
//   a control button        handler onCommitClicked
class ZRN_LayerIconRewardMore : public ZRN_ResWindow, public ZRN_UnityIconDelegate
{
public:
    using ConfirmCallback = std::function<void(ZRN_LayerIconRewardMore*)>;

    // Null for a null or empty array.
    static ZRN_LayerIconRewardMore* create(engine::RefArray* rewards);
    // Every reward of the list, those of amount 0 included; null for an empty list.
    static ZRN_LayerIconRewardMore* createWithRewards(const engine::RefVector<ZRN_RewardData>& rewards);
    // Only the rewards that give something (an amount above 0); null when none does.
    static ZRN_LayerIconRewardMore* createWithGivenRewards(const engine::RefVector<ZRN_RewardData>& rewards);
    ~ZRN_LayerIconRewardMore() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    void onEnter() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // A member function of `target` (which must outlive the pop-up) called on confirm in place
    // of the callback.
    virtual void setCallBack(engine::Ref* target, void (engine::Ref::*selector)());
    virtual void setCallBack(const ConfirmCallback& callback);
    // With icons: a grid of the rewards up to the first entry that is not one; without: one
    // row. False for a null or empty array.
    virtual bool setRewardData(engine::RefArray* rewards, bool useIcons);
    virtual void setRewardData(const std::vector<ZRN_RewardData*>& rewards);
    virtual engine::Size getViewSize();
    virtual void setViewContainer(engine::Node* node);
    virtual void setTitle(const char* title);
    virtual engine::Node* createRewardIcon(ZRN_RewardData* reward, int index);

    void enableRewardSound(bool enable) { m_bRewardSound = enable; }
    // Grows the boxes by the node's height beyond the area's (capped) and shows the node.
    void setContainerWidthAdjustSize(engine::Node* node);
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }
    engine::Node* getScaleBk() const { return m_pScaleBk.get(); }
    engine::Node* getScaleFrame() const { return m_pScaleFrame1.get(); }
    engine::Node* getNodeScroll() const { return m_pNodeScroll.get(); }
    engine::Node* getNodeTitle() const { return m_pNodeTitle.get(); }

    void onCommitClicked(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_LayerIconRewardMore();

private:
    bool m_bRewardSound;
    engine::RefPtr<engine::Node> m_pNodeScroll;
    // Not retained: the target is the window that shows the pop-up.
    engine::Ref* m_pCallbackTarget;
    void (engine::Ref::*m_pCallbackSelector)();
    engine::RefPtr<engine::Node> m_pRewardNode;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    ConfirmCallback m_confirmCallback;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::Node> m_pScaleBk;
    engine::RefPtr<engine::Node> m_pScaleFrame1;
    engine::RefPtr<engine::Node> m_pNodeTitle;
    engine::Vec2 m_titlePosition;
    engine::Vec2 m_rewardPosition;
    engine::Size m_scaleBkSize;
    engine::Size m_scrollSize;
    engine::Size m_frameSize;
};

#endif
