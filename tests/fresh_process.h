// Checks that need the process-wide state of a new run of the game: the random
// generators' start words, flags that are set once and never cleared.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

// Runs `body` in a fresh process and expects what it writes to standard error to
// match `pattern`. gtest's "threadsafe" death-test style starts the test program
// anew and runs only the current test, from its beginning, up to this call; so
// whatever the test did before the call is done again in the fresh process, and
// `body` sees the results of that, not the ones of this process.
inline void expectInFreshProcess(const std::function<void()>& body, const std::string& pattern) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            body();
            std::fflush(stderr);
            std::exit(0);
        },
        testing::ExitedWithCode(0), pattern);
    GTEST_FLAG_SET(death_test_style, style);
}
