/*
 * Connects the buttons of a layout to three stored callbacks. The two resolve methods hand out a
 * handler for each name the layout mentions, and a press goes from that handler to callThenClose
 * with the matching callback. setShowDetail has to run before the first press for the callbacks to
 * be set.
 */
#include "framework/windows/ZRN_LayerTipsMessage.h"

using namespace engine;

ZRN_LayerTipsMessage::ZRN_LayerTipsMessage()
{
    m_szResPath = "res/message_layer_tips.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_LayerTipsMessage::~ZRN_LayerTipsMessage() = default;

void ZRN_LayerTipsMessage::onResetWnd() {}

void ZRN_LayerTipsMessage::onFinishedInitialize() {}

bool ZRN_LayerTipsMessage::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEquipEnhance);
    return false;
}

MenuHandler ZRN_LayerTipsMessage::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    // Null stands both for a target other than this window and for a name that matches no handler
    // here.
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerTipsMessage, onCloseClick);
    return nullptr;
}

ControlHandler ZRN_LayerTipsMessage::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerTipsMessage, onConfirmClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerTipsMessage, onBackClicked);
    return nullptr;
}

bool ZRN_LayerTipsMessage::setShowDetail(const TipsCallback& onConfirm, const TipsCallback& onBack,
                                         const TipsCallback& onClose)
{
    // All three are replaced together, so an empty argument clears the callback of an earlier
    // call.
    m_confirmCallback = onConfirm;
    m_backCallback = onBack;
    m_closeCallback = onClose;
    return true;
}

void ZRN_LayerTipsMessage::onCloseClick(Ref*)
{
    callThenClose(m_closeCallback);
}

void ZRN_LayerTipsMessage::onConfirmClicked(Ref*, ControlEvent)
{
    callThenClose(m_confirmCallback);
}

void ZRN_LayerTipsMessage::onBackClicked(Ref*, ControlEvent)
{
    callThenClose(m_backCallback);
}
