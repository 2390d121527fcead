/*
 * Tests the text-format bitmap font from parsing to pixels. The parser tests feed it files or
 * inline text and check the fields it stores, or, for bad input, a null result and a single log
 * line naming the font. The label tests then derive box sizes from the same digits.fnt, and the
 * last test draws one glyph on a canvas and probes points around it. Loaded fonts sit in a static
 * cache, so both fixtures empty it before and after every test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Ptr.h"
#include "engine/content/BitmapFont.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/NodeDescription.h"
#include "RenderCanvas.h"
#include "support/HeadlessFixture.h"

using engine::BitmapFont;
using engine::LabelBMFont;
using engine::Size;

namespace {

// digits.fnt: '1' (4 x 6, offset 1/2, advance 6), '2' (4 x 8, advance 5), 'X' (6 x 6, offset 0/1,
// advance 7), kerning X then 1 = -2, line height 10, one page digits.png.
class BitmapFontReading : public HeadlessFixture {
protected:
    // load() hands back a cached font for a path it has seen, so without this purge a test could
    // be given a font left by an earlier one.
    BitmapFontReading() : HeadlessFixture(OUTPOST_FIXTURES "/engine/render") { BitmapFont::purgeCache(); }
    ~BitmapFontReading() override { BitmapFont::purgeCache(); }
};

TEST_F(BitmapFontReading, ReadsCommonPagesCharsAndKernings)
{
    BitmapFont* font = BitmapFont::load("digits.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getLineHeight(), 10);
    EXPECT_EQ(font->getBase(), 8);
    EXPECT_EQ(font->getSize(), 8);
    EXPECT_EQ(font->getPages(), std::vector<std::string>{"digits.png"});
    const engine::BitmapGlyph* one = font->glyph('1');
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->rect, engine::Rect(0, 0, 4, 6));
    EXPECT_EQ(one->xOffset, 1);
    EXPECT_EQ(one->yOffset, 2);
    EXPECT_EQ(one->xAdvance, 6);
    // A character without a glyph gives null, so callers of glyph() must check before reading a
    // field.
    EXPECT_EQ(font->glyph('7'), nullptr);
    // Kerning belongs to an ordered pair: X followed by 1 has an entry, while 1 followed by X has
    // none and counts as 0.
    EXPECT_EQ(font->kerning('X', '1'), -2);
    EXPECT_EQ(font->kerning('1', 'X'), 0);
    // The same pointer again shows that the second load came from the cache and did not parse a
    // new font.
    EXPECT_EQ(BitmapFont::load("digits.fnt"), font);
}

TEST_F(BitmapFontReading, PagesAreRelativeToTheFontFile)
{
    // The path given to parse() supplies the folder put in front of each page, here "font/". The
    // quotes let a page name hold a space, as "sub dir/a_1.png" does.
    engine::Ptr<BitmapFont> font = BitmapFont::parse(
        "common lineHeight=20 base=16 pages=2\npage id=0 file=\"a_0.png\"\npage id=1 file=\"sub dir/a_1.png\"\n", "font/a.fnt");
    ASSERT_NE(font.get(), nullptr);
    EXPECT_EQ(font->getPages(), (std::vector<std::string>{"font/a_0.png", "font/sub dir/a_1.png"}));
}

TEST_F(BitmapFontReading, MalformedFontsGiveNullAndOneLine)
{
    // These two lines are the sound base of the table; the cases leave one out or add a faulty
    // line, so that each text is rejected for the reason in its name.
    const std::string page = "page id=0 file=\"p.png\"\n";
    const std::string common = "common lineHeight=10 base=8 pages=1\n";
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"binary format", std::string("BMF\x03\x01", 5)},
        {"no common line", page},
        {"no page", common},
        {"line height not a number", "common lineHeight=ten base=8\n" + page},
        {"zero line height", "common lineHeight=0 base=8\n" + page},
        {"unterminated quote", common + "page id=0 file=\"p.png\n"},
        {"key without value", common + page + "char id=65 x\n"},
        {"char lacking a field", common + page + "char id=65 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0\n"},
        {"char on a missing page", common + page + "char id=65 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=5 page=3\n"},
        {"negative size", common + page + "char id=65 x=0 y=0 width=-4 height=4 xoffset=0 yoffset=0 xadvance=5\n"},
        {"page count disagrees", "common lineHeight=10 base=8 pages=2\n" + page},
        {"page ids with a gap", common + "page id=1 file=\"p.png\"\n"},
        {"unknown line", common + page + "glyph id=1\n"},
        {"kerning not a number", common + page + "kerning first=1 second=2 amount=x\n"},
    };
    for (const Case& c : cases) {
        clearLog();
        EXPECT_EQ(BitmapFont::parse(c.text, "font/bad.fnt"), nullptr) << c.name;
        // Must be an ASSERT: the next line reads logLines()[0], which does not exist when nothing
        // was logged.
        ASSERT_EQ(logLines().size(), 1u) << c.name;
        EXPECT_NE(logLines()[0].find("font/bad.fnt"), std::string::npos) << c.name << ": " << logLines()[0];
    }
}

TEST_F(BitmapFontReading, BadFontFilesGiveNoLabel)
{
    for (const char* path : {"broken.fnt", "missing.fnt"}) {
        clearLog();
        // The label passes the font's failure on as null. One log line in total means that loading
        // and label creation do not both report the same fault.
        EXPECT_EQ(LabelBMFont::create("12", path), nullptr) << path;
        ASSERT_EQ(logLines().size(), 1u) << path;
        EXPECT_NE(logLines()[0].find(path), std::string::npos) << logLines()[0];
    }
}

TEST_F(BitmapFontReading, LabelSizeFromAdvancesKerningsAndLines)
{
    struct Case {
        const char* text;
        Size expected;
    };
    // The width is that of the widest line and the height is 10 per line: "12" gives 6 + 5 = 11,
    // and "1\n22" gives max(6, 5 + 5) = 10 by 2 * 10 = 20. Empty text measures 0 by 0, not one
    // line high.
    const std::vector<Case> cases = {
        {"1", {6, 10}},      {"12", {11, 10}}, {"X1", {11, 10}},   // 7 - 2 + 6
        {"1\n22", {10, 20}}, {"1?", {6, 10}},                      // a character the font lacks takes no room
        {"", {0, 0}},
    };
    // One label serves all cases, so every setString() must measure afresh. The last case leaves
    // the text empty, which the description check below relies on.
    LabelBMFont* label = LabelBMFont::create("", "digits.fnt");
    ASSERT_NE(label, nullptr);
    for (const Case& c : cases) {
        label->setString(c.text);
        EXPECT_EQ(label->getContentSize(), c.expected) << c.text;
    }
    engine::NodeDescription description;
    label->describe(description);
    EXPECT_EQ(description.text, std::optional<std::string>(""));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

class BitmapFontDrawing : public RenderCanvasFixture {
protected:
    BitmapFontDrawing() { BitmapFont::purgeCache(); }
    ~BitmapFontDrawing() override { BitmapFont::purgeCache(); }
};

TEST_F(BitmapFontDrawing, GlyphsHangFromTheTopOfTheLine)
{
    // "1" at scale 4: box 24 x 40 around (400, 240), so (388, 220)-(412, 260). The glyph starts 1 px
    // right of the pen and 2 px below the line's top: x 392..408, y 228..252.
    LabelBMFont* label = LabelBMFont::create("1", "digits.fnt");
    ASSERT_NE(label, nullptr);
    label->setPosition(400, 240);
    label->setScale(4);
    scene->addChild(label);
    capture();
    const engine::Color4B white(255, 255, 255, 255), black(0, 0, 0, 255);
    // Every probe lies inside the label's box, so the black ones test the glyph's offsets and not
    // the box: x 390 is left of the glyph, x 410 is in the rest of the advance, y 255 is above it
    // and y 225 below it.
    const std::vector<std::pair<engine::Vec2, engine::Color4B>> probes = {
        {{400, 240}, white}, {{393, 250}, white}, {{407, 230}, white}, {{390, 240}, black},
        {{410, 240}, black}, {{400, 255}, black}, {{400, 225}, black},
    };
    for (const auto& probe : probes)
        EXPECT_TRUE(near(at(probe.first.x, probe.first.y), probe.second))
            << probe.first.x << "," << probe.first.y << ": " << text(at(probe.first.x, probe.first.y));
}

}   // namespace
