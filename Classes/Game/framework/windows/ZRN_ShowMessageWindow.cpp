/*
 * Shows a message for as long as its layout's timeline runs: create fills in the text, and onEnter
 * arranges for the window to pop itself when the animation completes.
 */
#include "framework/windows/ZRN_ShowMessageWindow.h"

#include "layout/AnimationManager.h"
#include "ui/Label.h"

using namespace engine;

ZRN_ShowMessageWindow* ZRN_ShowMessageWindow::create(const char* text)
{
    ZRN_ShowMessageWindow* window = initialised(new (std::nothrow) ZRN_ShowMessageWindow());
    // The text comes after initialisation because setMsg needs the label that doAssignCCBMember
    // stores; without a label it does nothing.
    if (window)
        window->setMsg(text);
    return window;
}

ZRN_ShowMessageWindow::ZRN_ShowMessageWindow()
{
    m_szResPath = "res/message_layer_title.ccbi";
}

ZRN_ShowMessageWindow::~ZRN_ShowMessageWindow() = default;

void ZRN_ShowMessageWindow::onEnter()
{
    ZRN_ResWindow::onEnter();
    // Cleared again by onExit, so it never reaches a window that left the scene.
    if (AnimationManager* manager = getAnimationManager())
        manager->setAnimationCompletedCallback([this] { popWindow(); });
}

bool ZRN_ShowMessageWindow::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTextMessage);
    return false;
}

void ZRN_ShowMessageWindow::setMsg(const char* text)
{
    if (text && m_pTextMessage)
        m_pTextMessage->setString(text);
}
