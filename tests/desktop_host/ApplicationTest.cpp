/*
 * Checks that a newly created Application becomes the one getInstance() returns, that destroying
 * an older one changes nothing, and that destroying the current one leaves null.
 */
#include "platform/Application.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Application;

namespace {

struct Delegate : Application {
    int launches = 0;
    bool applicationDidFinishLaunching() override { return ++launches > 0; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

} // namespace

TEST(Application, TheLastCreatedIsCurrentUntilItIsDestroyed)
{
    // Holds only if nothing else in this process has left an Application current before the test
    // starts.
    EXPECT_EQ(Application::getInstance(), nullptr);
    auto first = std::make_unique<Delegate>();
    EXPECT_EQ(Application::getInstance(), first.get());
    auto second = std::make_unique<Delegate>();
    EXPECT_EQ(Application::getInstance(), second.get());
    // Called through the instance pointer, so the counters show which delegate was reached.
    Application::getInstance()->applicationDidFinishLaunching();
    EXPECT_EQ(second->launches, 1);
    EXPECT_EQ(first->launches, 0);
    first.reset(); // an older one going leaves the current one alone
    EXPECT_EQ(Application::getInstance(), second.get());
    second.reset();
    EXPECT_EQ(Application::getInstance(), nullptr);
}
