#pragma once

#include <functional>
#include <memory>

#include "adventure/ZRN_ChapterReward.h"
#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class ControlButton;
class Label;
class ScrollView;
} // namespace engine

// The popup of one star chest. The chapter window places it on the tapped chest; it slides to
// the middle of the screen, lists the chest's rewards, names the chest by its star threshold
// and offers the claim while the chest is claimable (state 2; 1 not reached, any other value
// claimed). Closing slides it back to the chest first.
//
// Layout "res/pve_layer_perfectreward.ccbi", drawn around its origin: m_pNodeReward (the
// rewards' row), m_pLabelTitle, m_pLabelDescription (labels), m_pBtGive ("onCommitClicked");
// menu handler "onCloseClick"; timeline "close".
class ZRN_AbsolvedLayerPerfectRewad : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/pve_layer_perfectreward.ccbi";
    static constexpr float kSlideSeconds = 0.2f;
    using Callback = std::function<void(const std::shared_ptr<ZRN_ChapterReward>&)>;

    static ZRN_AbsolvedLayerPerfectRewad* create();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    // Ignored for the chest already held.
    void setChapterData(const std::shared_ptr<ZRN_ChapterReward>& chest, uint8_t state);
    // The first runs on close, the second on claim.
    void setCallBackProcess(Callback close, Callback commit);
    uint8_t getState() const { return m_nState; }
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }

    void onCommitClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseClick(engine::Ref* sender);

protected:
    ZRN_AbsolvedLayerPerfectRewad();

private:
    std::shared_ptr<ZRN_ChapterReward> m_pChest;
    uint8_t m_nState = 0;
    Callback m_closeCallback;
    Callback m_commitCallback;
    engine::Vec2 m_origin;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::ControlButton> m_pBtGive;
    engine::RefPtr<engine::Node> m_pNodeReward;
    engine::RefPtr<engine::Label> m_pLabelDescription;
    engine::RefPtr<engine::Label> m_pLabelTitle;
};
