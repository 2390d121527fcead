/*
 * Loads the shipped fonts through the label classes, as a screen would, and checks that texts can
 * be drawn and measured. Each test also demands an empty log, so a problem that is only logged
 * still fails.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/BitmapFont.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "support/HeadlessFixture.h"

using engine::BitmapFont;
using engine::Label;
using engine::LabelBMFont;

namespace {

// The fonts the content build ships.
class BitmapFontShipped : public HeadlessFixture {
protected:
    // The base class is constructed with the shipped resources before this purge runs, so fonts
    // load afresh from there. The purge in the destructor keeps them from reaching later tests in
    // the same process.
    BitmapFontShipped() : HeadlessFixture(OUTPOST_RESOURCES) { BitmapFont::purgeCache(); }
    ~BitmapFontShipped() override { BitmapFont::purgeCache(); }
};

TEST_F(BitmapFontShipped, GameFontsShowTheirNumbers)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"font/futura-48.fnt", "-120$"},
        {"font/futura-48.fnt", "+25$"},
        {"font/dsdfsdfsdf.fnt", "X3"},
    };
    for (const auto& c : cases) {
        LabelBMFont* label = LabelBMFont::create(c.second, c.first);
        ASSERT_NE(label, nullptr) << c.first;
        const BitmapFont* font = label->getFont();
        // Walks the text byte by byte, which equals character by character only while the cases
        // stay plain ASCII.
        for (const char* p = c.second; *p; ++p) EXPECT_NE(font->glyph(uint32_t(*p)), nullptr) << c.first << " lacks " << *p;
        EXPECT_GT(label->getContentSize().width, float(font->getSize()));
        EXPECT_EQ(label->getContentSize().height, float(font->getLineHeight()));
    }
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

class LabelShippedFont : public HeadlessFixture {
protected:
    LabelShippedFont() : HeadlessFixture(OUTPOST_RESOURCES) {}
};

TEST_F(LabelShippedFont, ChineseTextMeasuresWithTheShippedFont)
{
    Label* label = Label::create("第一关", "Helvetica", 20);
    // Three characters at size 20 must take more than 3 * 20 * 0.8 = 48, which leaves room for
    // glyphs a little narrower than their size.
    EXPECT_GT(label->getContentSize().width, 3 * 20 * 0.8f);
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

}   // namespace
