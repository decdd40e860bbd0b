#pragma once

#include <functional>
#include <string>

#include "base/RefPtr.h"
#include "events/EventListenerTouchOneByOne.h"
#include "scene/Node.h"
#include "ui/ImeDelegate.h"
#include "ui/Label.h"

namespace engine {

// A text input drawn as a label in a text area: a tap inside its touch area attaches it to the
// input method. Typed line breaks end the input (the keyboard closes) unless it is multi-line.
// With content adaptation on (the default) its size follows the text; off, it is the text area.
class TextField : public Node, public ImeDelegate {
public:
    enum class EventType { AttachWithIME, DetachWithIME, InsertText, DeleteBackward };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    ENGINE_CREATE_FUNC(TextField)
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setPlaceHolderColor(const Color4B& color);
    void setTextColor(const Color4B& color);
    void setFontName(const std::string& name);
    void setFontSize(float size);

    void setTextAreaSize(const Size& size);
    void ignoreContentAdaptWithSize(bool ignore);
    void setTextHorizontalAlignment(TextHAlignment a);
    void setTextVerticalAlignment(TextVAlignment a);
    void setMultiLine(bool multiLine) { m_multiLine = multiLine; }
    bool isMultiLine() const { return m_multiLine; }

    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    // When on, taps count inside a box of the touch size centred on the field.
    void setTouchAreaEnabled(bool enabled) { m_touchAreaEnabled = enabled; }
    void setTouchSize(const Size& size) { m_touchSize = size; }
    const Size& getTouchSize() const { return m_touchSize; }
    bool hitTest(const Vec2& worldPoint) const;

    void setMaxLengthEnabled(bool enabled) { m_maxLengthEnabled = enabled; }
    void setMaxLength(int length) { m_maxLength = length; }
    int getMaxLength() const { return m_maxLength; }
    void setPasswordEnabled(bool enabled);

    void addEventListener(const Callback& callback) { m_callback = callback; }
    // The label the field shows.
    Label* getRenderer() const { return m_label.get(); }

    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    const std::string& getContentText() const override { return m_text; }

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch*, Event*) {}
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch*, Event*) {}

protected:
    TextField() = default;
    void refresh();
    void notify(EventType type);

    std::string m_text;
    std::string m_placeholder;
    Color4B m_textColor = Color4B::WHITE;
    Color4B m_placeholderColor = Color4B(127, 127, 127, 255);
    Size m_areaSize;
    bool m_adaptContent = true;
    bool m_multiLine = false;
    bool m_touchEnabled = true;
    bool m_touchAreaEnabled = false;
    Size m_touchSize;
    bool m_maxLengthEnabled = false;
    int m_maxLength = 0;
    bool m_password = false;
    Callback m_callback;
    RefPtr<Label> m_label;
    RefPtr<EventListenerTouchOneByOne> m_listener;
};

}  // namespace engine
