/*
 * Checks a progress bar that reveals part of a sprite, first as the computed rectangle and then as
 * rendered pixels. Percentage, midpoint and change rate together decide the part shown. Both
 * table-driven tests reuse one bar for their cases, so a case also shows that nothing from the one
 * before sticks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "RenderCanvas.h"
#include "support/HeadlessFixture.h"

using engine::ProgressTimer;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

namespace {

class ProgressTimerBar : public HeadlessFixture {
protected:
    // Points the fixture at the folder holding the test pictures. The macro has to expand to a
    // string literal, since it is joined to the path at compile time.
    ProgressTimerBar() : HeadlessFixture(OUTPOST_FIXTURES "/engine/render") {}
};

TEST_F(ProgressTimerBar, ShownPartGrowsFromTheMidpointAlongTheRate)
{
    struct Case {
        const char* name;
        Vec2 midpoint, rate;
        float percentage;
        Rect shown;   // of a 100 x 20 bar
    };
    // An axis with rate 1 shrinks to the percentage, and one with rate 0 keeps its full length.
    // The midpoint then divides the hidden rest: from the right, 25 of 100 is shown and the rest
    // is 75, so x starts at 1 * 75; from the middle, half of the hidden 50 gives 25.
    const std::vector<Case> cases = {
        {"fills from the left", {0, 0}, {1, 0}, 25, {0, 0, 25, 20}},
        {"fills from the right", {1, 0}, {1, 0}, 25, {75, 0, 25, 20}},
        {"fills from the bottom", {0, 0}, {0, 1}, 50, {0, 0, 100, 10}},
        {"fills from the top", {0, 1}, {0, 1}, 50, {0, 10, 100, 10}},
        {"grows from the middle", {0.5f, 0.5f}, {1, 0}, 50, {25, 0, 50, 20}},
        {"both axes", {0, 0}, {1, 1}, 50, {0, 0, 50, 10}},
        {"empty", {0, 0}, {1, 0}, 0, {0, 0, 0, 20}},
        {"full", {0, 0}, {1, 0}, 100, {0, 0, 100, 20}},
        {"above 100 is full", {0, 0}, {1, 0}, 150, {0, 0, 100, 20}},
        {"below 0 is empty", {0, 0}, {1, 0}, -5, {0, 0, 0, 20}},
    };
    Sprite* sprite = Sprite::create("white.png");
    sprite->setTextureRect({0, 0, 4, 4});
    ProgressTimer* bar = ProgressTimer::create(sprite);
    ASSERT_NE(bar, nullptr);
    // Larger than the 4 x 4 sprite on purpose: the shown part is measured in the bar's own size.
    bar->setContentSize({100, 20});
    for (const Case& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percentage);
        EXPECT_EQ(bar->shownRect(), c.shown) << c.name;
        // The stored percentage is clamped too, so 150 and -5 must not come back out of the
        // getter.
        EXPECT_GE(bar->getPercentage(), 0.0f);
        EXPECT_LE(bar->getPercentage(), 100.0f);
    }
}

TEST_F(ProgressTimerBar, TakesTheSpritesSizeAndCentreAnchor)
{
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("halves.png"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), engine::Size(8, 4));
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Without a sprite there is nothing to show, and create answers with null instead of an empty
    // bar.
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

class ProgressTimerDrawing : public RenderCanvasFixture {};

TEST_F(ProgressTimerDrawing, DrawsTheMatchingPartOfThePicture)
{
    // halves.png (red left, blue right) scaled to 200 x 100 around (400, 240): x 300..500.
    const engine::Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255), black(0, 0, 0, 255);
    struct Case {
        float percentage;
        std::vector<std::pair<float, engine::Color4B>> probes;   // x on the middle row
    };
    // At 25 percent the bar ends at 300 + 50 = 350, so 345 is lit and 355 is black. At 75 percent
    // it ends at 450, past the change of colour at 400.
    const std::vector<Case> cases = {
        {25, {{310, red}, {345, red}, {355, black}, {450, black}}},
        {75, {{310, red}, {390, red}, {410, blue}, {445, blue}, {455, black}}},
        {0, {{310, black}, {400, black}}},
    };
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("halves.png"));
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(400, 240);
    // The picture is 8 x 4, so a scale of 25 gives the 200 x 100 that the probes assume.
    bar->setScale(25);
    scene->addChild(bar);
    for (const Case& c : cases) {
        bar->setPercentage(c.percentage);
        // Has to follow setPercentage, because the probes read the captured picture and not the
        // live scene.
        capture();
        for (const auto& probe : c.probes)
            EXPECT_TRUE(near(at(probe.first, 240), probe.second))
                << c.percentage << "% at x " << probe.first << ": " << text(at(probe.first, 240));
    }
}

}   // namespace
