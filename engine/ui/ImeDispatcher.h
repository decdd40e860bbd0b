#pragma once

#include <string>
#include <vector>

#include "ui/ImeDelegate.h"

namespace engine {

// The input method: hands typed text to the attached delegate and keyboard notifications to
// every delegate. Hosts (and tests) call the dispatch functions for the platform keyboard.
class ImeDispatcher {
public:
    static ImeDispatcher* getInstance();
    // Null when none exists (delegates dying after the dispatcher).
    static ImeDispatcher* instanceIfAny();
    static void destroyInstance();

    void addDelegate(ImeDelegate* delegate);
    void removeDelegate(ImeDelegate* delegate);
    // Detaches the attached delegate first; false when either refuses.
    bool attachDelegateWithIME(ImeDelegate* delegate);
    bool detachDelegateWithIME(ImeDelegate* delegate);
    ImeDelegate* getAttachedDelegate() const { return m_attached; }
    bool isKeyboardShown() const { return m_attached != nullptr; }

    void dispatchInsertText(const std::string& text);
    void dispatchDeleteBackward();
    void dispatchKeyboardWillShow(ImeKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(ImeKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(ImeKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(ImeKeyboardNotificationInfo& info);

private:
    ImeDispatcher() = default;
    template <class F>
    void forEach(F&& f);

    std::vector<ImeDelegate*> m_delegates;
    ImeDelegate* m_attached = nullptr;
};

}  // namespace engine
