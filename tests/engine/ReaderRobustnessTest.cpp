// Every content reader meets damaged files: each prefix and a sweep of single-byte mutations of a
// good file must load or fail with a log line, never crash or hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/content/BitmapFont.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/render/Image.h"
#include "support/HeadlessFixture.h"

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Calls `read` on every seventh prefix of `good` and on `good` with one byte replaced at every
// fifth place, cycling through bytes that matter to text formats.
void feedDamagedCopies(const std::string& good, const std::function<void(const std::string&)>& read)
{
    for (std::size_t length = 0; length < good.size(); length += 7) read(good.substr(0, length));
    const char noise[] = {'\0', '<', '>', '"', '=', ' ', '9', '-', '\n', char(0xff)};
    for (std::size_t at = 0; at < good.size(); at += 5) {
        std::string damaged = good;
        damaged[at] = noise[at % sizeof noise];
        read(damaged);
    }
}

class ReaderRobustnessTest : public HeadlessFixture {
protected:
    ReaderRobustnessTest() : HeadlessFixture(OUTPOST_FIXTURES "/engine") {}
};

TEST_F(ReaderRobustnessTest, DamagedSheetsLoadOrFailCleanly)
{
    const fs::path folder = writableDirectory();
    fs::copy_file(fs::path(OUTPOST_FIXTURES) / "engine/sheets/idle.png", folder / "idle.png");
    int attempt = 0;
    feedDamagedCopies(readText(fs::path(OUTPOST_FIXTURES) / "engine/sheets/idle.plist"), [&](const std::string& text) {
        // A new file name each time: a sheet that loaded once is not read again.
        const fs::path sheet = folder / ("idle-" + std::to_string(attempt++) + ".plist");
        std::ofstream(sheet, std::ios::binary) << text;
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet.string(), (folder / "idle.png").string());
    });
    EXPECT_TRUE(logged("idle-0.plist")) << "an empty sheet is reported with its path";
}

TEST_F(ReaderRobustnessTest, DamagedBitmapFontsLoadOrFailCleanly)
{
    const fs::path font = fs::path(OUTPOST_FIXTURES) / "engine/render/digits.fnt";
    feedDamagedCopies(readText(font), [&](const std::string& text) { engine::BitmapFont::parse(text, font.string()); });
    EXPECT_TRUE(logged("digits.fnt"));
}

TEST_F(ReaderRobustnessTest, DamagedPicturesDecodeOrFailCleanly)
{
    const std::string png = readText(fs::path(OUTPOST_FIXTURES) / "engine/render/quadrants.png");
    feedDamagedCopies(png, [&](const std::string& bytes) {
        engine::Image image;
        if (engine::Image::decode({bytes.begin(), bytes.end()}, "quadrants.png", image)) {
            EXPECT_EQ(image.rgba.size(), std::size_t(image.width) * std::size_t(image.height) * 4);
        }
    });
    EXPECT_TRUE(logged("quadrants.png"));
}

// Pictures that ask the decoder for gigabytes or make it spin: refused before any decoding.
TEST_F(ReaderRobustnessTest, HostilePicturesAreRefusedBeforeDecoding)
{
    struct Case {
        const char* file;
        const char* says;
    };
    const Case cases[] = {
        {"xcf_of_22_gigabytes.xcf", "not a PNG or JPEG file"},
        {"bmp_header_of_54_gigabytes.bmp", "not a PNG or JPEG file"},
        {"png_chunk_longer_than_the_file.png", "a chunk runs past the end of the file"},
        {"png_of_ten_billion_pixels.png", "a size of 100000 x 100000 pixels is out of range"},
        {"png_of_8192_by_2049_pixels.png", "a size of 8192 x 2049 pixels is out of range"},   // a whole picture, one row past the cap
        {"jpeg_of_four_billion_pixels.jpg", "a size of 65000 x 65000 pixels is out of range"},
    };
    for (const Case& c : cases) {
        clearLog();
        const std::string bytes = readText(fs::path(OUTPOST_FIXTURES) / "hostile/picture" / c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        engine::Image image;
        EXPECT_FALSE(engine::Image::decode({bytes.begin(), bytes.end()}, c.file, image)) << c.file;
        EXPECT_TRUE(logged(std::string("cannot load picture: ") + c.file + " (" + c.says + ")"))
            << c.file << (logLines().empty() ? "" : ": " + logLines().back());
    }
}

}   // namespace
