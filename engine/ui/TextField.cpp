/*
 * Keeps the real text in m_text and shows it through a child label, which refresh rebuilds from
 * the current text, placeholder, colours and sizing mode. A tap attaches the field to the input
 * method, whose typing and deleting then arrive in insertText and deleteBackward. Those two pass
 * the text through TextInputRules, redraw, and then tell the callback, so a listener already sees
 * the new text. Setters reach into the label, so init must have run first.
 */
#include "ui/TextField.h"

#include "events/Touch.h"
#include "ui/TextInputRules.h"
#include "ui/TouchListenerBinder.h"

namespace engine {

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    TextField* f = create();
    if (!f) return nullptr;
    f->setFontName(fontName);
    f->setFontSize(fontSize);
    f->setPlaceHolder(placeholder);
    return f;
}

bool TextField::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_label = Label::createWithSystemFont("", "", Label::kDefaultFontSize);
    m_label->setAnchorPoint(Vec2::ZERO);
    addChild(m_label.get());
    m_listener = TouchListenerBinder::attach(this, true);
    refresh();
    return true;
}

void TextField::refresh() {
    const bool empty = m_text.empty();
    // Only real text is masked; the placeholder stays readable in password mode.
    m_label->setString(empty ? m_placeholder : (m_password ? TextInputRules::mask(m_text) : m_text));
    m_label->setTextColor(empty ? m_placeholderColor : m_textColor);
    if (m_adaptContent) {
        // The label's dimensions are cleared before its size is read, so the field takes the size
        // of the text and not of an earlier text area.
        m_label->setDimensions(0, 0);
        setContentSize(m_label->getContentSize());
    } else {
        m_label->setDimensions(m_areaSize.width, m_areaSize.height);
        setContentSize(m_areaSize);
    }
}

void TextField::setString(const std::string& text) {
    // Text set from code is cut to the limit like typed text, but sends no event. A limit of 0 or
    // less leaves it whole.
    m_text = m_maxLengthEnabled ? TextInputRules::cut(text, m_maxLength) : text;
    refresh();
}

void TextField::setPlaceHolder(const std::string& text) {
    m_placeholder = text;
    refresh();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
    m_placeholderColor = color;
    refresh();
}

void TextField::setTextColor(const Color4B& color) {
    m_textColor = color;
    refresh();
}

void TextField::setFontName(const std::string& name) { m_label->setSystemFontName(name); }

void TextField::setFontSize(float size) {
    m_label->setSystemFontSize(size);
    refresh();
}

void TextField::setTextAreaSize(const Size& size) {
    m_areaSize = size;
    refresh();
}

void TextField::ignoreContentAdaptWithSize(bool ignore) {
    // True makes the field's size follow its text; false fixes it to the text area.
    m_adaptContent = ignore;
    refresh();
}

void TextField::setTextHorizontalAlignment(TextHAlignment a) { m_label->setHorizontalAlignment(a); }

void TextField::setTextVerticalAlignment(TextVAlignment a) { m_label->setVerticalAlignment(a); }

void TextField::setPasswordEnabled(bool enabled) {
    m_password = enabled;
    refresh();
}

bool TextField::hitTest(const Vec2& worldPoint) const {
    const Vec2 p = convertToNodeSpace(worldPoint);
    const Size s = getContentSize();
    if (m_touchAreaEnabled) {
        // The box is centred on the content: a 100 by 40 field with touch size 200 by 80 accepts x
        // from -50 to 150 and y from -20 to 60.
        const Rect area(s.width / 2.f - m_touchSize.width / 2.f, s.height / 2.f - m_touchSize.height / 2.f,
                        m_touchSize.width, m_touchSize.height);
        return area.containsPoint(p);
    }
    return Rect(Vec2::ZERO, s).containsPoint(p);
}

bool TextField::onTouchBegan(Touch* touch, Event*) {
    return m_touchEnabled && isVisibleInTree() && hitTest(touch->getLocation());
}

void TextField::onTouchEnded(Touch* touch, Event*) {
    // Tested again at the end, so a finger that slid off the field does not open the input.
    if (hitTest(touch->getLocation())) attachWithIME();
}

void TextField::notify(EventType type) {
    if (!m_callback) return;
    // The callback may release the field or replace m_callback, so both the field and the function
    // being run are held locally until it returns.
    RefPtr<TextField> keep(this);
    const Callback callback = m_callback;
    callback(this, type);
}

void TextField::didAttachWithIME() { notify(EventType::AttachWithIME); }

void TextField::didDetachWithIME() { notify(EventType::DetachWithIME); }

void TextField::insertText(const std::string& text) {
    // The field is used again after notify, whose own reference has ended by then.
    RefPtr<TextField> keep(this);
    bool ends = false;
    const std::string next =
        TextInputRules::type(m_text, text, TextInputRules::Charset::Any, m_multiLine, m_maxLengthEnabled ? m_maxLength : 0, ends);
    // Input that changes nothing, such as typing into a full field, sends no InsertText.
    if (next != m_text) {
        m_text = next;
        refresh();
        notify(EventType::InsertText);
    }
    // Detaching comes last, so text before the line break is already stored and reported: "ab", a
    // break, then "cd" adds "ab" and closes the input.
    if (ends) detachWithIME();
}

void TextField::deleteBackward() {
    if (m_text.empty()) return;
    m_text = TextInputRules::withoutLastCharacter(m_text);
    refresh();
    notify(EventType::DeleteBackward);
}

}  // namespace engine
