/*
 * Checks how LevelObject reads typed values from its key/value properties, and how
 * levelObjectTypeName names type numbers. Each reader takes the first property with the key and
 * falls back to a default when the key is absent. The integer reader also falls back when the text
 * doesn't parse, while the float reader yields 0.
 */
#include "game/world/levels/level.h"

#include <gtest/gtest.h>

namespace {

// The readers treat every key alike, so these stand for any property.
constexpr std::uint32_t key = 7;
constexpr std::uint32_t otherKey = 8;
constexpr std::uint32_t unusedKey = 9;

LevelObject objectWith(std::string_view value) { return LevelObject{.properties = {{key, value}}}; }

}  // namespace

TEST(LevelProperty, IntegerForm) {
    struct Case {
        std::string_view text;
        std::int32_t expected;
    };
    // Leading digits with an optional minus are read and the rest is ignored, so "249.0" gives 249
    // and "12abc" gives 12. A leading space or plus, no digits, or a value outside the 32-bit
    // range gives the default -5.
    const Case cases[] = {
        {"42", 42},         {"-17", -17},      {"249.0", 249},   {"12abc", 12},
        {"", -5},           {"abc", -5},       {"-", -5},        {" 3", -5},
        {"+3", -5},         {"2147483647", 2147483647},          {"2147483648", -5},
        {"-2147483648", -2147483647 - 1},      {"99999999999", -5},
    };
    for (const Case& c : cases) EXPECT_EQ(objectWith(c.text).intProperty(key, -5), c.expected) << c.text;
    EXPECT_EQ(objectWith("8").intProperty(unusedKey, -5), -5) << "absent key";
    EXPECT_EQ(objectWith("abc").intProperty(key), 0) << "the default default is 0";
}

TEST(LevelProperty, FloatForm) {
    struct Case {
        std::string_view text;
        float expected;
    };
    // Unlike the integer form, this one accepts leading blanks and exponents, and text with no
    // number reads as 0.0 rather than the default 9.0.
    const Case cases[] = {
        {"249.0", 249.0f}, {"0.5", 0.5f}, {"-2.25", -2.25f}, {"  7.5", 7.5f},
        {"3.5xyz", 3.5f},  {"abc", 0.0f}, {"", 0.0f},        {"1e2", 100.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(objectWith(c.text).floatProperty(key, 9.0f), c.expected) << c.text;
    EXPECT_EQ(objectWith("2").floatProperty(otherKey, 9.0f), 9.0f) << "absent key";
}

TEST(LevelProperty, FloatReadsOnlyItsOwnText) {
    // The value is a view without a terminating zero: the digits after it must not count.
    constexpr std::string_view storage = "12345";
    // substr(0, 2) is "12"; reading on into the "345" that follows it in memory would give 12345.
    EXPECT_EQ(objectWith(storage.substr(0, 2)).floatProperty(key, 0.0f), 12.0f);
    EXPECT_EQ(objectWith(storage.substr(0, 2)).intProperty(key), 12);
}

TEST(LevelProperty, BooleanForm) {
    struct Case {
        std::string_view text;
        bool expected;
    };
    // Only the exact texts "1" and "true" are on; other case, added spacing or other numbers make
    // it false.
    const Case cases[] = {
        {"1", true},      {"true", true},   {"0", false},  {"false", false}, {"TRUE", false},
        {"yes", false},   {"3", false},     {"", false},   {"true ", false}, {"11", false},
    };
    for (const Case& c : cases) EXPECT_EQ(objectWith(c.text).boolProperty(key), c.expected) << c.text;
    EXPECT_FALSE(objectWith("1").boolProperty(otherKey)) << "absent key";
}

TEST(LevelProperty, FirstPropertyOfAKeyDecides) {
    const LevelObject object{.properties = {{key, "first"}, {otherKey, "10"}, {key, "second"}, {otherKey, "20"}}};
    EXPECT_EQ(object.textProperty(key), "first");
    EXPECT_EQ(object.intProperty(otherKey), 10);
    EXPECT_EQ(object.textProperty(unusedKey), "");
}

TEST(LevelObjectTypeName, NamesAndOutOfRange) {
    EXPECT_EQ(levelObjectTypeName(0u), "Empty");
    EXPECT_EQ(levelObjectTypeName(LevelObjectType::TriggerWin), "TriggerWin");
    // 77 is the last named type and 78 the first unnamed one; the loop below checks that every
    // type below levelObjectTypeCount has a name.
    EXPECT_EQ(levelObjectTypeName(77u), "Wind");
    EXPECT_EQ(levelObjectTypeName(78u), "?");
    EXPECT_EQ(levelObjectTypeName(4294967295u), "?");
    for (std::uint32_t type = 0; type < levelObjectTypeCount; ++type) EXPECT_NE(levelObjectTypeName(type), "?");
}
