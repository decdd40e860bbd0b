#pragma once

#include <map>
#include <string>

#include "base/RefPtr.h"
#include "sprites/NineSliceSprite.h"
#include "ui/Control.h"
#include "ui/Label.h"

namespace engine {



class SpriteFrame;

// A button with a title label and a nine-slice background per state; a state without its own
// falls back to the normal state's. A touch that ends inside calls the global click hook with
// the button's tag, then the TouchUpInside handlers.
//
// Size: the preferred size when one is set, else the title's size plus the margins (12 points
// left and right, 2 above and below), at least the background's original size.
class ControlButton : public Control {
public:
    static constexpr float kMarginH = 12.0f;
    static constexpr float kMarginV = 2.0f;

    ENGINE_CREATE_FUNC(ControlButton)
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    static ControlButton* create(Label* title, NineSliceSprite* background);
    static ControlButton* create(NineSliceSprite* background);
    bool init() override;
    bool initWithLabelAndBackgroundSprite(Label* title, NineSliceSprite* background);

    void setTitleForState(const std::string& title, ControlState state);
    std::string getTitleForState(ControlState state) const;
    void setTitleColorForState(const Color3B& color, ControlState state);
    Color3B getTitleColorForState(ControlState state) const;
    void setTitleLabelForState(Label* label, ControlState state);
    Label* getTitleLabelForState(ControlState state) const;
    // The label shown now.
    Label* getTitleLabel() const { return m_shownLabel.get(); }
    std::string getCurrentTitle() const;

    void setBackgroundSpriteForState(NineSliceSprite* sprite, ControlState state);
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state);
    NineSliceSprite* getBackgroundSpriteForState(ControlState state) const;
    NineSliceSprite* getBackgroundSprite() const { return m_shownBackground.get(); }

    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    ControlButton() = default;
    void needsLayout() override;
    void unzoom();
    template <class T>
    T* forState(const std::map<ControlState, T>& map, ControlState state) const;

    std::map<ControlState, std::string> m_titles;
    std::map<ControlState, Color3B> m_titleColors;
    std::map<ControlState, RefPtr<Label>> m_titleLabels;
    std::map<ControlState, RefPtr<NineSliceSprite>> m_backgrounds;
    RefPtr<Label> m_shownLabel;
    RefPtr<NineSliceSprite> m_shownBackground;
    Size m_preferredSize;
    bool m_zoomOnTouchDown = false;
    float m_unzoomedScale = 1.0f;
    bool m_inside = false;
};

}  // namespace engine
