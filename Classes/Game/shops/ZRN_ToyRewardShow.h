#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Event;
class Label;
class Sprite;
class Touch;
} // namespace engine
class ZRN_PartnerTemplate;

// The full-screen showcase of a drawn partner of four stars or more: its card, its name in
// its star colour, the rarity text of its star and its voice line. It takes every touch; any
// touch closes it on the next frame, after its close callback.
//
// Layout "res/toy_layer_show_reward.ccbi": m_pCard (card sprite), m_pLabelName, and the
// rarity labels m_pLabelZise (4 stars), m_pLabelChengSe (5), m_pLabelRed (6).
class ZRN_ToyRewardShow : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/toy_layer_show_reward.ccbi";

    ENGINE_CREATE_FUNC(ZRN_ToyRewardShow)
    ~ZRN_ToyRewardShow() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override;

    void setCloseCallBack(const std::function<void()>& callback) { m_closeCallback = callback; }
    // Nothing without a template.
    void setPartnerTemplate(ZRN_PartnerTemplate* partner);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    engine::Label* getLabelZise() const { return m_pLabelZise.get(); }
    engine::Label* getLabelChengSe() const { return m_pLabelChengSe.get(); }
    engine::Label* getLabelRed() const { return m_pLabelRed.get(); }
    engine::Label* getLabelName() const { return m_pLabelName.get(); }

protected:
    ZRN_ToyRewardShow();

private:
    std::function<void()> m_closeCallback;
    bool m_bClosing;
    engine::RefPtr<engine::Sprite> m_pCard;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelZise;
    engine::RefPtr<engine::Label> m_pLabelChengSe;
    engine::RefPtr<engine::Label> m_pLabelRed;
};
