#ifndef ZRN_ACCOUNT_ZRN_ACCOUNTINPUT_H
#define ZRN_ACCOUNT_ZRN_ACCOUNTINPUT_H

#include <string>

namespace engine
{
class EditBox;
}

// The input rules of the account windows (account centre, guest binding): the edit boxes'
// setup with their maximum lengths, and the checks of a new account, each refusal shown to
// the player.
class ZRN_AccountInput
{
public:
    static constexpr int kMaxAccountLength = 32;
    static constexpr int kMaxPasswordLength = 32;
    static constexpr int kMaxPhoneLength = 20;

    // Single line, black text; a password box hides its input; the phone box takes a phone
    // number.
    static void setupAccountBox(engine::EditBox* box);
    static void setupPasswordBox(engine::EditBox* box);
    static void setupPhoneBox(engine::EditBox* box);
    // The box's text; empty without a box.
    static std::string textOf(const engine::EditBox* box);

    // Account and passwords of a new account, in order: account empty, account holding a
    // forbidden word, a password empty, the passwords differing, a password character other
    // than a-z, A-Z, 0-9. True when none applies.
    static bool checkAccount(const std::string& account, const std::string& password1, const std::string& password2,
                             const std::string& phone);
    // Letters and digits only; otherwise the "错误" box. True when the password passes.
    static bool checkPasswordCharacters(const std::string& password);
};

#endif
