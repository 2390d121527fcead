// The label fonts the content build ships: each language's TTF cut to the characters its texts
// use, its licence beside it, and a build that fails when a used character has no glyph.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentSteps.h"
#include "fonts/FontCut.h"
#include "support/HostProcess.h"

namespace fs = std::filesystem;

namespace {

// Runs the font step of the content build on a fixture tree and judges it by its false return, its
// captured error text and the files it leaves in a scratch folder. charactersOf turns texts into a
// set of code points and missingGlyphs tells which of them a font file cannot draw, so together
// they probe the cut fonts. The second case checks charactersOf and its reverse, utf8Of, with no
// font at all.
TEST(FontCut, EachFontKeepsTheCharactersOfItsTextsAndACharacterWithoutAGlyphFailsTheBuild)
{
    const fs::path out = host_process::scratchDirectory();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(buildFonts({OUTPOST_FIXTURES "/locale/content", out}));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("font/wrong.ttf (from /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf) has no glyph for"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("设 U+8BBE"), std::string::npos) << err;
    EXPECT_EQ(err.find("cjk.ttf"), std::string::npos) << "the Chinese font draws all its texts: " << err;
    EXPECT_EQ(err.find("latin.ttf"), std::string::npos) << err;

    const fs::path cjk = out / "font" / "cjk.ttf";
    EXPECT_TRUE(missingGlyphs(cjk.string(), charactersOf({"设置空袭支援钢铁工厂", "中文", "0123456789 %/:"})).empty())
        << "the Chinese texts, the translation its named label shows, and ASCII";
    // An uncut font would pass the check above as well. This character has to be missing, which
    // shows that the cut really took place.
    EXPECT_EQ(missingGlyphs(cjk.string(), charactersOf({"龙"})).size(), 1u) << "a character no text uses is cut away";
    EXPECT_LT(fs::file_size(cjk), fs::file_size("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc") / 20);
    EXPECT_TRUE(missingGlyphs((out / "font" / "latin.ttf").string(), charactersOf({"Settings Calls shells down"})).empty());
    EXPECT_TRUE(fs::exists(out / "font" / "cjk.copyright"));
    EXPECT_TRUE(fs::exists(out / "font" / "latin.copyright"));
}

TEST(FontCut, TextsAreTakenApartIntoTheirCharacters)
{
    // The second text stops after two bytes of a three-byte sequence and adds nothing. The third
    // starts with a four-byte sequence, which must come out as the single code point 0x1f600.
    const std::set<char32_t> characters = charactersOf({"A中", "\xe4\xb8", "\xf0\x9f\x98\x80!"});
    EXPECT_EQ(characters, (std::set<char32_t>{U'A', U'中', U'!', char32_t(0x1f600)})) << "a cut-off character is skipped";
    EXPECT_EQ(utf8Of(U'中'), "中");
    EXPECT_EQ(utf8Of(char32_t(0x1f600)), "\xf0\x9f\x98\x80");
}

}   // namespace
