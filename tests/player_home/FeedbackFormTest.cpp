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
        ZRN_MsgBuffer body;
        body.writeU8(open);
        ZRN_GameController::getInstance()->onMsgDeliver(Gate::kFeedbackOpenReply, &body);
    }

    ZRN_FeedbackLayerMain* openForm()
    {
        ZRN_FeedbackLayerMain* form = ZRN_FeedbackLayerMain::create();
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

TEST_F(FeedbackFormTest, EmptyFieldsAreRefusedBeforeAnythingIsSent)
{
    ZRN_FeedbackLayerMain* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getTextField()->getPlaceHolder(), "点击输入");
    const std::vector<std::pair<std::string, std::string>> cases = {{"", "内容"}, {"标题", ""}, {"", ""}};
    const std::vector<std::string> texts = {"标题不能为空", "内容不能为空", "标题不能为空"};
    for (const auto& [title, text] : cases)
    {
        fill(form, title, text);
        form->onConfirmClicked(nullptr, engine::ControlEvent::TouchUpInside);
    }
    EXPECT_EQ(floatingMessages(), texts);
    runFrames(2);
    EXPECT_TRUE(m_server.framesOf(Gate::kFeedback).empty());
}

TEST_F(FeedbackFormTest, TheServersVerdictIsShownAndTheTextsStay)
{
    ZRN_FeedbackLayerMain* form = openForm();
    ASSERT_NE(form, nullptr);
    // A title of spaces is not empty: the server decides.
    fill(form, "  ", "打不过第三章");
    form->onConfirmClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([this] { return floatingMessages() == std::vector<std::string>{"感谢您的反馈"}; }));
    const std::optional<Gate::Feedback> sent = Gate::readFeedback(m_server.framesOf(Gate::kFeedback).at(0));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->first, "  ");
    EXPECT_EQ(sent->second, "打不过第三章");
    EXPECT_STREQ(form->getTitleBox()->getPlaceHolder(), "");

    // Again at once: too soon, and the texts stay for a later attempt.
    form->onConfirmClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([this] { return floatingMessages().size() == 2; }));
    EXPECT_EQ(floatingMessages().back(), "一段时间内不可再次提交反馈信息");
    EXPECT_STREQ(form->getTitleBox()->getText(), "  ");
    EXPECT_EQ(form->getTextField()->getString(), "打不过第三章");
    EXPECT_NE(form->getParent(), nullptr);
}

TEST_F(FeedbackFormTest, EveryVerdictCodeHasItsText)
{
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
    EXPECT_FALSE(form->getTextField()->getParent()->isVisible());
}
} // namespace
