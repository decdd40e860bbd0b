/*
 * Drives the feedback form against a test server, from the typed text to the verdict shown. SetUp
 * has the server answer feedback and switches the feature on; a test then opens the form, fills it
 * and presses confirm through onConfirmClicked. The outcome is read from the floating messages,
 * the state of the button and the frames the server received. Cleaning the text and turning a
 * verdict code into words are static calls and are tested without a form.
 */
#include "BodyWriter.h"
#include "GateMessages.h"
#include "HomeFixture.h"

#include "framework/functions/ZRN_GameController.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "social/ZRN_FeedbackLayerMain.h"
#include "ui/ControlButton.h"
#include "ui/EditBox.h"
#include "ui/TextField.h"

#include <chrono>
#include <tuple>
#include <string>
#include <vector>

namespace Gate = zrntest::GateMessages;
using namespace std::chrono_literals;

namespace
{
class FeedbackFormTest : public ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        Gate::answerFeedback(m_server, 1);
        setFeedbackOpen(1);
    }

    static void setFeedbackOpen(uint8_t open)
    {
        // Goes straight to the controller, not through the server, so the switch has changed by
        // the time this returns.
        ZRN_MsgBuffer body;
        body.writeU8(open);
        ZRN_GameController::getInstance()->onMsgDeliver(Gate::kFeedbackOpenReply, &body);
    }

    ZRN_FeedbackLayerMain* openForm()
    {
        ZRN_FeedbackLayerMain* form = ZRN_FeedbackLayerMain::create();
        // A null form is not added; it is returned as it is for the caller's ASSERT_NE to report.
        if (form)
            m_pScene->addChild(form);
        return form;
    }

    static void fill(ZRN_FeedbackLayerMain* form, const std::string& title, const std::string& text)
    {
        form->getTitleBox()->setText(title.c_str());
        form->getTextField()->setString(text);
    }
};

TEST_F(FeedbackFormTest, EmptyBlankOrTooLongFieldsAreRefusedBeforeAnythingIsSent)
{
    ZRN_FeedbackLayerMain* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getTextField()->getPlaceHolder(), "点击输入");
    // One past the limit is the shortest length that must be refused.
    const std::string longTitle(ZRN_FeedbackLayerMain::kMaxTitleLength + 1, 'a');
    const std::string longText(ZRN_FeedbackLayerMain::kMaxTextLength + 1, 'b');
    struct Case
    {
        std::string title;
        std::string text;
        std::string refusal;
    };
    // With both fields empty the title is refused first. Blank covers more than spaces: tabs,
    // control characters and the ideographic space, e3 80 80 in UTF-8, leave a field just as
    // empty.
    const std::vector<Case> cases = {
        {"", "内容", "标题不能为空"},
        {"标题", "", "内容不能为空"},
        {"", "", "标题不能为空"},
        {"  ", "内容", "标题不能为空"},
        {"\t\x01\xe3\x80\x80", "内容", "标题不能为空"},
        {"标题", " \n\x7f ", "内容不能为空"},
        {longTitle, "内容", "标题太长了"},
        {"标题", longText, "内容太长了"},
    };
    std::vector<std::string> refusals;
    for (const Case& c : cases)
    {
        // The edit boxes keep to their own limits; the form checks what it is given all the same.
        form->getTitleBox()->setMaxLength(0);
        form->getTextField()->setMaxLengthEnabled(false);
        fill(form, c.title, c.text);
        form->onConfirmClicked(nullptr, engine::ControlEvent::TouchUpInside);
        // Gathered in order and compared after the loop, so one check shows both the right words
        // and exactly one message for each press.
        refusals.push_back(c.refusal);
        EXPECT_TRUE(form->getTitleBox()->getText() == c.title) << c.title;
    }
    EXPECT_EQ(floatingMessages(), refusals);
    // Gives a message sent by mistake the chance to go out before the server's frames are checked.
    runFrames(2);
    EXPECT_TRUE(m_server.framesOf(Gate::kFeedback).empty());
}

TEST_F(FeedbackFormTest, WhatIsSentIsTrimmedAndFreeOfControlCharacters)
{
    // Each case holds the raw text, whether it is multi-line, and the result. On a single line a
    // break is dropped, so the two halves join; in multi-line text inner breaks stay while those
    // at the ends are trimmed. A tab is removed even there.
    const std::vector<std::tuple<std::string, bool, std::string>> cases = {
        {"  标题  ", false, "标题"},
        {"\xe3\x80\x80标题\xe3\x80\x80", false, "标题"},
        {"标\x01\x1b题\x7f", false, "标题"},
        {"一行\n两行", false, "一行两行"},
        {"\n 一行\n两行\r\n", true, "一行\n两行"},
        {"a\tb", true, "ab"},
        {"", true, ""},
    };
    for (const auto& [text, multiLine, cleaned] : cases)
        EXPECT_EQ(ZRN_FeedbackLayerMain::cleanText(text, multiLine), cleaned) << text;
}

TEST_F(FeedbackFormTest, TheServersVerdictIsShownAndTheTextsStay)
{
    ZRN_FeedbackLayerMain* form = openForm();
    ASSERT_NE(form, nullptr);
    // Sent cleaned; the form keeps what was typed. The button waits for the verdict.
    fill(form, " 打不过\x01 ", "第三章\n太难");
    form->onConfirmClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_FALSE(form->getButton()->isEnabled());
    ASSERT_TRUE(waitUntil([this] { return floatingMessages() == std::vector<std::string>{"感谢您的反馈"}; }));
    EXPECT_TRUE(form->getButton()->isEnabled());
    const std::optional<Gate::Feedback> sent = Gate::readFeedback(m_server.framesOf(Gate::kFeedback).at(0));
    ASSERT_TRUE(sent.has_value());
    // The title lost its outer spaces and the control character, while the text below kept its
    // line break as a multi-line field.
    EXPECT_EQ(sent->first, "打不过");
    EXPECT_EQ(sent->second, "第三章\n太难");
    EXPECT_STREQ(form->getTitleBox()->getPlaceHolder(), "");

    // Again at once: too soon, and the texts stay for a later attempt.
    form->onConfirmClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // The messages add up over the test, so the second verdict is the last of two.
    ASSERT_TRUE(waitUntil([this] { return floatingMessages().size() == 2; }));
    EXPECT_EQ(floatingMessages().back(), "一段时间内不可再次提交反馈信息");
    EXPECT_STREQ(form->getTitleBox()->getText(), " 打不过\x01 ");
    EXPECT_EQ(form->getTextField()->getString(), "第三章\n太难");
    // A verdict does not close the form; it is still in the scene.
    EXPECT_NE(form->getParent(), nullptr);
}

// Without a verdict the button comes back when the loading overlay ends.
TEST_F(FeedbackFormTest, TheButtonComesBackWhenNoVerdictArrives)
{
    // With the server silent no verdict comes, which leaves the end of the overlay as the one
    // thing that can free the button.
    m_server.setSilent(true);
    ZRN_FeedbackLayerMain* form = openForm();
    ASSERT_NE(form, nullptr);
    fill(form, "标题", "内容");
    form->onConfirmClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_FALSE(form->getButton()->isEnabled());
    // Stops one second short of the overlay's time; the 1.5 seconds below then pass it by half a
    // second, so the exact frame on which it ends does not matter.
    runFor(ZRN_FeedbackLayerMain::kLoadingSeconds - 1.f);
    EXPECT_FALSE(form->getButton()->isEnabled());
    runFor(1.5f);
    EXPECT_TRUE(form->getButton()->isEnabled());
}

TEST_F(FeedbackFormTest, EveryVerdictCodeHasItsText)
{
    // The position in the list is the verdict code, so the order matters. Code 7 has no words of
    // its own and gives an empty string, as 255 does.
    const std::vector<std::string> texts = {"感谢您的反馈", "功能赞未开放", "一段时间内不可再次提交反馈信息",
                                            "标题不能为空", "标题太长了", "内容不能为空", "内容太长了", ""};
    for (uint8_t code = 0; code < texts.size(); ++code)
        EXPECT_EQ(ZRN_FeedbackLayerMain::resultText(code), texts[code]) << int(code);
    EXPECT_EQ(ZRN_FeedbackLayerMain::resultText(255), "");
}

TEST_F(FeedbackFormTest, AClosedFeedbackShowsNoFields)
{
    setFeedbackOpen(0);
    ZRN_FeedbackLayerMain* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->getTitleBox()->isVisible());
    // The check is on the parent, because the text field is hidden together with the node that
    // holds it.
    EXPECT_FALSE(form->getTextField()->getParent()->isVisible());
}
} // namespace
