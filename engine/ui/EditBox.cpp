/*
 * A single-line text field built from an optional background, a label and a caret. The real text
 * lives in m_text, and refreshLabel derives what is shown from it: the placeholder, a masked
 * password or the text itself. Typing and deleting go through changeText, which tells the
 * delegate, while setText changes the text without telling it. layoutText places label and caret
 * again after changes of text, size, font size or editing state.
 */
#include "ui/EditBox.h"

#include "ui/CreateMacros.h"

#include <algorithm>

#include "events/Touch.h"
#include "sprites/NineSliceSprite.h"
#include "ui/EditBoxDelegate.h"
#include "ui/Label.h"
#include "ui/TextInputRules.h"

namespace engine {
namespace {

// Modes without a case of their own accept any character.
TextInputRules::Charset charsetOf(EditBox::InputMode mode) {
    switch (mode) {
        case EditBox::InputMode::Numeric: return TextInputRules::Charset::Numeric;
        case EditBox::InputMode::Decimal: return TextInputRules::Charset::Decimal;
        case EditBox::InputMode::PhoneNumber: return TextInputRules::Charset::Phone;
        default: return TextInputRules::Charset::Any;
    }
}

}  // namespace

EditBox* EditBox::create(const Size& size, NineSliceSprite* background) {
    ENGINE_RETURN_CREATED(EditBox, initWithSizeAndBackgroundSprite(size, background));
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, NineSliceSprite* background) {
    if (!Control::init()) return false;
    if (background) {
        m_background = background;
        background->setAnchorPoint(Vec2::ZERO);
        background->setPosition(Vec2::ZERO);
        addChild(background, 0);
    }
    m_label = Label::createWithSystemFont("", "", m_fontSize, Size::ZERO, TextHAlignment::Left, TextVAlignment::Center);
    m_label->setAnchorPoint(Vec2(0, 0.5f));
    addChild(m_label.get(), 1);
    m_caret = LayerColor::create(Color4B::WHITE, 2.f, m_fontSize);
    m_caret->setVisible(false);
    addChild(m_caret.get(), 2);
    setContentSize(size);
    refreshLabel();
    return true;
}

void EditBox::setContentSize(const Size& size) {
    Control::setContentSize(size);
    if (m_background) m_background->setPreferredSize(size);
    layoutText();
}

void EditBox::layoutText() {
    // Control::init sets a size before the label and caret are made, so there may be nothing to
    // place yet.
    if (!m_label || !m_caret) return;
    const Size size = getContentSize();
    const float room = std::max(0.f, size.width - 2 * kTextInset);
    const float width = m_label->getContentSize().width;
    const bool editing = isEditing();
    // While editing, the end of a long text stays in view; otherwise its start does.
    const float shift = editing && width > room ? width - room : 0.f;
    // With room for 100 and a text 130 wide, the shift is 30: the label starts 30 left of the
    // inset and its end meets the right inset.
    m_label->setPosition(Vec2(kTextInset - shift, size.height / 2.f));
    // When the text is empty the label holds the placeholder, so its width must not push the caret
    // along.
    const float textEnd = m_text.empty() ? 0.f : width - shift;
    m_caret->setContentSize(Size(2.f, m_fontSize));
    m_caret->setColor(m_fontColor);
    // The caret stands one point after the text but stops at the right inset, which matters once a
    // long text fills the room.
    m_caret->setPosition(Vec2(std::min(kTextInset + textEnd + 1.f, size.width - kTextInset),
                              (size.height - m_fontSize) / 2.f));
    m_caret->setVisible(editing);
}

std::string EditBox::getDisplayedText() const {
    if (m_text.empty()) return m_placeholder;
    return m_inputFlag == InputFlag::Password ? TextInputRules::mask(m_text) : m_text;
}

void EditBox::refreshLabel() {
    if (!m_label) return;
    // The label takes its new string first, because layoutText measures the label's width.
    m_label->setString(getDisplayedText());
    m_label->setColor(m_text.empty() ? m_placeholderColor : m_fontColor);
    layoutText();
}

void EditBox::setText(const char* text) {
    // Null counts as empty, and the text is cut to the length limit before it is stored.
    m_text = TextInputRules::cut(text ? text : "", m_maxLength);
    refreshLabel();
}

void EditBox::setPlaceHolder(const char* text) {
    m_placeholder = text ? text : "";
    refreshLabel();
}

void EditBox::setFont(const char* fontName, int fontSize) {
    setFontName(fontName);
    setFontSize(fontSize);
}

void EditBox::setFontName(const char* fontName) {
    m_fontName = fontName ? fontName : "";
    m_label->setSystemFontName(m_fontName);
}

void EditBox::setFontSize(int fontSize) {
    m_fontSize = static_cast<float>(fontSize);
    m_label->setSystemFontSize(m_fontSize);
    layoutText();
}

void EditBox::setFontColor(const Color3B& color) {
    m_fontColor = color;
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    m_placeholderColor = color;
    refreshLabel();
}

void EditBox::setInputFlag(InputFlag flag) {
    m_inputFlag = flag;
    refreshLabel();
}

void EditBox::setMaxLength(int length) {
    m_maxLength = length;
    // Sends the current text through setText again so that a lower limit shortens it at once,
    // without a call to the delegate.
    setText(m_text.c_str());
}

void EditBox::changeText(const std::string& text) {
    // Input that leaves the text as it was, such as a rejected character, causes no redraw and no
    // delegate call.
    if (text == m_text) return;
    m_text = text;
    refreshLabel();
    if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::didAttachWithIME() {
    // Starting to edit shows the caret and scrolls a long text to its end, so the layout runs
    // before the delegate hears of it.
    layoutText();
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::didDetachWithIME() {
    layoutText();
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::insertText(const std::string& text) {
    // Delegate calls below may release this box, so it is held until the method returns.
    RefPtr<EditBox> keep(this);
    bool returnPressed = false;
    changeText(TextInputRules::type(m_text, text, charsetOf(m_inputMode), false, m_maxLength, returnPressed));
    // The text change is reported first; editBoxReturn follows only when return was pressed and
    // the keyboard did detach.
    if (returnPressed && detachWithIME() && m_delegate) m_delegate->editBoxReturn(this);
}

void EditBox::deleteBackward() { changeText(TextInputRules::withoutLastCharacter(m_text)); }

void EditBox::onTouchEnded(Touch* touch, Event*) {
    if (!m_enabled || !isTouchInside(touch)) return;
    // A tap handler takes the place of the keyboard. It is copied before the call because it may
    // replace m_tapHandler while running, and the box is held in case the handler releases it.
    if (m_tapHandler) {
        RefPtr<EditBox> keep(this);
        const auto handler = m_tapHandler;
        handler(this);
        return;
    }
    openKeyboard();
}

}  // namespace engine
