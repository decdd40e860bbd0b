/*
 * Keeps the registered delegates and the one that has the keyboard. Typed text and deletions go to
 * the attached delegate alone, while keyboard notifications go round the whole list through
 * forEach. Both the old and the new delegate can veto a change of attachment, and each is told
 * after the state has changed.
 */
#include "ui/ImeDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

ImeDispatcher* s_instance = nullptr;

}  // namespace

ImeDispatcher* ImeDispatcher::getInstance() {
    if (!s_instance) s_instance = new ImeDispatcher();
    return s_instance;
}

ImeDispatcher* ImeDispatcher::instanceIfAny() { return s_instance; }

void ImeDispatcher::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void ImeDispatcher::addDelegate(ImeDelegate* delegate) {
    // A delegate listed twice would get each notification twice.
    if (delegate && std::find(m_delegates.begin(), m_delegates.end(), delegate) == m_delegates.end()) {
        m_delegates.push_back(delegate);
    }
}

void ImeDispatcher::removeDelegate(ImeDelegate* delegate) {
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate), m_delegates.end());
    // Runs from the delegate's destructor too, so the attachment is dropped without asking
    // canDetachWithIME or calling didDetachWithIME.
    if (m_attached == delegate) m_attached = nullptr;
}

bool ImeDispatcher::attachDelegateWithIME(ImeDelegate* delegate) {
    if (!delegate) return false;
    // Already attached counts as success, without a second didAttachWithIME.
    if (m_attached == delegate) return true;
    if (m_attached && !detachDelegateWithIME(m_attached)) return false;
    if (!delegate->canAttachWithIME()) return false;
    m_attached = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool ImeDispatcher::detachDelegateWithIME(ImeDelegate* delegate) {
    if (!delegate || m_attached != delegate || !delegate->canDetachWithIME()) return false;
    // Cleared before the callback, so isAttachedWithIME is already false inside didDetachWithIME.
    m_attached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void ImeDispatcher::dispatchInsertText(const std::string& text) {
    if (m_attached && !text.empty()) m_attached->insertText(text);
}

void ImeDispatcher::dispatchDeleteBackward() {
    if (m_attached) m_attached->deleteBackward();
}

template <class F>
void ImeDispatcher::forEach(F&& f) {
    const std::vector<ImeDelegate*> delegates = m_delegates;  // a delegate may go away meanwhile
    for (ImeDelegate* d : delegates) {
        // The copy keeps the iteration valid, and this lookup skips delegates removed by an
        // earlier callback. One added meanwhile waits for the next notification.
        if (std::find(m_delegates.begin(), m_delegates.end(), d) != m_delegates.end()) f(d);
    }
}

void ImeDispatcher::dispatchKeyboardWillShow(ImeKeyboardNotificationInfo& info) {
    forEach([&](ImeDelegate* d) { d->keyboardWillShow(info); });
}

void ImeDispatcher::dispatchKeyboardDidShow(ImeKeyboardNotificationInfo& info) {
    forEach([&](ImeDelegate* d) { d->keyboardDidShow(info); });
}

void ImeDispatcher::dispatchKeyboardWillHide(ImeKeyboardNotificationInfo& info) {
    forEach([&](ImeDelegate* d) { d->keyboardWillHide(info); });
}

void ImeDispatcher::dispatchKeyboardDidHide(ImeKeyboardNotificationInfo& info) {
    forEach([&](ImeDelegate* d) { d->keyboardDidHide(info); });
}

}  // namespace engine
