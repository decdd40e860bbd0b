/*
 * Checks symbol lookup in the system maths library and in a library name that cannot be opened.
 */
#include "platform/LazyLibrary.h"

#include <gtest/gtest.h>

using engine::LazyLibrary;

TEST(LazyLibrary, OpensOnFirstUseAndAnswersNullForWhatIsMissing)
{
    LazyLibrary math("libm.so.6");
    using Cos = double (*)(double);
    const auto cosine = reinterpret_cast<Cos>(math.symbol("cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(math.symbol("no_such_function_here"), nullptr);
    // Still open after a miss.
    EXPECT_NE(math.symbol("sin"), nullptr);

    LazyLibrary missing("libno-such-library.so.0");
    EXPECT_EQ(missing.symbol("cos"), nullptr);
    // A second lookup must give null again after the failed open.
    EXPECT_EQ(missing.symbol("cos"), nullptr);
}
