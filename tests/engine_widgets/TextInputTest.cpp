/*
 * Checks text entry from the tap that opens the keyboard to the text, label and caret that result.
 * Typing is simulated by sending text to the shared input dispatcher, which passes it to the edit
 * box or text field that holds the keyboard. A delegate and an event listener log what they hear,
 * so the order of notifications is checked as well as the final text.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/EditBox.h"
#include "ui/EditBoxDelegate.h"
#include "ui/ImeDispatcher.h"
#include "ui/TextField.h"

using namespace engine;

namespace {

// Puts all callbacks in one list, so their order across kinds can be compared, not just their
// number.
class Recorder : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("changed " + text); }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("ended"); }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }
    std::vector<std::string> log;
};

ImeDispatcher* ime() { return ImeDispatcher::getInstance(); }

}  // namespace

class TextInput : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        runScene();
        box = EditBox::create(Size(300, 40));
        // Taps at this same point land on the box; other tests tap well away from it to miss.
        box->setPosition(Vec2(320, 500));
        box->setDelegate(&recorder);
        director()->getRunningScene()->addChild(box);
    }
    Recorder recorder;
    EditBox* box = nullptr;
};

TEST_F(TextInput, ATapOpensTheKeyboardAndTheDelegateHearsEveryStep) {
    tap(Vec2(320, 500));
    EXPECT_TRUE(box->isEditing());
    ime()->dispatchInsertText("ab");
    ime()->dispatchDeleteBackward();
    // The newline finishes the edit: "c" before it is kept, the rest of the string is dropped.
    ime()->dispatchInsertText("c\nignored");
    EXPECT_FALSE(box->isEditing());
    // Two inserts and one delete give three changes, each carrying the whole text so far. The end
    // of editing is reported before the return.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"began", "changed ab", "changed a", "changed ac", "ended", "return"}));
    EXPECT_STREQ(box->getText(), "ac");
    tap(Vec2(10, 10));
    EXPECT_FALSE(box->isEditing());
}

TEST_F(TextInput, ModesFilterAndTheMaximumLengthCutsAtWholeCharacters) {
    struct Case {
        EditBox::InputMode mode;
        // Counted in characters, with 0 meaning no limit, as the numeric case keeps three. The
        // first case types five characters of three UTF-8 bytes each and keeps four whole ones.
        int maxLength;
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {EditBox::InputMode::Any, 4, "江湖侠客游", "江湖侠客"},
        {EditBox::InputMode::Numeric, 0, "a1b2.3", "123"},
        {EditBox::InputMode::Decimal, 0, "1.2.3x", "1.23"},
        {EditBox::InputMode::PhoneNumber, 0, "+86 (10) 555-x", "+86 (10) 555-"},
        {EditBox::InputMode::SingleLine, 3, "abcdef", "abc"},
    };
    for (const Case& c : cases) {
        // One box serves all cases, so the text of the previous case must go before the new limit
        // and mode apply.
        box->setText("");
        box->setMaxLength(c.maxLength);
        box->setInputMode(c.mode);
        box->openKeyboard();
        ime()->dispatchInsertText(c.typed);
        // Ends the session, so that the next case opens the keyboard anew with its own mode.
        box->closeKeyboard();
        EXPECT_STREQ(box->getText(), c.text) << c.typed;
    }
    box->setMaxLength(2);
    // The limit also holds for text set from code, not only for typed text.
    box->setText("超过长度");
    EXPECT_STREQ(box->getText(), "超过");
    // Null is taken as empty text.
    box->setText(nullptr);
    EXPECT_STREQ(box->getText(), "");
}

TEST_F(TextInput, PlaceholderAndPasswordShowInTheLabel) {
    box->setPlaceHolder("请输入密码");
    box->setPlaceholderFontColor(Color3B::GRAY);
    box->setFontColor(Color3B::BLACK);
    EXPECT_EQ(box->getDisplayedText(), "请输入密码");
    EXPECT_EQ(box->getLabel()->getColor(), Color3B::GRAY);
    box->setInputFlag(EditBox::InputFlag::Password);
    box->setText("ab1");
    // One three-byte mark for each of the three characters; the real text is not shown.
    EXPECT_EQ(box->getDisplayedText(), "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F");
    EXPECT_EQ(box->getLabel()->getColor(), Color3B::BLACK);
}

TEST_F(TextInput, OneFieldHoldsTheKeyboardAtATime) {
    TextField* field = TextField::create("点击输入", "", 24);
    // Without this the field would take its size from its text, and the fixed 200 by 100 area
    // checked below would not hold.
    field->ignoreContentAdaptWithSize(false);
    field->setTextAreaSize(Size(200, 100));
    field->setPosition(Vec2(320, 200));
    std::vector<TextField::EventType> events;
    field->addEventListener([&](Ref*, TextField::EventType e) { events.push_back(e); });
    director()->getRunningScene()->addChild(field);

    box->openKeyboard();
    tap(Vec2(320, 200));
    EXPECT_TRUE(field->isAttachedWithIME());
    EXPECT_FALSE(box->isEditing());
    // Losing the keyboard to another field ends the edit without a return, unlike a typed newline.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"began", "ended"}));
    ime()->dispatchInsertText("多行文字");
    EXPECT_EQ(field->getString(), "多行文字");
    EXPECT_EQ(field->getContentSize(), Size(200, 100));
    ime()->dispatchInsertText("\n");
    EXPECT_FALSE(field->isAttachedWithIME());
    // Only one insert is logged: in a single-line field the newline detaches and is not added as
    // text.
    EXPECT_EQ(events, (std::vector<TextField::EventType>{TextField::EventType::AttachWithIME,
                                                          TextField::EventType::InsertText,
                                                          TextField::EventType::DetachWithIME}));
    field->setMultiLine(true);
    field->attachWithIME();
    // With multi-line on, the same newline becomes part of the text and starts a second line.
    ime()->dispatchInsertText("\n二");
    EXPECT_EQ(field->getString(), "多行文字\n二");
    EXPECT_EQ(field->getRenderer()->getStringNumLines(), 2);
}

TEST_F(TextInput, KeyboardNotificationsReachEveryDelegate) {
    // Nothing here registers the watcher or gives it the keyboard, so being constructed as an
    // ImeDelegate is enough to be notified.
    struct Watcher : ImeDelegate {
        void keyboardWillShow(ImeKeyboardNotificationInfo& info) override { top = info.end.getMaxY(); }
        float top = 0;
    } watcher;
    ImeKeyboardNotificationInfo info;
    info.end = Rect(0, 0, 640, 400);
    ime()->dispatchKeyboardWillShow(info);
    EXPECT_FLOAT_EQ(watcher.top, 400);
}

TEST_F(TextInput, TextSitsInsideTheBoxAndTheCaretFollowsItWhileEditing) {
    // Headless metrics: ASCII advances by half the font size (10 at the default 20).
    Label* label = box->getLabel();
    LayerColor* caret = box->getCaret();
    EXPECT_FLOAT_EQ(label->getPositionX(), EditBox::kTextInset);
    EXPECT_FALSE(caret->isVisible());

    box->openKeyboard();
    EXPECT_TRUE(caret->isVisible());
    EXPECT_FLOAT_EQ(caret->getPositionX(), EditBox::kTextInset + 1);
    ime()->dispatchInsertText("abcd");
    EXPECT_FLOAT_EQ(label->getPositionX(), EditBox::kTextInset);
    // Four characters of 10 points put the end of the text 40 past the inset, and the caret stands
    // 1 point after it.
    EXPECT_FLOAT_EQ(caret->getPositionX(), EditBox::kTextInset + 40 + 1);

    // Longer than the 280 points inside the box: the end stays in view, the caret at the edge.
    ime()->dispatchInsertText(std::string(40, 'x'));
    // 44 characters are 440 points wide, 160 more than fit, so the label moves left by 160. The
    // caret is held at the right inset instead of following past it.
    EXPECT_FLOAT_EQ(label->getPositionX(), EditBox::kTextInset - (440 - 280));
    EXPECT_FLOAT_EQ(caret->getPositionX(), 300 - EditBox::kTextInset);

    // Done editing: the start shows again and the caret goes.
    box->closeKeyboard();
    EXPECT_FLOAT_EQ(label->getPositionX(), EditBox::kTextInset);
    EXPECT_FALSE(caret->isVisible());
}
