/*
 * Measures text labels and checks their drawn pixels. Names that are not existing font files fall
 * back to a static default font, which both fixtures point at an installed CJK font and set back
 * afterwards. Since glyph metrics come from that font, most size checks use ranges or compare
 * labels with one another, and exact values appear where a box, a clamp or empty text decides the
 * size. The drawing tests scan the canvas for ink.
 */
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/scene/NodeDescription.h"
#include "RenderCanvas.h"
#include "support/HeadlessFixture.h"

using engine::Label;
using engine::Size;

namespace {

// The tests need both fonts installed at these paths; they are not part of the fixtures.
const char* const kSystemCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const char* const kSystemLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Labels measured on the null backend with the system's CJK font as the default font.
class LabelText : public HeadlessFixture {
protected:
    LabelText() : HeadlessFixture(OUTPOST_FIXTURES "/engine/render") { Label::setDefaultFontFile(kSystemCjkFont); }
    ~LabelText() override { Label::setDefaultFontFile("font/cjk.ttf"); }
};

TEST_F(LabelText, ChineseTextHasARealSize)
{
    Label* label = Label::create("金币不足", "Arial", 24);
    ASSERT_NE(label, nullptr);
    const Size size = label->getContentSize();
    // The bounds work out as 76.8 to 115.2 px of width for a nominal 4 * 24 = 96, and 24 to 38.4
    // px of height.
    EXPECT_GT(size.width, 4 * 24 * 0.8f);   // four full-width characters
    EXPECT_LT(size.width, 4 * 24 * 1.2f);
    EXPECT_GE(size.height, 24.0f);
    EXPECT_LT(size.height, 24 * 1.6f);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // "Arial" is no font file, and falling back to the default font for such a name is not logged.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(LabelText, SizeFollowsTextFontSizeAndDimensions)
{
    const Size one = Label::create("8", "arial", 20)->getContentSize();
    const Size three = Label::create("888", "arial", 20)->getContentSize();
    const Size bigger = Label::create("8", "arial", 40)->getContentSize();
    const Size twoLines = Label::create("8\n8", "arial", 20)->getContentSize();
    const Size boxed = Label::create("8", "arial", 20, {200, 60}, engine::TextAlignment::Left)->getContentSize();
    const Size empty = Label::create("", "arial", 20)->getContentSize();

    // Half a digit of slack allows for rounding and side bearings, yet still catches a missing or
    // doubled digit.
    EXPECT_NEAR(three.width, 3 * one.width, one.width * 0.5f);
    EXPECT_GT(bigger.height, one.height * 1.6f);
    EXPECT_GT(twoLines.height, one.height * 1.6f);
    // The widest line sets the width, so a second line with the same text must not change it at
    // all.
    EXPECT_EQ(twoLines.width, one.width);
    // Given dimensions replace the measured size, however short the text is.
    EXPECT_EQ(boxed, Size(200, 60));
    EXPECT_EQ(empty, Size(0, 0));
}

// Open files of this process: each open font keeps its file open.
std::size_t openFiles()
{
    std::size_t count = 0;
    // The iterator itself holds a descriptor on this directory while counting. It is included in
    // every call, so differences between two counts remain right.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

TEST_F(LabelText, SizesBeyondTheBoundsAreClampedAndFewFontsStayOpen)
{
    const std::size_t before = openFiles();
    for (int size = 1; size <= 120; ++size) Label::create("8", "arial", float(size));
    // Each size needs its own open font, so a limit of 16 more files after 120 sizes shows that
    // older fonts get closed.
    EXPECT_LE(openFiles(), before + 16) << "one open font per size would hold 120 files";

    const Size largest = Label::create("8", "arial", Label::kMaxFontSize)->getContentSize();
    EXPECT_EQ(Label::create("8", "arial", 8000)->getContentSize(), largest);
    const Size boxed = Label::create("8", "arial", 20, {1e30f, 1e30f}, engine::TextAlignment::Left)->getContentSize();
    EXPECT_EQ(boxed, Size(Label::kMaxDimension, Label::kMaxDimension));
    // NaN compares false with every number, so it can slip through a plain range check. Here it
    // must end up as tall as size 1.
    EXPECT_EQ(Label::create("8", "arial", std::nanf(""))->getContentSize().height, Label::create("8", "arial", 1)->getContentSize().height);

    clearLog();
    Label* wall = Label::create(std::string(100000, 'W'), "arial", Label::kMaxFontSize);
    // Text whose picture would be too large still gives a label, but an empty one with a log line.
    EXPECT_EQ(wall->getContentSize(), Size(0, 0));
    EXPECT_TRUE(logged("its picture would be too large"));
}

TEST_F(LabelText, SetStringRendersAgain)
{
    Label* label = Label::create("1", "arial", 20);
    const float narrow = label->getContentSize().width;
    label->setString("1000000");
    EXPECT_GT(label->getContentSize().width, 3 * narrow);
    EXPECT_EQ(label->getString(), "1000000");
    engine::NodeDescription description;
    label->describe(description);
    EXPECT_EQ(description.text, std::optional<std::string>("1000000"));
    label->setString("");
    // Emptying the text must also drop the old size; otherwise the label would keep the box of
    // "1000000".
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(LabelText, OnlyExistingTrueTypeFilesAreUsedByName)
{
    const Size fallback = Label::create("Wage", "font/cjk.ttf", 30)->getContentSize();
    struct Case {
        const char* fontName;
        bool sameAsDefault;
    };
    // The size of "Wage" serves as a fingerprint of the font in use. The first two names are not
    // files and the third names a file that does not exist, so all three must measure like the
    // default, while the installed Latin font must differ.
    const std::vector<Case> cases = {
        {"arial", true}, {"Marker Felt", true}, {"missing.ttf", true}, {kSystemCjkFont, true}, {kSystemLatinFont, false},
    };
    for (const Case& c : cases) {
        const Size size = Label::create("Wage", c.fontName, 30)->getContentSize();
        EXPECT_EQ(size == fallback, c.sameAsDefault) << c.fontName << ": " << size.width << " x " << size.height;
    }
}

TEST_F(LabelText, MissingDefaultFontLogsOnceAndGivesAnEmptyLabel)
{
    const std::string missing = writableDirectory() + "none.ttc";   // a fresh name: each path is logged once
    Label::setDefaultFontFile(missing);
    Label* first = Label::create("你好", "arial", 20);
    // The second label hits the same missing font and must not log it again, hence one line for
    // both.
    Label* second = Label::create("你好", "arial", 20);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getContentSize(), Size(0, 0));
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find(missing), std::string::npos) << logLines()[0];
}

TEST(LabelShipped, DefaultFontIsTheShippedCjkFont)
{
    // This test has no fixture and reads the static setting as it stands, so it depends on the
    // fixtures above and below putting the shipped path back.
    EXPECT_EQ(Label::defaultFontFile(), "font/cjk.ttf");
}

class LabelDrawing : public RenderCanvasFixture {
protected:
    LabelDrawing() { Label::setDefaultFontFile(kSystemCjkFont); }
    ~LabelDrawing() override { Label::setDefaultFontFile("font/cjk.ttf"); }
};

TEST_F(LabelDrawing, TintedTextIsDrawnInsideItsBox)
{
    Label* label = Label::create("开始游戏", "arial", 32);
    label->setPosition(400, 240);
    label->setColor(engine::Color3B(255, 0, 0));
    scene->addChild(label);
    capture();

    const engine::Rect box = label->boundingBox();
    int inked = 0, strayOutside = 0, notRed = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 800; ++x) {
            const engine::Color4B c = at(float(x), float(y));
            // Skips the background and the faint edges of the glyphs; only clearly lit pixels
            // count as ink.
            if (c.r < 128) continue;
            if (c.g > 40 || c.b > 40) ++notRed;
            if (box.containsPoint({float(x), float(y)}))
                ++inked;
            else
                ++strayOutside;
        }
    }
    // Without this check an empty canvas would pass, as the two counts below would be 0 as well.
    EXPECT_GT(inked, 200);
    EXPECT_EQ(strayOutside, 0);
    EXPECT_EQ(notRed, 0);
}

TEST_F(LabelDrawing, AlignsItsLinesInsideItsDimensions)
{
    struct Case {
        engine::TextAlignment alignment;
        float inkLeftFrom, inkLeftTo;   // where the leftmost ink may start, relative to the box
    };
    // A 400 px wide box around x = 400 (200..600) holding a short word of about 60 px.
    const std::vector<Case> cases = {
        {engine::TextAlignment::Left, 0, 10},
        {engine::TextAlignment::Center, 150, 190},
        {engine::TextAlignment::Right, 320, 345},
    };
    for (const Case& c : cases) {
        // The label of the previous case has to go, or its ink could be found first.
        scene->removeAllChildren();
        Label* label = Label::create("开始", "arial", 30, {400, 60}, c.alignment);
        label->setPosition(400, 240);
        scene->addChild(label);
        capture();
        int inkLeft = -1;
        // Scans columns from 50 px left of the box, so ink spilling out on that side gives a
        // negative offset and fails. The break leaves just the inner loop; the test on inkLeft
        // ends the outer one.
        for (int x = 150; x < 650 && inkLeft < 0; ++x)
            for (int y = 200; y < 280; ++y)
                if (at(float(x), float(y)).r > 128) {
                    inkLeft = x;
                    break;
                }
        ASSERT_GE(inkLeft, 0) << int(c.alignment);
        EXPECT_GE(inkLeft - 200, c.inkLeftFrom) << int(c.alignment);
        EXPECT_LE(inkLeft - 200, c.inkLeftTo) << int(c.alignment);
    }
}

}   // namespace
