/*
 * Gives tournament rows their shared label helpers and replay click binding, and passes replay
 * requests up the node tree to a delegate.
 */
#include "arena/ZRN_RaceRow.h"

#include "arena/ZRN_RaceRecordDelegate.h"
#include "ui/Label.h"

ZRN_RaceRow::~ZRN_RaceRow() = default;

engine::ControlHandler ZRN_RaceRow::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_RaceRow, onReplayClicked);
    return nullptr;
}

void ZRN_RaceRow::outlineRed(engine::Label* label, int width)
{
    if (!label)
        return;
    label->setTextColor(engine::Color4B::WHITE);
    label->enableOutline(engine::Color4B::RED, width);
}

void ZRN_RaceRow::setText(engine::Label* label, const std::string& text)
{
    if (label)
        label->setString(text);
}

bool ZRN_RaceRow::requestReplay(uint64_t uid, const std::string& atkName, const std::string& defName)
{
    // The search starts at the row itself and skips a node without a parent, even if it is a
    // delegate. The cast is dynamic because the delegate is a mixin unrelated to Node. True means
    // a delegate was asked; it may still decline to send.
    for (engine::Node* node = this; node; node = node->getParent())
        if (node->getParent())
            if (auto* delegate = dynamic_cast<ZRN_RaceRecordDelegate*>(node))
            {
                delegate->onRecrodRequest(uid, atkName, defName);
                return true;
            }
    return false;
}
