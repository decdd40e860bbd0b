/*
 * Ties registration with the dispatcher to the delegate's lifetime and forwards its attach and
 * detach requests.
 */
#include "ui/ImeDelegate.h"

#include "ui/ImeDispatcher.h"

namespace engine {

ImeDelegate::ImeDelegate() { ImeDispatcher::getInstance()->addDelegate(this); }

ImeDelegate::~ImeDelegate() {
    // getInstance here would create a new dispatcher merely to leave it.
    if (ImeDispatcher* d = ImeDispatcher::instanceIfAny()) d->removeDelegate(this);
}

bool ImeDelegate::attachWithIME() { return ImeDispatcher::getInstance()->attachDelegateWithIME(this); }

bool ImeDelegate::detachWithIME() { return ImeDispatcher::getInstance()->detachDelegateWithIME(this); }

bool ImeDelegate::isAttachedWithIME() const {
    ImeDispatcher* d = ImeDispatcher::instanceIfAny();
    return d && d->getAttachedDelegate() == this;
}

// Returned by reference, so the empty text must outlive the call.
const std::string& ImeDelegate::getContentText() const {
    static const std::string empty;
    return empty;
}

}  // namespace engine
