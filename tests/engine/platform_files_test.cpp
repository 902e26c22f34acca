#include "engine/platform_files.h"

#include "tests/engine/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string_view>;

// CR LF, a lone CR and LF each end a line; an empty line between two breaks is kept,
// and so is a last line without a break after it.
TEST(FileLines, SplitAtEveryKindOfLineBreak) {
    struct Case {
        std::string_view text;
        Lines lines;
    };
    const Case cases[] = {
        {"a\r\nb\n\nc\n", {"a", "b", "", "c"}},
        {"a\rb\r\rc", {"a", "b", "", "c"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"last", {"last"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitLines(c.text), c.lines) << c.text;
}

TEST(FileLines, ReadFromTheFileAndKeptWhenCopiedOrMoved) {
    ScratchFolder folder;
    FileReader reader(folder.write("notes.txt", "a\r\nb\n\nc\n"));
    FileLines read = reader.readLines();
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.lines, (Lines{"a", "b", "", "c"}));
    // The text is short enough to sit inside the string itself, so a move copies it.
    const FileLines copy = read;
    const FileLines moved = std::move(read);
    for (const FileLines* lines : {&copy, &moved}) {
        EXPECT_EQ(lines->lines, (Lines{"a", "b", "", "c"}));
        EXPECT_EQ(lines->lines[3].data(), lines->text.data() + 6);
    }
}

TEST(FileReader, ReadsWhatIsLeftFromWhereItStands) {
    ScratchFolder folder;
    FileReader reader(folder.write("data.bin", std::string("\x01\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00xyz", 15)));
    EXPECT_EQ(reader.remainingSize(), 15);
    const FileValue<std::uint32_t> small = reader.readU32();
    const FileValue<std::uint64_t> large = reader.readU64();
    EXPECT_TRUE(small.ok && large.ok);
    EXPECT_EQ(small.value, 1u);
    EXPECT_EQ(large.value, 2u);
    EXPECT_EQ(reader.tell(), 12);
    EXPECT_EQ(reader.remainingSize(), 3);
    EXPECT_EQ(reader.readAllBytes().bytes, (std::vector<std::uint8_t>{'x', 'y', 'z'}));
    // Nothing is left: every whole read fails, and so does a value cut short.
    EXPECT_FALSE(reader.readAll().ok);
    EXPECT_FALSE(reader.readLines().ok);
    EXPECT_FALSE(reader.readU32().ok);
}

TEST(FileReader, MissingOrEmptyFilesReadNothing) {
    ScratchFolder folder;
    FileReader missing(folder.path / "missing.txt");
    EXPECT_EQ(missing.file, nullptr);
    EXPECT_EQ(missing.tell(), -1);
    EXPECT_EQ(missing.remainingSize(), 0);
    EXPECT_FALSE(missing.readAll().ok);
    EXPECT_FALSE(missing.readAllBytes().ok);
    EXPECT_FALSE(missing.readU64().ok);
    FileReader empty(folder.write("empty.txt", ""));
    EXPECT_NE(empty.file, nullptr);
    const FileText text = empty.readAll();
    EXPECT_FALSE(text.ok);
    EXPECT_TRUE(text.text.empty());
}

TEST(FileWriter, WritesAppendsAndTouches) {
    ScratchFolder folder;
    const std::filesystem::path file = folder.write("log.txt", "old");
    {
        FileWriter writer(file);
        writer.write("first\n");
        writer.write("\x00\x01", 2);
    }
    EXPECT_EQ(folder.read("log.txt"), std::string("first\n\x00\x01", 8));
    FileAppender appender(file);
    appender.write("second\n");
    appender.close();
    appender.close();  // a second close does nothing
    appender.write("lost");
    EXPECT_EQ(folder.read("log.txt"), std::string("first\n\x00\x01second\n", 15));

    touchFile(file);
    EXPECT_EQ(std::filesystem::file_size(file), 15u);
    touchFile(folder.path / "new.txt");
    EXPECT_TRUE(std::filesystem::exists(folder.path / "new.txt"));
    EXPECT_EQ(std::filesystem::file_size(folder.path / "new.txt"), 0u);
    touchFile(folder.path / "no-such-folder" / "new.txt");  // cannot be opened: nothing happens
    EXPECT_FALSE(std::filesystem::exists(folder.path / "no-such-folder"));
}

}  // namespace
