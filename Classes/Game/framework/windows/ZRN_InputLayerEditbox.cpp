/*
 * Shows a text input and hands its content to a callback when OK is pressed. The layout supplies
 * the edit box and the button, whose handler name resolves to onConfirmClicked2(). The callback is
 * read only at the press, so it can be set or replaced at any time before.
 */
#include "framework/windows/ZRN_InputLayerEditbox.h"

#include "ui/ControlButton.h"
#include "ui/EditBox.h"

using namespace engine;

ZRN_InputLayerEditbox::ZRN_InputLayerEditbox()
{
    m_szResPath = "res/message_layer_exitbox.ccbi";
    m_nTouchBlockerMode = kBlockerAllButBottom;
}

ZRN_InputLayerEditbox::~ZRN_InputLayerEditbox() = default;

void ZRN_InputLayerEditbox::onResetWnd() {}

void ZRN_InputLayerEditbox::onFinishedInitialize() {}

bool ZRN_InputLayerEditbox::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditBox);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOk);
    return false;
}

ControlHandler ZRN_InputLayerEditbox::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_InputLayerEditbox, onConfirmClicked2);
    return nullptr;
}

// Null keeps the present placeholder.
void ZRN_InputLayerEditbox::setEditboxPlaceHolder(const char* text)
{
    if (m_pEditBox && text)
        m_pEditBox->setPlaceHolder(text);
}

void ZRN_InputLayerEditbox::setConfirmCallBack(const ConfirmCallback& callback)
{
    m_confirmCallback = callback;
}

void ZRN_InputLayerEditbox::onConfirmClicked2(Ref*, ControlEvent)
{
    if (!m_confirmCallback) {
        popWindow();
        return;
    }
    // The callback may close the box (and replace the callback): keep both alive.
    retain();
    // Balances the retain() later, when the autorelease pool is drained, so the box outlives the
    // callback even if it is closed there.
    autorelease();
    ConfirmCallback callback = m_confirmCallback;
    // The text is copied, so it stays valid if the callback changes the edit box. The pointer
    // passed on lasts only for the call; a callback that needs the text later has to copy it.
    const std::string text = m_pEditBox ? m_pEditBox->getText() : "";
    callback(text.c_str(), this);
}
