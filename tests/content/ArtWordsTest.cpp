// The words drawn into pictures: written in Chinese where a picture is drawn, shown in the
// language being drawn, and a longer translation kept inside its picture.
#include <cairo.h>

#include <gtest/gtest.h>

#include "art/ArtCanvas.h"
#include "art/ArtWords.h"

using art::ArtWords;
using art::Canvas;

namespace {

// Checks how ArtWords swaps Chinese captions for translations and how Canvas draws them, by
// measuring the inked columns. The translations live in one shared object, so TearDown clears them
// after each test to keep them out of the next.
class ArtWordsTest : public ::testing::Test {
protected:
    void TearDown() override { ArtWords::shared().setTranslations({}); }

    // The leftmost and rightmost columns holding any ink.
    static std::pair<int, int> inkColumns(const Canvas& c)
    {
        // Cairo may hold back drawing, so it is flushed before the pixels are read directly.
        cairo_surface_flush(c.surface());
        const unsigned char* data = cairo_image_surface_get_data(c.surface());
        const int stride = cairo_image_surface_get_stride(c.surface());
        // A canvas without ink gives back {width, -1}.
        int first = c.width(), last = -1;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) first = std::min(first, x), last = std::max(last, x);
        return {first, last};
    }
};

TEST_F(ArtWordsTest, WordsShowInTheLanguageBeingDrawnAndAMissingOneIsListed)
{
    ArtWords& words = ArtWords::shared();
    EXPECT_EQ(words.shown("开始游戏"), "开始游戏");
    EXPECT_TRUE(words.drawn().count("开始游戏")) << "remembered for the catalogue's check";
    words.setTranslations({{"开始游戏", "Start"}});
    EXPECT_TRUE(words.translating());
    EXPECT_EQ(words.shown("开始游戏"), "Start");
    EXPECT_EQ(words.shown("返回"), "返回") << "no translation: the Chinese, listed";
    EXPECT_EQ(words.shown("x3"), "x3") << "figures read the same in every language";
    // Only the word looked up without a translation is listed; "x3" is not, having nothing to
    // translate.
    EXPECT_EQ(words.untranslated(), std::set<std::string>{"返回"});
}

TEST_F(ArtWordsTest, ALongerTranslationIsDrawnSmallerInsideItsPictureAndMarksEveryPictureItReaches)
{
    ArtWords::shared().setTranslations({{"更多游戏", "More Games Than Ever"}});
    Canvas button(150, 56);
    EXPECT_FALSE(button.hasWords());
    button.text("更多游戏", 75, 28, 28, art::palette::text, 2);
    EXPECT_TRUE(button.hasWords());
    const auto [first, last] = inkColumns(button);
    EXPECT_GE(first, 2) << "the words stop short of the left edge";
    // The canvas is 150 wide, so its last column is 149; a margin of 2 on each side leaves columns
    // 2 to 147.
    EXPECT_LE(last, 147) << "and of the right one";
    EXPECT_GT(last - first, 100) << "the caption still spans the button";

    Canvas page(300, 100);
    // page draws no text itself, so the mark can only come from button.
    page.blit(button, 20, 20);
    EXPECT_TRUE(page.hasWords()) << "a picture holding one with words has words";
}

}   // namespace
