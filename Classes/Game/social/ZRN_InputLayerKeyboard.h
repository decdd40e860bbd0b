#pragma once

#include <string>

#include "base/RefPtr.h"
#include "base/Vec2.h"
#include "scene/Layer.h"
#include "ui/ImeDelegate.h"

namespace engine
{
class Event;
class TextField;
class Touch;
} // namespace engine

// A layer holding one single-line text field (placeholder "点击输入内容", the system font, size
// 24, anchored at its origin). A tap (a touch that moves no more than 5 points along either
// axis) reports whether it hit the field to onClickTrackNode; when the on-screen keyboard is
// about to cover the field, the layer's children move up until the field stands on it.
class ZRN_InputLayerKeyboard : public engine::Layer, public engine::ImeDelegate
{
public:
    static constexpr float kFontSize = 24.f;
    // The farthest a touch may move along either axis and still be a tap.
    static constexpr float kTapSlop = 5.f;

    ENGINE_CREATE_FUNC(ZRN_InputLayerKeyboard)
    bool init() override;

    // Sets the field's size and text area too.
    void setContentSize(const engine::Size& size) override;
    // The field's text.
    const std::string& getContentText() const override;
    void keyboardWillShow(engine::ImeKeyboardNotificationInfo& info) override;

    // A tap ended inside the field or outside it; nothing here.
    virtual void onClickTrackNode(bool inside);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::TextField* getTextField() const { return m_pTextField.get(); }

protected:
    ZRN_InputLayerKeyboard() = default;

    engine::RefPtr<engine::TextField> m_pTextField;

private:
    // The field's rectangle in world space.
    engine::Rect fieldRect() const;

    engine::Vec2 m_vBeginPoint;
    bool m_bTouching = false;
};
