/*
 * Checks the sokol log callback's formatting through captured stderr. Levels 0 and 1 print as
 * panic and error, with the message and file:line, and null texts print as null; levels 2 and 3
 * print nothing.
 */
#include "app/sokol_log.h"

#include <gtest/gtest.h>

namespace {
std::string logged(std::uint32_t level, const char* message, const char* file) {
    testing::internal::CaptureStderr();
    logSokolMessage("sg", level, 7, message, 42, file, nullptr);
    return testing::internal::GetCapturedStderr();
}
}  // namespace

TEST(SokolLog, PanicsAndErrorsArePrintedWithNullForMissingTexts) {
    EXPECT_EQ(logged(0, "device lost", "gfx.cpp"), "Sokol [panic] device lost at gfx.cpp:42\n");
    EXPECT_EQ(logged(1, "bad pipeline", nullptr), "Sokol [error] bad pipeline at null:42\n");
    EXPECT_EQ(logged(1, nullptr, "gfx.cpp"), "Sokol [error] null at gfx.cpp:42\n");
}

TEST(SokolLog, WarningsAndInformationAreDropped) {
    EXPECT_EQ(logged(2, "slow", "gfx.cpp"), "");
    EXPECT_EQ(logged(3, "info", "gfx.cpp"), "");
}
