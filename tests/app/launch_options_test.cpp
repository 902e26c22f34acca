/*
 * Tests parseLaunchOptions with an argv built the way a program receives one. The cases cover
 * every flag and value option and the edge cases: a value is taken even when it looks like an
 * option, a value option given last sets nothing, names are matched exactly, a repeated option
 * keeps its later value, and a speed that is not a number gives 0.
 */
#include "app/launch_options.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {
LaunchOptions parse(std::initializer_list<const char*> args) {
    // Static, so the strings outlive the call for any pointer into argv that the options keep,
    // such as capture. Each call overwrites the previous call's strings.
    static std::vector<std::string> storage;
    storage.assign(args.begin(), args.end());
    // The program name goes first as argv[0], so parse({}) gives argc 1 with no options.
    storage.insert(storage.begin(), "brimfall");
    std::vector<char*> argv;
    // std::string::data() gives a non-const char* since C++17, which is the element type argv
    // needs.
    for (std::string& s : storage) argv.push_back(s.data());
    LaunchOptions options;
    parseLaunchOptions(options, static_cast<int>(argv.size()), argv.data());
    return options;
}
}  // namespace

TEST(LaunchOptions, NoArgumentsLeaveEverythingOff) {
    const LaunchOptions o = parse({});
    EXPECT_FALSE(o.mute || o.here || o.debug || o.overlays || o.checkLevels || o.report || o.test);
    EXPECT_EQ(o.capture, nullptr);
    EXPECT_TRUE(o.level.empty());
    EXPECT_TRUE(o.soak.empty());
    EXPECT_EQ(o.speed, 0.0f);
}

TEST(LaunchOptions, EveryFlagAndValue) {
    const LaunchOptions o = parse({"--mute", "--here", "--debug", "--overlays", "--checklevels", "--report", "--test",
                                   "--capture", "clip.mp4", "--level", "grass-2-03", "--soak", "menu", "--speed", "2"});
    EXPECT_TRUE(o.mute && o.here && o.debug && o.overlays && o.checkLevels && o.report && o.test);
    ASSERT_NE(o.capture, nullptr);
    EXPECT_STREQ(o.capture, "clip.mp4");
    EXPECT_EQ(o.level, "grass-2-03");
    EXPECT_EQ(o.soak, "menu");
    EXPECT_EQ(o.speed, 2.0f);
}

TEST(LaunchOptions, ValueIsTakenEvenWhenItLooksLikeAnOption) {
    const LaunchOptions o = parse({"--level", "--test"});
    EXPECT_EQ(o.level, "--test");
    EXPECT_FALSE(o.test);
}

TEST(LaunchOptions, ValueOptionAsLastArgumentIsIgnored) {
    const LaunchOptions o = parse({"--mute", "--capture"});
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.capture, nullptr);
    EXPECT_TRUE(parse({"--level"}).level.empty());
    EXPECT_EQ(parse({"--speed"}).speed, 0.0f);
}

TEST(LaunchOptions, NamesMatchExactly) {
    const LaunchOptions o = parse({"--MUTE", "-mute", "--Test", "-level", "x", "--levels", "y", "mute"});
    EXPECT_FALSE(o.mute || o.test);
    EXPECT_TRUE(o.level.empty());
}

TEST(LaunchOptions, LaterValueWins) {
    const LaunchOptions o = parse({"--level", "a", "--level", "b", "--speed", "3", "--speed", "0.5"});
    EXPECT_EQ(o.level, "b");
    EXPECT_EQ(o.speed, 0.5f);
}

TEST(LaunchOptions, SpeedThatIsNotANumberIsZero) {
    EXPECT_EQ(parse({"--speed", "fast"}).speed, 0.0f);
    // "-2" parses as a number, so a negative speed is kept as given; only text that is not a
    // number yields 0.
    EXPECT_EQ(parse({"--speed", "-2"}).speed, -2.0f);
}
