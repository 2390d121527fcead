/*
 * Draws small scenes and compares chosen pixels of the 800 x 480 canvas with the colours they must
 * have. Most tests add nodes to the fixture's scene, call capture() and read the kept canvas with
 * at(), whose y runs up. Others drive a backend directly: beginFrame, drawing through a
 * RenderContext, endFrame, then readCanvas. There the context lives in an inner block, so that it
 * is gone, and its drawing handed over, before the frame ends.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/FileUtils.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "RenderCanvas.h"

using engine::Color3B;
using engine::Color4B;
using engine::Node;
using engine::Sprite;

namespace {

const Color4B kBlack(0, 0, 0, 255);
const Color4B kRed(255, 0, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);

class RenderCanvas : public RenderCanvasFixture {};

TEST_F(RenderCanvas, ColourLayerFillsTheBottomLeftQuadrant)
{
    scene->addChild(engine::LayerColor::create(kRed, 400, 240));
    capture();
    EXPECT_TRUE(near(at(100, 100), kRed)) << text(at(100, 100));
    // The layer covers columns 0 to 399 and rows 0 to 239, so this is its last pixel; (401, 241)
    // below lies just past the corner.
    EXPECT_TRUE(near(at(399, 239), kRed)) << text(at(399, 239));
    EXPECT_TRUE(near(at(100, 400), kBlack)) << "design y is up: " << text(at(100, 400));
    EXPECT_TRUE(near(at(600, 100), kBlack)) << text(at(600, 100));
    EXPECT_TRUE(near(at(401, 241), kBlack)) << text(at(401, 241));
}

// Each case builds a small tree and names one pixel (design space) with the colour it must have.
struct PixelCase {
    const char* name;
    // Adds its nodes to the root it is given, which is the running scene, emptied before each
    // case.
    std::function<void(Node* root)> build;
    float x, y;
    Color4B expected;
};

// The position is the centre of the picture, and the scale turns texels into blocks wide enough to
// probe away from their edges: at 10, the 8 x 4 halves.png covers 80 x 40 pixels.
Sprite* placed(const char* path, float x, float y, float scale)
{
    Sprite* sprite = Sprite::create(path);
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    return sprite;
}

TEST_F(RenderCanvas, SpritesLandWhereTheirTransformsSay)
{
    // The probes follow from the sizes. white.png at scale 10 is 40 high, so centred on y 300 it
    // ends at 320: 318 is inside and 322 outside. halves.png spans x 360 to 440 and changes colour
    // at 400, so 398 is red, 402 blue, and 438 falls in the last texel column, 430 to 440.
    const std::vector<PixelCase> cases = {
        {"centre of a sprite at its position", [](Node* r) { r->addChild(placed("white.png", 200, 300, 10)); }, 200, 300, kWhite},
        {"inside its top edge", [](Node* r) { r->addChild(placed("white.png", 200, 300, 10)); }, 200, 318, kWhite},
        {"just above it", [](Node* r) { r->addChild(placed("white.png", 200, 300, 10)); }, 200, 322, kBlack},
        {"left half of the picture on the left", [](Node* r) { r->addChild(placed("halves.png", 400, 240, 10)); }, 370, 240, kRed},
        {"right half on the right", [](Node* r) { r->addChild(placed("halves.png", 400, 240, 10)); }, 430, 240, kBlue},
        {"texel edges land exactly: last red column", [](Node* r) { r->addChild(placed("halves.png", 400, 240, 10)); }, 398, 240, kRed},
        {"texel edges land exactly: first blue column", [](Node* r) { r->addChild(placed("halves.png", 400, 240, 10)); }, 402, 240, kBlue},
        {"the last texel column is drawn", [](Node* r) { r->addChild(placed("halves.png", 400, 240, 10)); }, 438, 240, kBlue},
        {"picture rows top-down: top half up", [](Node* r) { r->addChild(placed("topred.png", 400, 240, 10)); }, 400, 270, kRed},
        {"bottom half down", [](Node* r) { r->addChild(placed("topred.png", 400, 240, 10)); }, 400, 210, kBlue},
        {"rotation is clockwise: top turns right",
         [](Node* r) {
             Sprite* s = placed("topred.png", 400, 240, 10);
             s->setRotation(90);
             r->addChild(s);
         },
         430, 240, kRed},
        {"rotation is clockwise: top turns right (slanted)",
         [](Node* r) {
             Sprite* s = placed("topred.png", 400, 240, 10);
             // The probe lies 30 to the right of the centre. Turned back by 80 degrees, that is
             // about 29.5 up and 5 to the side within the picture, so it still falls in the red
             // half.
             s->setRotation(80);
             r->addChild(s);
         },
         430, 240, kRed},
        {"mirrored picture",
         [](Node* r) {
             Sprite* s = placed("halves.png", 400, 240, 10);
             s->setFlipX(true);
             r->addChild(s);
         },
         370, 240, kBlue},
        {"a tinted parent tints its child",
         [](Node* r) {
             Node* parent = Node::create();
             // The child keeps its own white, so the red can only come from the parent: the
             // colours multiply per channel, and 255, 255, 255 times 255, 0, 0 leaves red.
             parent->setColor(Color3B(255, 0, 0));
             parent->addChild(placed("white.png", 100, 100, 10));
             r->addChild(parent);
         },
         100, 100, kRed},
        {"opacity halves over black",
         [](Node* r) {
             Node* parent = Node::create();
             // White at an opacity of 128 over black gives 255 * 128 / 255 = 128 in each channel.
             parent->setOpacity(128);
             parent->addChild(placed("white.png", 100, 100, 10));
             r->addChild(parent);
         },
         100, 100, Color4B(128, 128, 128, 255)},
        {"children sit in the parent's space (bottom-left of its content)",
         [](Node* r) {
             Sprite* parent = placed("halves.png", 400, 240, 10);   // 80 x 40, its corner at (360, 220)
             Sprite* child = Sprite::create("white.png");
             // The child is 40 x 40 around (380, 240), over the parent's red half, so white there
             // also shows that a child is drawn after its parent.
             child->setPosition(2, 2);   // scaled: 20 px into the parent
             parent->addChild(child);
             r->addChild(parent);
         },
         380, 240, kWhite},
        {"additive sprites add up",
         [](Node* r) {
             for (int i = 0; i < 2; ++i) {
                 Sprite* s = placed("white.png", 600, 100, 10);
                 s->setColor(Color3B(100, 0, 0));
                 // Two reds of 100 add up to 200; with ordinary blending the second opaque sprite
                 // would replace the first and leave 100.
                 s->setBlendAdditive(true);
                 r->addChild(s);
             }
         },
         600, 100, Color4B(200, 0, 0, 255)},
        {"a drawn point",
         [](Node* r) {
             engine::DrawNode* points = engine::DrawNode::create();
             points->drawPoints({{700, 50}, {720, 50}}, 6, kRed);
             r->addChild(points);
         },
         720, 51, kRed},
        {"nothing between drawn points",
         [](Node* r) {
             engine::DrawNode* points = engine::DrawNode::create();
             // The probe at 710 is 10 away from both points, so a line joining them would show
             // there.
             points->drawPoints({{700, 50}, {720, 50}}, 6, kRed);
             r->addChild(points);
         },
         710, 50, kBlack},
    };
    for (const PixelCase& c : cases) {
        // The cases share the area around (400, 240), so nodes left from an earlier one could
        // cover the probe of the next.
        scene->removeAllChildren();
        c.build(scene);
        capture();
        // near() allows 8 per channel, which absorbs rounding in blending and filtering, and it
        // does not compare alpha.
        EXPECT_TRUE(near(at(c.x, c.y), c.expected)) << c.name << ": got " << text(at(c.x, c.y)) << ", want " << text(c.expected);
    }
}

TEST_F(RenderCanvas, MirroringFlipsThePictureButNotTheChildren)
{
    Sprite* sprite = placed("halves.png", 400, 240, 10);   // red left, blue right, 80 x 40
    Sprite* child = Sprite::create("white.png");
    child->setPosition(7, 3);   // 40 x 40 around (430, 250)
    sprite->addChild(child);
    scene->addChild(sprite);
    // Taken once the child hangs in the scene and before the flip, so that the comparison at the
    // end shows the flip alone leaving the child's box as it was.
    const engine::Rect childBox = child->worldBoundingBox();

    sprite->setFlipX(true);
    capture();
    // Both parent probes avoid the child, which covers (410, 230) to (450, 270): the first is near
    // the left corner, the second at y 224, just below the child's lower edge.
    EXPECT_TRUE(near(at(365, 225), kBlue)) << text(at(365, 225));
    EXPECT_TRUE(near(at(435, 224), kRed)) << text(at(435, 224));
    EXPECT_TRUE(near(at(430, 250), kWhite)) << "the child stays on the right: " << text(at(430, 250));
    EXPECT_EQ(child->worldBoundingBox(), childBox);
}

TEST_F(RenderCanvas, ClipsIntersectAndRestore)
{
    engine::RenderBackend& backend = engine::Director::shared()->getRenderBackend();
    backend.beginFrame(kBlack);
    {
        engine::RenderContext context(backend);
        context.pushClip({100, 100, 200, 200});
        context.pushClip({200, 200, 200, 200});   // leaves (200, 200)-(300, 300)
        // Fills the whole canvas, so the red that appears outlines the clip in force.
        context.drawSolidRect({0, 0, 800, 480}, kRed);
        // Goes back to the first clip, not to an unclipped canvas; the blue rectangle below starts
        // at (0, 0) and must still be cut at (100, 100).
        context.popClip();
        context.drawSolidRect({0, 0, 150, 150}, kBlue);   // only (100, 100)-(150, 150) shows
        context.popClip();
        // Lies outside both clips, so it shows only if the last pop lifted clipping altogether.
        context.drawSolidRect({700, 400, 50, 50}, kWhite);
    }
    backend.endFrame();
    ASSERT_TRUE(backend.readCanvas(canvas));
    // (150, 250) is inside the first clip only and (350, 350) inside the second only, so black at
    // both means that nested clips intersect. (50, 50) is inside the blue rectangle but outside
    // the first clip.
    const std::vector<std::pair<engine::Vec2, Color4B>> probes = {
        {{250, 250}, kRed}, {{150, 250}, kBlack}, {{350, 350}, kBlack}, {{120, 120}, kBlue}, {{50, 50}, kBlack}, {{720, 420}, kWhite},
    };
    for (const auto& probe : probes)
        EXPECT_TRUE(near(at(probe.first.x, probe.first.y), probe.second))
            << probe.first.x << "," << probe.first.y << ": " << text(at(probe.first.x, probe.first.y));
}

TEST_F(RenderCanvas, TranslucentRectanglesBlendTheirColourOverExactlyTheirPixels)
{
    struct Fill {
        engine::Rect rect;
        Color4B colour;
    };
    // Over white: large ones in more colours than the renderer keeps plain pictures of, one
    // reaching past the canvas's corner, a small one, and an opaque one.
    const std::vector<Fill> fills = {
        {{-100, -50, 300, 200}, {0, 0, 0, 128}},  {{300, 0, 160, 160}, {255, 0, 0, 128}},  {{500, 0, 160, 160}, {0, 255, 0, 128}},
        {{300, 300, 160, 160}, {0, 0, 255, 128}}, {{500, 300, 160, 160}, {255, 255, 0, 128}}, {{680, 200, 160, 160}, {0, 255, 255, 128}},
        {{100, 300, 20, 20}, {255, 0, 255, 128}}, {{100, 400, 30, 30}, {0, 0, 255, 255}},
    };
    engine::RenderBackend& backend = engine::Director::shared()->getRenderBackend();
    for (int frame = 0; frame < 2; ++frame) {   // the second frame with the plain pictures the first made
        backend.beginFrame(kWhite);
        {
            engine::RenderContext context(backend);
            for (const Fill& fill : fills) context.drawSolidRect(fill.rect, fill.colour);
        }
        backend.endFrame();
        ASSERT_TRUE(backend.readCanvas(canvas));
        const auto blended = [](Color4B colour) {
            // Source-over blending on white, in whole numbers: a channel of 0 at alpha 128 gives
            // 255 * 127 / 255 = 127, while a channel of 255 stays 255.
            const auto mix = [&](int channel) { return uint8_t((channel * colour.a + 255 * (255 - colour.a)) / 255); };
            return Color4B(mix(colour.r), mix(colour.g), mix(colour.b), 255);
        };
        for (const Fill& fill : fills) {
            // Cuts the rectangle to the canvas, so that the probes sit on its visible corners. The
            // first fill runs from (-100, -50) to (200, 150) and leaves left 0, bottom 0, right
            // 200, top 150.
            const float left = std::max(fill.rect.minX(), 0.0f), bottom = std::max(fill.rect.minY(), 0.0f);
            const float right = std::min(fill.rect.maxX(), 800.0f), top = std::min(fill.rect.maxY(), 480.0f);
            // The right and top edges are exclusive, so right - 1 and top - 1 give the last
            // covered pixel; the two white probes lie just past an edge.
            const std::vector<std::pair<engine::Vec2, Color4B>> probes = {
                {{left, bottom}, blended(fill.colour)},        {{right - 1, top - 1}, blended(fill.colour)},
                {{(left + right) / 2, (bottom + top) / 2}, blended(fill.colour)},
                {{right + 1, bottom}, kWhite},                 {{left, top + 1}, kWhite},
            };
            for (const auto& [point, expected] : probes) {
                // The fill that reaches x 840 is cut to 800, which puts its outer probe at 801,
                // where the canvas has no pixel to read.
                if (point.x >= 800 || point.y >= 480) continue;
                // The tolerance is 2 instead of the usual 8: enough for rounding, but tight enough
                // to notice a blend that is slightly off.
                EXPECT_TRUE(near(at(point.x, point.y), expected, 2))
                    << "frame " << frame << ", " << point.x << "," << point.y << ": " << text(at(point.x, point.y));
            }
        }
    }
}

TEST_F(RenderCanvas, ScreenshotRoundTripsThroughPng)
{
    scene->addChild(engine::LayerColor::create(kRed, 400, 240));
    capture();
    // The name is appended without a separator, so the folder's path has to end in one.
    const std::string path = writableDirectory() + "shot.png";
    ASSERT_TRUE(canvas.savePng(path));

    const auto bytes = engine::FileUtils::shared().getFileData(path);
    ASSERT_TRUE(bytes.has_value());
    engine::Image decoded;
    ASSERT_TRUE(engine::Image::decode(*bytes, path, decoded));
    EXPECT_EQ(decoded.width, 800);
    EXPECT_EQ(decoded.height, 480);
    // PNG is lossless, so every byte must match, alpha included, with no tolerance.
    EXPECT_EQ(decoded.rgba, canvas.rgba);
}

TEST_F(RenderCanvas, PicturesOfAnEarlierBackendAreSkipped)
{
    // Made on the null backend; the switch to pixels purges the cache but this sprite keeps its texture.
    engine::Director::shared()->setRenderBackend(engine::createNullBackend());
    Sprite* stale = placed("white.png", 200, 200, 10);
    engine::Director::shared()->setRenderBackend(engine::createSdlOffscreenBackend());
    // The same path as the stale sprite. The purged cache has to load it again for the new
    // backend, or this sprite would be skipped too.
    Sprite* fresh = placed("white.png", 600, 200, 10);
    scene->addChild(stale);
    scene->addChild(fresh);
    capture();
    // The stale sprite is still in the scene, but its texture belongs to the null backend, so it
    // must leave the background black without disturbing the sprite drawn after it.
    EXPECT_TRUE(near(at(200, 200), kBlack)) << text(at(200, 200));
    EXPECT_TRUE(near(at(600, 200), kWhite)) << text(at(600, 200));
}

// Uses no fixture: it opens a hidden 400 x 300 window of its own and expects the canvas read back
// at 800 x 480 all the same.
TEST(RenderWindow, CanvasIsReadBackWhateverTheWindowSize)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("canvas", 0, 0, 400, 300, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner block destroys the backend before SDL_DestroyWindow below, because the backend
        // draws into that window.
        std::unique_ptr<engine::RenderBackend> backend = engine::createSdlWindowBackend(window);
        ASSERT_NE(backend, nullptr);
        engine::Image canvas;
        EXPECT_FALSE(backend->readCanvas(canvas)) << "no frame drawn yet";
        backend->beginFrame(kBlack);
        {
            engine::RenderContext context(*backend);
            context.drawSolidRect({0, 0, 400, 240}, kRed);
        }
        backend->endFrame();
        ASSERT_TRUE(backend->readCanvas(canvas));
        ASSERT_EQ(canvas.width, 800);
        ASSERT_EQ(canvas.height, 480);
        // Rows are stored from the top, so a y of 100 counted upwards is row 379. Alpha is set to
        // 255, which leaves only the three colour channels to the exact comparison.
        auto pixel = [&](int x, int yUp) {
            const uint8_t* p = &canvas.rgba[(std::size_t(479 - yUp) * 800 + x) * 4];
            return Color4B(p[0], p[1], p[2], 255);
        };
        EXPECT_EQ(pixel(100, 100), kRed);
        EXPECT_EQ(pixel(600, 400), kBlack);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}   // namespace

namespace {

// Unturned pictures keep their size in pixels wherever the transforms put them: a 32-point
// picture under scales that cancel out, at positions off the pixel grid, covers 32 pixels.
TEST_F(RenderCanvas, AnUnscaledPictureCoversItsWidthInPixelsWhereverItLands)
{
    engine::Image bar;
    bar.width = 32, bar.height = 1;
    bar.rgba.assign(32 * 4, 255);
    engine::Texture2D* texture = engine::TextureCache::shared().addImage("test:bar", bar);
    ASSERT_NE(texture, nullptr);
    // Two hundred rows, 2 apart and drifting right, stay within the canvas: the last is centred
    // near (567, 400).
    constexpr int kRows = 200;
    for (int row = 0; row < kRows; ++row) {
        // Nine scales from 1 to 3.96, so that the product with the inverse below is formed from
        // values that are not round.
        const float scale = 1.0f + 0.37f * float(row % 9);
        Node* holder = Node::create();
        holder->setScale(scale);
        holder->setPosition(10.3f + 2.71f * float(row), 1.5f + 2.0f * float(row));
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setScale(1 / scale);
        // The holder multiplies this offset by its scale, so dividing first keeps it at (17.13,
        // 0.5) on the canvas. Row n is therefore centred at y 2 + 2n, the line that is read below,
        // with a black line between neighbours.
        sprite->setPosition(17.13f / scale, 0.5f / scale);
        holder->addChild(sprite);
        scene->addChild(holder);
    }
    capture();
    for (int row = 0; row < kRows; ++row) {
        int lit = 0;
        // Counts the bright pixels across the full width: a bar stretched or cut by its fractional
        // position would give 33 or 31.
        for (int x = 0; x < 800; ++x) lit += at(float(x), 2.0f + 2.0f * float(row)).r > 128;
        EXPECT_EQ(lit, 32) << "row " << row;
    }
}

}   // namespace
