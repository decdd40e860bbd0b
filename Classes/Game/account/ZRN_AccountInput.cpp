/*
 * Prepares the edit boxes of the account windows and vets what was typed for a new account. The
 * three setup methods share one helper, and the checks stop at the first refusal, so the player
 * sees one message at a time.
 */
#include "account/ZRN_AccountInput.h"

#include "framework/windows/ZRN_ResWindow.h"
#include "social/ZRN_DirtyWordsManager.h"

#include "ui/EditBox.h"

using namespace engine;

namespace
{
void setupBox(EditBox* box, int maxLength, EditBox::InputMode mode)
{
    if (!box)
        return;
    box->setInputMode(mode);
    box->setMaxLength(maxLength);
    box->setFontColor(Color3B::BLACK);
}
} // namespace

void ZRN_AccountInput::setupAccountBox(EditBox* box)
{
    setupBox(box, kMaxAccountLength, EditBox::InputMode::SingleLine);
}

void ZRN_AccountInput::setupPasswordBox(EditBox* box)
{
    setupBox(box, kMaxPasswordLength, EditBox::InputMode::SingleLine);
    // setupBox skips a null box for itself only, so this later call needs its own test.
    if (box)
        box->setInputFlag(EditBox::InputFlag::Password);
}

void ZRN_AccountInput::setupPhoneBox(EditBox* box)
{
    setupBox(box, kMaxPhoneLength, EditBox::InputMode::PhoneNumber);
}

std::string ZRN_AccountInput::textOf(const EditBox* box)
{
    return box ? std::string(box->getText()) : std::string();
}

bool ZRN_AccountInput::checkAccount(const std::string& account, const std::string& password1,
                                    const std::string& password2, const std::string&)
{
    if (account.empty())
    {
        ZRN_ResWindow::showMessage("账号不能为空");
        return false;
    }
    if (ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance()->checkDirtyWords(account))
    {
        ZRN_ResWindow::showMessage("账户包含非法字符");
        return false;
    }
    // Two empty passwords would compare equal below, so they have to be caught first.
    if (password1.empty() || password2.empty())
    {
        ZRN_ResWindow::showMessage("密码不能为空");
        return false;
    }
    if (password1 != password2)
    {
        ZRN_ResWindow::showMessage("两次输入密码不相同");
        return false;
    }
    // Both passwords are equal by now, so checking one covers the other.
    return checkPasswordCharacters(password1);
}

bool ZRN_AccountInput::checkPasswordCharacters(const std::string& password)
{
    for (char c : password)
    {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // "abc12" passes, while "abc_1" stops at the underscore. An empty password passes, so a
        // caller that forbids it must test for that first, as checkAccount does.
        if (!letterOrDigit)
        {
            ZRN_ResWindow::showMessage("错误", "密码只能用数字和字母", "确定", nullptr);
            return false;
        }
    }
    return true;
}
