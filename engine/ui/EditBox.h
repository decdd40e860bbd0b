#pragma once

#include <functional>
#include <string>

#include "base/RefPtr.h"
#include "sprites/NineSliceSprite.h"
#include "ui/Control.h"
#include "scene/LayerColor.h"
#include "ui/Label.h"
#include "ui/ImeDelegate.h"

namespace engine {

class EditBoxDelegate;



// A one-line text input. A tap opens the keyboard (the input method, ImeDispatcher); typed text
// is filtered by the input mode (numeric: digits; decimal: digits and one point; phone: digits
// and + - ( ) space * #; others: anything), line breaks end the editing as the return key, and
// the text never exceeds the maximum length in characters (also for setText). The label shows
// the placeholder while the text is empty, and a dot per character for passwords. The text
// stands kTextInset inside the box's left edge and is drawn clipped to the box; while editing a
// caret follows it, and a text longer than the box slides left so that its end stays in view.
class EditBox : public Control, public ImeDelegate {
public:
    enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    enum class InputFlag { Password, Sensitive, InitialCapsWord, InitialCapsSentence, InitialCapsAllCharacters };
    enum class KeyboardReturnType { Default, Done, Send, Search, Go };
    static constexpr float kTextInset = 10.f;

    static EditBox* create(const Size& size, NineSliceSprite* background = nullptr);
    bool initWithSizeAndBackgroundSprite(const Size& size, NineSliceSprite* background);

    // Null is taken as "".
    void setText(const char* text);
    const char* getText() const { return m_text.c_str(); }
    void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return m_placeholder.c_str(); }
    void setFont(const char* fontName, int fontSize);
    void setFontName(const char* fontName);
    void setFontSize(int fontSize);
    void setFontColor(const Color3B& color);
    const Color3B& getFontColor() const { return m_fontColor; }
    void setPlaceholderFontColor(const Color3B& color);
    const Color3B& getPlaceholderFontColor() const { return m_placeholderColor; }

    void setInputMode(InputMode mode) { m_inputMode = mode; }
    InputMode getInputMode() const { return m_inputMode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return m_inputFlag; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }
    // <= 0: no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return m_maxLength; }

    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }

    // When set, a tap ending inside the box calls the handler instead of opening the keyboard:
    // the owner decides whether to open it.
    void setTapHandler(std::function<void(EditBox*)> handler) { m_tapHandler = std::move(handler); }

    void openKeyboard() { attachWithIME(); }
    void closeKeyboard() { detachWithIME(); }
    bool isEditing() const { return isAttachedWithIME(); }
    // The background and the label follow the size.
    void setContentSize(const Size& size) override;
    Label* getLabel() const { return m_label.get(); }
    // Shown while editing, after the text.
    LayerColor* getCaret() const { return m_caret.get(); }
    std::string getDisplayedText() const;
    bool isShowingPlaceholder() const { return m_text.empty(); }

    // The input method.
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    const std::string& getContentText() const override { return m_text; }

    void onTouchEnded(Touch* touch, Event* event) override;

protected:
    EditBox() = default;
    void refreshLabel();
    // Places the label and the caret for the text's width and the editing state.
    void layoutText();
    void changeText(const std::string& text);

    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName;
    float m_fontSize = 20;
    Color3B m_fontColor = Color3B::WHITE;
    Color3B m_placeholderColor = Color3B::GRAY;
    InputMode m_inputMode = InputMode::Any;
    InputFlag m_inputFlag = InputFlag::InitialCapsAllCharacters;
    KeyboardReturnType m_returnType = KeyboardReturnType::Default;
    int m_maxLength = 0;
    EditBoxDelegate* m_delegate = nullptr;
    RefPtr<Label> m_label;
    RefPtr<LayerColor> m_caret;
    RefPtr<NineSliceSprite> m_background;
    std::function<void(EditBox*)> m_tapHandler;
};

}  // namespace engine
