#include "JavaFixture.h"
#include "PopUps.h"

#include "account/ZRN_AndroidSdkMain.h"
#include "account/ZRN_AndroidSdkProxy.h"
#include "account/ZRN_SdkManager.h"
#include "jni/JniHelper.h"

#include <gtest/gtest.h>

namespace
{
// The Java VM runs a shell whose helper class lacks every method the library calls.
class SdkJavaPartialTest : public JavaFixture
{
};

TEST_F(SdkJavaPartialTest, MissingMethodsAreSkippedAndGettersGiveTheirDefaults)
{
    ASSERT_NE(engine::JniHelper::getJavaVM(), nullptr);
    // Even getDevID, which the shell has, but not with the descriptor the library asks for.
    expectDefaultsOfAShellWithoutMethods();
    EXPECT_TRUE(shell().clean());
}
}
