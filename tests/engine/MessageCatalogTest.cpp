// The compiled catalogue as gettext's own msgfmt writes it (tests/fixtures/engine/locale/small.po),
// in either byte order, and the damaged files the reader must refuse without reading past them.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/content/MessageCatalog.h"

using engine::MessageCatalog;

namespace {

// Reads the bytes unchanged, without skipping white space. A file that cannot be opened gives an
// empty vector, which the callers' asserts then catch.
std::vector<uint8_t> fixture(const char* name)
{
    std::ifstream in(std::string(OUTPOST_FIXTURES "/engine/locale/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Overwrites four bytes in place, lowest byte first, which is the order small.mo uses; `at` + 3
// must lie inside the vector.
void putWord(std::vector<uint8_t>& bytes, std::size_t at, uint32_t word)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(word >> (8 * i));
}

class MessageCatalogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    // The sink holds `this`, so it has to be removed before the fixture is destroyed.
    void TearDown() override { engine::setLogSink({}); }
    std::vector<std::string> logLines;
};

TEST_F(MessageCatalogTest, MsgfmtsCatalogueIsFoundByKeyAndBySourceInEitherByteOrder)
{
    for (const char* name : {"small.mo", "small-big-endian.mo"}) {
        SCOPED_TRACE(name);
        const auto catalog = MessageCatalog::parse(fixture(name), name);
        ASSERT_TRUE(catalog);
        ASSERT_NE(catalog->byKey("layout/vq_home_ui/title"), nullptr);
        EXPECT_EQ(*catalog->byKey("layout/vq_home_ui/title"), "Hold the last line");
        ASSERT_NE(catalog->bySource("%s解锁可用"), nullptr);
        EXPECT_EQ(*catalog->bySource("%s解锁可用"), "Opens in %s");
        ASSERT_NE(catalog->bySource("%d 枚核弹"), nullptr) << "a plural is found by its first form";
        EXPECT_EQ(*catalog->bySource("%d 枚核弹"), "%d nuke");
        EXPECT_EQ(catalog->byKey("layout/vq_home_ui/empty"), nullptr) << "nothing translated: the source stands";
        EXPECT_EQ(catalog->bySource("守住最后的阵地"), nullptr) << "a keyed text is not found by its source";
        // The three are the title, the "Opens in" text and the plural, which counts once; the
        // untranslated entry is not kept.
        EXPECT_EQ(catalog->size(), 3u);
    }
    EXPECT_TRUE(logLines.empty());
}

TEST_F(MessageCatalogTest, ADamagedFileIsRefusedWithOneLine)
{
    const std::vector<uint8_t> good = fixture("small.mo");
    // A compiled catalogue starts with seven 32-bit words, 28 bytes, so the header words read and
    // patched below exist.
    ASSERT_GT(good.size(), 28u);
    uint32_t originals = 0;
    // Word 12 holds where the table of original strings begins. The copy takes the machine's own
    // byte order, so it matches the file on a little-endian machine.
    std::memcpy(&originals, good.data() + 12, 4);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* says;
    };
    // Patches a fresh copy, so each case carries one kind of damage.
    auto with = [&](std::size_t at, uint32_t word) {
        std::vector<uint8_t> bytes = good;
        putWord(bytes, at, word);
        return bytes;
    };
    // Byte 4 holds the revision, its major number in the upper half, byte 8 the entry count and
    // byte 12 the table's offset. A table entry is a length followed by an offset, hence
    // `originals` and `originals + 4`. The huge values also catch sums that wrap in 32 bits:
    // 0xfffffff0 + 16 would come out as 0 and seem to fit.
    const std::vector<Case> cases = {
        {"empty", {}, "not a compiled gettext catalogue"},
        {"a picture", {0x89, 'P', 'N', 'G', 0, 0, 0, 0}, "not a compiled gettext catalogue"},
        {"the header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 14), "cut short"},
        {"a later revision", with(4, 2u << 16), "revision"},
        {"four billion entries", with(8, 0xffffffffu), "more entries"},
        {"a table past the end", with(12, 0xfffffff0u), "outside the file"},
        {"a string past the end", with(originals + 4, uint32_t(good.size())), "outside the file"},
        {"a length past the end", with(originals, 0xffffffffu), "outside the file"},
        {"the file cut before its strings end", std::vector<uint8_t>(good.begin(), good.end() - 3), "outside the file"},
    };
    for (const Case& c : cases) {
        logLines.clear();
        EXPECT_FALSE(MessageCatalog::parse(c.bytes, "locale/en.mo")) << c.what;
        // Stops the test unless there is exactly one line, so `logLines[0]` below exists.
        ASSERT_EQ(logLines.size(), 1u) << c.what;
        EXPECT_NE(logLines[0].find("catalogue locale/en.mo: "), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(c.says), std::string::npos) << c.what << ": " << logLines[0];
    }
}

}   // namespace
