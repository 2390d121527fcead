/*
 * Checks how the shared FileUtils turns a name into a file and reads it. The fixture folders base
 * and override hold files of the same name with different text, so the text that comes back tells
 * which file won. Each search test first sets the paths it needs, then reads, and later tests
 * cover missing files, exact bytes and the writable directory, which is kept apart from the
 * search.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "support/HeadlessFixture.h"

using engine::FileUtils;

namespace {

// Ends in a slash because folder names are appended to it directly.
const std::string kRoot = OUTPOST_FIXTURES "/engine/filesearch/";

class FileUtilsSearch : public HeadlessFixture {
protected:
    FileUtilsSearch() : HeadlessFixture(kRoot + "base") {}
    FileUtils& files() { return FileUtils::shared(); }
};

TEST_F(FileUtilsSearch, SearchPathsAreTriedInOrder)
{
    struct Case {
        const char* what;
        std::vector<std::string> paths;
        std::string name;
        std::string expected;   // contents, or "" when not found
    };
    // The search stops at the first path that holds the name. The third case also shows that a
    // path may end in a slash or not, and the fourth finds a file in base although base is not
    // among the search paths.
    const std::vector<Case> cases = {
        {"the first path that has it wins", {kRoot + "override", kRoot + "base"}, "data/table.txt", "override\n"},
        {"order matters", {kRoot + "base", kRoot + "override"}, "data/table.txt", "base\n"},
        {"later paths fill the gaps", {kRoot + "override", kRoot + "base/"}, "data/only_base.txt", "only in base"},
        {"an absolute path passes through", {kRoot + "override"}, kRoot + "base/data/table.txt", "base\n"},
        {"a directory is not a file", {kRoot + "base"}, "data", ""},
        {"missing everywhere", {kRoot + "override", kRoot + "base"}, "data/none.txt", ""},
    };
    for (const Case& c : cases) {
        files().setSearchPaths(c.paths);
        const auto text = files().getStringFromFile(c.name);
        // value_or("") makes a missing file look like an empty one; the isFileExist() check below
        // tells them apart.
        EXPECT_EQ(text.value_or(""), c.expected) << c.what;
        EXPECT_EQ(files().isFileExist(c.name), !c.expected.empty()) << c.what;
    }
}

TEST_F(FileUtilsSearch, APreferredFolderIsTriedFirstBelowEachPathAndFallsBackToTheShared)
{
    files().setSearchPaths({kRoot + "base"});
    files().setPreferredFolder("lang/en");
    EXPECT_EQ(files().getStringFromFile("data/table.txt").value_or(""), "base in English\n");
    EXPECT_EQ(files().getStringFromFile("data/only_base.txt").value_or(""), "only in base") << "nothing of its own: the shared";
    files().setSearchPaths({kRoot + "override", kRoot + "base"});
    // The preferred folder is tried within one search path before moving on to the next. The plain
    // file in override therefore beats the English one in base, which comes later.
    EXPECT_EQ(files().getStringFromFile("data/table.txt").value_or(""), "override\n") << "the paths keep their order";
    files().setPreferredFolder("");
    files().setSearchPaths({kRoot + "base"});
    EXPECT_EQ(files().getStringFromFile("data/table.txt").value_or(""), "base\n");
}

TEST_F(FileUtilsSearch, AMissingFileIsNothingAndOneLogLine)
{
    clearLog();
    EXPECT_FALSE(files().getFileData("res/missing.png").has_value());
    // An unresolved name comes back unchanged, so the result alone does not tell found from
    // missing. The two lookups together log one line.
    EXPECT_EQ(files().fullPathForFilename("res/missing.png"), "res/missing.png");
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("file not found: res/missing.png"), std::string::npos) << logLines()[0];
}

TEST_F(FileUtilsSearch, FilesAreReadWholeInBinaryMode)
{
    const auto bytes = files().getFileData("data/binary.bin");
    ASSERT_TRUE(bytes.has_value());
    // The zero byte, the \r\n pair and 0xff would be lost or altered by reading up to a terminator
    // or translating line ends.
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{'a', 0, 'b', '\r', '\n', 0xff}));
    const auto empty = files().getFileData("data/empty.txt");
    ASSERT_TRUE(empty.has_value()) << "an empty file is a file";
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(files().fullPathForFilename("data/binary.bin"), kRoot + "base/data/binary.bin");
}

TEST_F(FileUtilsSearch, TheWritableDirectoryIsCreatedOnFirstUse)
{
    const std::string directory = writableDirectory() + "nested/save";
    files().setWritablePath(directory);
    // Setting the path touches nothing on disk. getWritablePath() creates the directory, here two
    // levels at once, and adds the closing slash.
    EXPECT_FALSE(std::filesystem::exists(directory));
    EXPECT_EQ(files().getWritablePath(), directory + "/");
    EXPECT_TRUE(std::filesystem::is_directory(directory));
}

TEST_F(FileUtilsSearch, ARelativeWritableDirectoryIsFixedWhereItWasSetAndNeverSearched)
{
    files().setSearchPaths({kRoot + "base"});   // base/data/table.txt says "base"
    const std::filesystem::path before = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is put back right after the path
    // is set. The path must still point to where it was set, although it is first used from
    // elsewhere.
    std::filesystem::current_path(writableDirectory());
    files().setWritablePath("data");
    std::filesystem::current_path(before);
    const std::string writable = files().getWritablePath();
    EXPECT_EQ(writable.front(), '/');
    EXPECT_EQ(writable.back(), '/');
    // equivalent() compares the directories themselves and not their spelling, and needs them to
    // exist, which getWritablePath() has seen to.
    EXPECT_TRUE(std::filesystem::equivalent(writable, writableDirectory() + "data"));

    EXPECT_FALSE(files().getFileDataAt(writable + "table.txt").has_value()) << "nothing of that name in the writable directory";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read back.
    std::ofstream(writable + "table.txt") << "saved\n";
    const auto saved = files().getFileDataAt(writable + "table.txt");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(std::string(saved->begin(), saved->end()), "saved\n");
    EXPECT_EQ(files().getStringFromFile("data/table.txt").value_or(""), "base\n") << "resources are still searched";
}

}   // namespace
