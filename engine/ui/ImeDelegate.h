#pragma once

#include <string>

#include "base/Types.h"

namespace engine {

// Where the on-screen keyboard appears (or goes), in GL points.
struct ImeKeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0.0f;
};

// Something that takes text from the input method (the platform keyboard). Registered with the
// ImeDispatcher for its whole life; at most one delegate is attached at a time.
class ImeDelegate {
public:
    ImeDelegate();
    virtual ~ImeDelegate();
    ImeDelegate(const ImeDelegate&) = delete;
    ImeDelegate& operator=(const ImeDelegate&) = delete;

    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    virtual bool canAttachWithIME() { return true; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return true; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const std::string& text) { (void)text; }
    virtual void deleteBackward() {}
    virtual const std::string& getContentText() const;

    virtual void keyboardWillShow(ImeKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(ImeKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(ImeKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(ImeKeyboardNotificationInfo& info) { (void)info; }
};

}  // namespace engine
