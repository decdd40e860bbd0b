/*
 * Gives both result windows one shared exit. A button and the timed close end in the same goClose,
 * where the m_bLeft flag lets only the first one through.
 */
#include "battle/ZRN_ResultLayerBase.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/Sequence.h"

ZRN_ResultLayerBase::ZRN_ResultLayerBase()
{
    m_nTouchBlockerMode = kBlockerFullScreen;
}

bool ZRN_ResultLayerBase::beginLeaving()
{
    if (m_bLeft)
        return false;
    m_bLeft = true;
    return true;
}

bool ZRN_ResultLayerBase::callBack(const Callback& callback)
{
    if (!callback)
        return false;
    // The callback may take the window, or the whole scene, away.
    retain();
    // Pairs with the retain above, but the reference is dropped when the pool drains, so this
    // stays valid after the call returns.
    autorelease();
    // A copy, because the callback may replace the stored one while it is running.
    const Callback call = callback;
    call(this);
    return true;
}

void ZRN_ResultLayerBase::goClose()
{
    if (!beginLeaving())
        return;
    if (!callBack(m_closeCallback))
        popWindow();
}

void ZRN_ResultLayerBase::delayClickOk(float seconds)
{
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this] { goClose(); }), nullptr));
}

bool ZRN_ResultLayerBase::showTitle(engine::Node* holder, const char* layout)
{
    if (!holder)
        return false;
    // Cleared before the layout is checked, so a null layout still removes the old title.
    holder->removeAllChildren();
    if (!layout)
        return false;
    engine::Node* title = loadSingleCcb(layout, nullptr);
    if (!title)
        return false;
    holder->addChild(title);
    return true;
}
