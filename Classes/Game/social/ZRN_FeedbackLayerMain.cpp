/*
 * Takes feedback from typed text to the server's verdict. onFinishedInitialize builds the text
 * field and hides the inputs while feedback is closed. onConfirmClicked cleans and checks both
 * texts, disables the button, starts a timer and sends. The reply and the timer both lead to
 * stopWaiting, so whichever comes first gives the button back.
 */
#include "social/ZRN_FeedbackLayerMain.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/Sequence.h"
#include "base/Utf.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "ui/ControlButton.h"
#include "ui/EditBox.h"
#include "ui/TextField.h"

namespace
{
constexpr float kTextFontSize = 24.f;
// The action that gives the button back when no verdict comes.
constexpr int kWaitingTag = 135;
// A character takes at most four bytes.
constexpr size_t kBytesPerCharacter = 4;

bool tooLong(const std::string& text, size_t characters)
{
    // The byte test refuses without counting: 121 bytes cannot be 30 characters or fewer. 40
    // characters of three bytes, 120 in all, pass it and fail on the count.
    return text.size() > characters * kBytesPerCharacter || engine::Utf::utf8Length(text) > characters;
}

// Needs at < text.size(). The length is written only when the result is true, so callers must not
// read it otherwise. Near the end of the text the three-byte comparison sees a shorter piece and
// does not match.
bool isBlank(const std::string& text, size_t at, size_t& length)
{
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
    {
        length = 1;
        return true;
    }
    // The ideographic space U+3000.
    if (text.compare(at, 3, "\xe3\x80\x80") == 0)
    {
        length = 3;
        return true;
    }
    return false;
}
} // namespace

ZRN_FeedbackLayerMain::ZRN_FeedbackLayerMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    msgRegister(kFeedbackReply);
}

ZRN_FeedbackLayerMain::~ZRN_FeedbackLayerMain() = default;

ZRN_FeedbackLayerMain* ZRN_FeedbackLayerMain::create()
{
    return initialised(new ZRN_FeedbackLayerMain());
}

bool ZRN_FeedbackLayerMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditTitle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeTextFeild);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOk);
    return false;
}

engine::MenuHandler ZRN_FeedbackLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_FeedbackLayerMain, onCloseClick);
    return nullptr;
}

engine::ControlHandler ZRN_FeedbackLayerMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_FeedbackLayerMain, onConfirmClicked);
    return nullptr;
}

void ZRN_FeedbackLayerMain::onFinishedInitialize()
{
    if (m_pNodeTextFeild)
    {
        const engine::Size area = m_pNodeTextFeild->getContentSize();
        m_pTextField = engine::TextField::create("点击输入", "", kTextFontSize);
        if (m_pTextField)
        {
            // Off, so that the area set next decides the size instead of the content.
            m_pTextField->ignoreContentAdaptWithSize(false);
            m_pTextField->setTextAreaSize(area);
            m_pTextField->setTouchEnabled(true);
            m_pTextField->setTouchAreaEnabled(true);
            m_pTextField->setTouchSize(area);
            m_pTextField->setMultiLine(true);
            m_pTextField->setMaxLengthEnabled(true);
            m_pTextField->setMaxLength(kMaxTextLength);
            m_pTextField->setTextHorizontalAlignment(engine::TextHAlignment::Left);
            m_pTextField->setTextVerticalAlignment(engine::TextVAlignment::Top);
            m_pTextField->setTextColor(engine::Color4B(0, 0, 0, 255));
            m_pTextField->setPosition(engine::Vec2(area.width / 2, area.height / 2));
            m_pNodeTextFeild->addChild(m_pTextField.get());
        }
    }
    if (m_pEditTitle)
    {
        m_pEditTitle->setFontColor(engine::Color3B(0, 0, 0));
        m_pEditTitle->setMaxLength(kMaxTitleLength);
    }
    // Read once here, so a later change of the setting does not reach a form already open.
    const bool open = ZRN_GameController::getInstance()->getFeedbackOpen() != 0;
    for (engine::Node* field : {static_cast<engine::Node*>(m_pEditTitle.get()), m_pNodeTextFeild.get(),
                                static_cast<engine::Node*>(m_pBtnOk.get())})
        if (field)
            field->setVisible(open);
}

void ZRN_FeedbackLayerMain::onCloseClick(engine::Ref*)
{
    popWindow();
}

void ZRN_FeedbackLayerMain::onConfirmClicked(engine::Ref*, engine::ControlEvent)
{
    // Line breaks are dropped from the title, "a\nb" becoming "ab", but stay in the text. The
    // cleaned copies are checked and sent; the fields keep what was typed.
    const std::string title = cleanText(m_pEditTitle ? m_pEditTitle->getText() : "", false);
    const std::string text = cleanText(m_pTextField ? m_pTextField->getString() : "", true);
    // The first failure wins, title before text. A title of blanks only is already empty here and
    // gets the first message.
    const char* refusal = title.empty()                       ? "标题不能为空"
                          : tooLong(title, kMaxTitleLength) ? "标题太长了"
                          : text.empty()                      ? "内容不能为空"
                          : tooLong(text, kMaxTextLength)   ? "内容太长了"
                                                              : nullptr;
    if (refusal)
    {
        showMessage(refusal);
        return;
    }
    showLoading(kLoadingSeconds, nullptr);
    // Keeps a second click from sending again while the verdict is awaited.
    if (m_pBtnOk)
        m_pBtnOk->setEnabled(false);
    // Runs on this form, so it ends with it.
    engine::Action* waiting = runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(kLoadingSeconds)), engine::CallFunc::create([this] { stopWaiting(); })));
    // The tag is how stopWaiting finds this timer.
    if (waiting)
        waiting->setTag(kWaitingTag);
    ZRN_GameController::getInstance()->send_feedback(title, text);
}

void ZRN_FeedbackLayerMain::stopWaiting()
{
    // On a reply the pending timer must go, or it would enable the button in the middle of a later
    // attempt.
    stopActionByTag(kWaitingTag);
    if (m_pBtnOk)
        m_pBtnOk->setEnabled(true);
}

std::string ZRN_FeedbackLayerMain::cleanText(const std::string& text, bool multiLine)
{
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Tabs and carriage returns go too, so "\r\n" leaves "\n" in a multi-line text. Bytes of
        // multi-byte UTF-8 characters are 0x80 or above, so none of them is cut.
        if ((byte < 0x20 && !(multiLine && c == '\n')) || byte == 0x7f)
            continue;
        kept += c;
    }
    size_t begin = 0;
    size_t length = 0;
    // Steps by 1 or 3 bytes, so begin stays on a character boundary.
    while (begin < kept.size() && isBlank(kept, begin, length))
        begin += length;
    size_t end = kept.size();
    // Trims from the back, trying a one-byte blank, then the three-byte one. For "hi", U+3000 and
    // a space, end goes 6, 5, 2. It never passes begin, so a text of blanks only gives an empty
    // string.
    for (;;)
    {
        size_t at = end;
        if (at > begin && isBlank(kept, at - 1, length) && length == 1)
            end = at - 1;
        else if (at >= begin + 3 && isBlank(kept, at - 3, length) && length == 3)
            end = at - 3;
        else
            break;
    }
    return kept.substr(begin, end - begin);
}

std::string ZRN_FeedbackLayerMain::resultText(uint8_t code)
{
    // The verdict code is the index, so the order must follow the server's numbering. Codes from 7
    // up have no entry and give an empty string.
    static const char* const kTexts[] = {"感谢您的反馈", "功能赞未开放", "一段时间内不可再次提交反馈信息",
                                         "标题不能为空", "标题太长了",   "内容不能为空",
                                         "内容太长了"};
    return code < sizeof(kTexts) / sizeof(kTexts[0]) ? kTexts[code] : std::string();
}

void ZRN_FeedbackLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number != kFeedbackReply)
        return;
    removeLoading();
    // Done before the body is read, so an unreadable or unknown verdict also ends the wait.
    stopWaiting();
    uint8_t code = 0;
    if (!ZRN_MsgFieldReader(*body).into(code))
        return;
    const std::string text = resultText(code);
    if (text.empty())
        return;
    if (code == 0 && m_pEditTitle)
        m_pEditTitle->setPlaceHolder("");
    showMessage(text.c_str());
}
