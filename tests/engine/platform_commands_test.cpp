#include "engine/platform_commands.h"

#include "tests/engine/scoped_variable.h"
#include "tests/engine/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The command line is the program, a blank and the arguments, read by the shell,
// with standard error sent along with standard output.
TEST(RunCommand, CollectsBothStreamsAndTheExitCode) {
    struct Case {
        std::string program;
        std::string arguments;
        std::int32_t exitCode;
        std::string output;
    };
    const Case cases[] = {
        {"sh", "-c 'echo out; echo err >&2; exit 3'", 3, "out\nerr\n"},
        {"printf", "'%s|' a 'b c'", 0, "a|b c|"},
        {"kill", "-TERM $$", 128 + 15, ""},  // the shell itself ends by the signal
    };
    for (const Case& c : cases) {
        const CommandResult result = runCommand(c.program, c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.program << " " << c.arguments;
        EXPECT_EQ(result.output, c.output) << c.program << " " << c.arguments;
    }
}

TEST(RunCommand, OutputLongerThanOneChunkAndMissingPrograms) {
    const CommandResult lines = runCommand("yes", "| head -c 10000");
    EXPECT_EQ(lines.exitCode, 0);
    EXPECT_EQ(lines.output.size(), 10000u);
    const CommandResult missing = runCommand("brimfall-no-such-program", "");
    EXPECT_EQ(missing.exitCode, 127);
    EXPECT_NE(missing.output.find("not found"), std::string::npos) << missing.output;
}

// The opener gets the address as its one argument: no shell reads it, so what
// would be a command substitution in a shell stays text.
TEST(OpenUrl, HandsTheAddressToTheOpenerWithoutAShell) {
    ScratchFolder folder;
    const std::filesystem::path opener = folder.write(
        "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$OPENED.part\" && mv \"$OPENED.part\" \"$OPENED\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = folder.path.string() + ":" + std::getenv("PATH");
    ScopedVariable searchPath("PATH", path.c_str());
    ScopedVariable opened("OPENED", (folder.path / "opened").c_str());

    const std::string url = "https://example.com/a b?x=1&y=$(touch " + (folder.path / "pwned").string() + ");z";
    openUrl(url);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(folder.path / "opened") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(folder.read("opened"), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path / "pwned"));
}

}  // namespace
