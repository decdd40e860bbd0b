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
} // namespace engine

// The popup of one star chest, opened at the chest: the stars it asks for, its rewards, and
// a claim button usable while the chest is claimable (state 2; 1 not reached, 3 claimed).
//
// Layout "res/pve_layer_perfect_reward.ccbi": m_pLabelStars, m_pLabelRewards (labels),
// m_pBtnGet ("onGetClicked"); menu handler "onCloseClicked".
class ZRN_AbsolvedLayerPerfectRewad : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/pve_layer_perfect_reward.ccbi";
    using Callback = std::function<void(const std::shared_ptr<ZRN_ChapterReward>&)>;

    static ZRN_AbsolvedLayerPerfectRewad* create();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onResetWnd() override;

    void setChapterData(const std::shared_ptr<ZRN_ChapterReward>& chest, uint8_t state);
    void setCallBackProcess(Callback close, Callback claim);
    uint8_t getState() const { return m_nState; }

    void onGetClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseClicked(engine::Ref* sender);

protected:
    ZRN_AbsolvedLayerPerfectRewad();

private:
    std::shared_ptr<ZRN_ChapterReward> m_pChest;
    uint8_t m_nState = 0;
    Callback m_closeCallback;
    Callback m_claimCallback;
    engine::RefPtr<engine::Label> m_pLabelStars;
    engine::RefPtr<engine::Label> m_pLabelRewards;
    engine::RefPtr<engine::ControlButton> m_pBtnGet;
};
