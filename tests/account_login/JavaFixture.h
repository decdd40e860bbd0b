#ifndef ZRN_TESTS_ACCOUNT_LOGIN_JAVAFIXTURE_H
#define ZRN_TESTS_ACCOUNT_LOGIN_JAVAFIXTURE_H

#include "JavaShell.h"
#include "LoginFixture.h"

// A sign-in test against the stand-in Java shell in the process's Java VM, which has loaded
// the game library as the application does.
class JavaFixture : public LoginFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    static zrntest::JavaShell& shell();
    static std::vector<std::string> methodsCalled();
};

#endif
