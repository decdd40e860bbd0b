/*
 * Implements a test window that logs how the layout loader uses it. The constructor stores path,
 * blocker mode and tutorial flag in the base class fields, and create() then passes the object to
 * initialised(). While the layout is read, the overrides note each member offered and supply the
 * click handlers; the handlers only count.
 */
#include "ProbeWindow.h"

#include "textures/Texture.h"

using namespace engine;

ProbeWindow::ProbeWindow(const std::string& layout, int blockerMode, bool forceTutorial)
{
    m_szResPath = layout;
    m_nTouchBlockerMode = blockerMode;
    m_bForceTutorial = forceTutorial;
}

ProbeWindow* ProbeWindow::create(const std::string& layout, int blockerMode, bool forceTutorial)
{
    return initialised(new ProbeWindow(layout, blockerMode, forceTutorial));
}

FoldingWindow* FoldingWindow::create(const std::string& layout)
{
    return initialised(new FoldingWindow(layout, kBlockerNone, true));
}

bool ProbeWindow::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    // Logged as unbound first, then corrected below once the outcome is known.
    offers.push_back({target == this, memberName, false});
    formatWhileReading = Texture::getDefaultAlphaPixelFormat();
    // ZRN_ASSIGN_MEMBER returns from the function around it on a match; the lambda confines that
    // return so the result can still be logged.
    bool bound = [&] {
        if (target != this)
            return false;
        ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOk);
        ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCaption);
        return false;
    }();
    offers.back().bound = bound;
    return bound;
}

MenuHandler ProbeWindow::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ProbeWindow, onCloseClicked);
    return nullptr;
}

ControlHandler ProbeWindow::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ProbeWindow, onOkClicked);
    return nullptr;
}

void ProbeWindow::onResetWnd()
{
    ++resets;
}

void ProbeWindow::onFinishedInitialize()
{
    // Recorded before the base call, which runs onResetWnd().
    membersBoundAtFinish = m_pBtnOk && m_pLabelCaption;
    childrenAtFinish = getChildrenCount();
    ZRN_ResWindow::onFinishedInitialize();
}

void ProbeWindow::onOkClicked(Ref*, ControlEvent)
{
    ++okClicks;
}

void ProbeWindow::onCloseClicked(Ref*)
{
    ++closeClicks;
}
