/*
 * Runs a message box whose buttons and callbacks are chosen by the setShowDetail overload that is
 * called. Loading the layout fills the members, then onFinishedInitialize puts a scroll view into
 * the container; content can be shown only after that. Each setShowDetail switches the buttons,
 * stores the callbacks and passes the content to setShowMessage, and a click later hands the
 * matching stored callback to callThenClose.
 */
#include "framework/windows/ZRN_LayerDialogMessage.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ScrollContent.h"

#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

using namespace engine;

namespace {

constexpr float kMiddleTitleFontSize = 28.f;

// Accepts null so that a layout lacking one of the buttons still works.
void showButton(ControlButton* button, bool visible)
{
    if (button)
        button->setVisible(visible);
}

} // namespace

ZRN_LayerDialogMessage::ZRN_LayerDialogMessage()
{
    m_szResPath = "res/message_layer_popupmessage.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_LayerDialogMessage::~ZRN_LayerDialogMessage() = default;

void ZRN_LayerDialogMessage::onResetWnd() {}

void ZRN_LayerDialogMessage::onFinishedInitialize()
{
    // The container must already be assigned from the layout. A scroll view that exists is kept,
    // so a repeated call does not attach a second one.
    if (!m_pScrollView)
        m_pScrollView = ZRN_ScrollContent::attachTo(m_pNodeContainer.get());
}

bool ZRN_LayerDialogMessage::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    // Names are matched only for this box's own members; false tells the caller that nothing was
    // assigned here.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnLeft);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnRight);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnMiddle);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTextTitle);
    return false;
}

MenuHandler ZRN_LayerDialogMessage::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerDialogMessage, onCloseClick);
    return nullptr;
}

ControlHandler ZRN_LayerDialogMessage::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerDialogMessage, onConfirmClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerDialogMessage, onBackClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerDialogMessage, onConfirmClicked2);
    return nullptr;
}

Size ZRN_LayerDialogMessage::getViewSize() const
{
    return m_pScrollView ? m_pScrollView->getViewSize() : Size::ZERO;
}

bool ZRN_LayerDialogMessage::setShowMessage(Node* content)
{
    if (!content || !m_pScrollView)
        return false;
    // Only a label is coloured and wrapped; another kind of node is shown as it is.
    if (auto* label = dynamic_cast<Label*>(content)) {
        // The panel is dark: the text takes the first colour for dark backgrounds.
        NSGameHelper::setLabelColor(label, NSGameHelper::LABEL_COLOR_DEEPBG_TEXT, 1);
        label->updateContent();
        // The width comes from the view and a height of 0 leaves the label free to grow with its
        // lines. This precedes showFromTop because wrapping changes the label's height.
        label->setDimensions(getViewSize().width, 0);
    }
    ZRN_ScrollContent::showFromTop(m_pScrollView.get(), content);
    return true;
}

void ZRN_LayerDialogMessage::setShowDetail(const char* buttonTitle, Node* content, const DialogCallback& onMiddle)
{
    showButton(m_pBtnMiddle.get(), true);
    showButton(m_pBtnLeft.get(), false);
    showButton(m_pBtnRight.get(), false);
    // The other three callbacks keep their values, so the close control still uses what an earlier
    // two-button call stored, if there was one.
    m_middleCallback = onMiddle;
    if (buttonTitle && m_pBtnMiddle) {
        // The new label goes in before the title is set for all states; in the other order the
        // title would be written to the label being replaced.
        m_pBtnMiddle->setTitleLabelForState(Label::createWithSystemFont(buttonTitle, MESSAGEFONT, kMiddleTitleFontSize),
                                            ControlState::Normal);
        // The button shows its state's title in whatever label it holds.
        NSGameHelper::setControlButtonTitleAllState(m_pBtnMiddle.get(), buttonTitle);
    }
    // The result is dropped: with null content the buttons and callbacks still change, while the
    // scroll view keeps what it showed.
    setShowMessage(content);
}

void ZRN_LayerDialogMessage::setShowDetail(const char* leftTitle, const char* rightTitle, Node* content,
                                           const DialogCallback& onLeft, const DialogCallback& onRight,
                                           const DialogCallback& onClose)
{
    showButton(m_pBtnMiddle.get(), false);
    showButton(m_pBtnLeft.get(), true);
    showButton(m_pBtnRight.get(), true);
    // These are stored even when a button is missing from the layout. The middle callback is left
    // as it was, which does no harm while its button is hidden.
    m_leftCallback = onLeft;
    m_rightCallback = onRight;
    m_closeCallback = onClose;
    if (leftTitle && m_pBtnLeft)
        NSGameHelper::setControlButtonTitleAllState(m_pBtnLeft.get(), leftTitle);
    if (rightTitle && m_pBtnRight)
        NSGameHelper::setControlButtonTitleAllState(m_pBtnRight.get(), rightTitle);
    setShowMessage(content);
}

void ZRN_LayerDialogMessage::setTitle(const char* title)
{
    if (title && m_pTextTitle)
        m_pTextTitle->setString(title);
}

void ZRN_LayerDialogMessage::onCloseClick(Ref*)
{
    // The four handlers differ only in the callback they pass on; closing is left to
    // callThenClose, so a handler must not close the box itself.
    callThenClose(m_closeCallback);
}

void ZRN_LayerDialogMessage::onConfirmClicked(Ref*, ControlEvent)
{
    callThenClose(m_leftCallback);
}

void ZRN_LayerDialogMessage::onBackClicked(Ref*, ControlEvent)
{
    callThenClose(m_rightCallback);
}

void ZRN_LayerDialogMessage::onConfirmClicked2(Ref*, ControlEvent)
{
    callThenClose(m_middleCallback);
}
