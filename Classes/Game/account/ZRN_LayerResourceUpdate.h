#ifndef ZRN_ACCOUNT_ZRN_LAYERRESOURCEUPDATE_H
#define ZRN_ACCOUNT_ZRN_LAYERRESOURCEUPDATE_H

#include "framework/windows/ZRN_ResWindow.h"

#include "base/RefPtr.h"

namespace engine
{
class ControlButton;
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine

// A progress window for resource updates: a detail text, a percentage with its bar, and a
// button that calls a handler given by its opener. Nothing in the game opens it.
//
// Layout "res/main_layer_launch.ccbi":
//   m_pTextPercent     label           the percentage
//   m_pUpdateDetail    label           what is going on
//   m_pInitButton      control button  handler onInitClicked
//   m_pProgressBanner  sprite          becomes the progress bar
//   m_pProgressBg      sprite          the bar's background
class ZRN_LayerResourceUpdate : public ZRN_ResWindow
{
public:
    ENGINE_CREATE_FUNC(ZRN_LayerResourceUpdate)

    ZRN_LayerResourceUpdate();
    ~ZRN_LayerResourceUpdate() override;

    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void setUpdateDetail(const char* text);
    // "<n>%" and the bar at n.
    void setUpdatePercent(int percent);
    // Shows or hides the percentage, the bar and its background.
    void visibleProgress(bool visible);
    // The button calls `handler` with `target` (kept while stored).
    void setClickCallback(engine::Ref* target, const engine::MenuHandler& handler);

    void onInitClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ProgressTimer* getProgressBar() const { return m_pProgressBar.get(); }
    engine::Label* getPercentLabel() const { return m_pTextPercent.get(); }
    engine::Label* getDetailLabel() const { return m_pUpdateDetail.get(); }
    engine::ControlButton* getInitButton() const { return m_pInitButton.get(); }

private:
    engine::RefPtr<engine::Label> m_pTextPercent;
    engine::RefPtr<engine::Label> m_pUpdateDetail;
    engine::RefPtr<engine::ControlButton> m_pInitButton;
    engine::RefPtr<engine::Sprite> m_pProgressBanner;
    engine::RefPtr<engine::Sprite> m_pProgressBg;
    engine::RefPtr<engine::ProgressTimer> m_pProgressBar;
    engine::RefPtr<engine::Ref> m_pClickTarget;
    engine::MenuHandler m_clickHandler;
};

#endif
