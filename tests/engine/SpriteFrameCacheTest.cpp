/*
 * Checks the cache that turns sprite sheets into named frames: reading a sheet, choosing its
 * texture, loading it twice, refusing a bad one and dropping frames again. The tests go through
 * one shared cache, which the fixture empties before and after each of them, so frames from one
 * test cannot satisfy another. Each test loads a sheet by path and then asks for frames by name.
 * Where loading or lookup is meant to fail, the log is counted too: a null or false result has to
 * come with exactly one line.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Vec2;

namespace {

// Resources are the small sheets under tests/fixtures/engine/sheets.
class SpriteFrameCacheTest : public HeadlessFixture {
protected:
    // The base constructor runs before this body and the base destructor after the one below, so
    // both resets happen while the headless engine is still set up.
    SpriteFrameCacheTest() : HeadlessFixture(OUTPOST_FIXTURES "/engine/sheets") { SpriteFrameCache::reset(); }
    ~SpriteFrameCacheTest() override { SpriteFrameCache::reset(); }

    SpriteFrameCache& cache() { return SpriteFrameCache::shared(); }
};

TEST_F(SpriteFrameCacheTest, ReadsEveryFieldOfAFrame)
{
    ASSERT_TRUE(cache().addSpriteFramesWithFile("units/walk.plist"));
    EXPECT_TRUE(logLines().empty());

    struct Expected {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size originalSize;
    };
    // Rectangles keep the unrotated size even for a rotated frame. flag.png is 4 x 8, but turned
    // it covers 8 x 4 of the texture: from x 32 it ends at 40, exactly the texture width checked
    // below.
    const std::vector<Expected> frames = {
        {"walk_00.png", {0, 0, 8, 8}, false, {0, 0}, {8, 8}},
        {"walk_02.png", {16, 0, 8, 8}, false, {0, 0}, {8, 8}},
        {"walk_03.png", {24, 1, 6, 7}, false, {1, -1}, {8, 8}},   // trimmed: smaller than its source
        {"flag.png", {32, 0, 4, 8}, true, {0, 0}, {4, 8}},
    };
    for (const Expected& expected : frames) {
        SCOPED_TRACE(expected.name);
        SpriteFrame* frame = cache().spriteFrameByName(expected.name);
        // An ASSERT, because the checks that follow dereference the frame.
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), expected.rect);
        EXPECT_EQ(frame->isRotated(), expected.rotated);
        EXPECT_EQ(frame->getOffset(), expected.offset);
        EXPECT_EQ(frame->getOriginalSize(), expected.originalSize);
        EXPECT_EQ(frame->getName(), expected.name);
        ASSERT_NE(frame->getTexture(), nullptr);
        // textureFileName is relative to the sheet's own folder.
        EXPECT_EQ(frame->getTexture()->getName(), "units/walk.png");
        EXPECT_EQ(frame->getTexture()->getPixelsWide(), 40);
    }
}

TEST_F(SpriteFrameCacheTest, FindsTheTexture)
{
    struct Case {
        const char* what;
        std::string plist;
        std::string texture;   // empty: the sheet's own choice
        std::string frame;
        std::string expectedTexture;
    };
    const std::vector<Case> cases = {
        {"no textureFileName: the sheet's path with .png", "idle.plist", "", "idle_00.png", "idle.png"},
        {"a texture given by the caller wins", "idle.plist", "other.png", "idle_00.png", "other.png"},
        {"textureFileName beside the sheet", "units/walk.plist", "", "walk_01.png", "units/walk.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cases load idle.plist. Without the reset the second would find the sheet already
        // loaded and keep idle.png, so the caller's other.png would seem to be ignored.
        SpriteFrameCache::reset();
        // An empty texture selects the overload without a texture argument, instead of passing an
        // empty name on.
        bool loaded = c.texture.empty() ? cache().addSpriteFramesWithFile(c.plist) : cache().addSpriteFramesWithFile(c.plist, c.texture);
        ASSERT_TRUE(loaded);
        SpriteFrame* frame = cache().spriteFrameByName(c.frame);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getTexture()->getName(), c.expectedTexture);
    }
}

TEST_F(SpriteFrameCacheTest, LoadingASheetAgainKeepsTheSameFrames)
{
    ASSERT_TRUE(cache().addSpriteFramesWithFile("units/walk.plist"));
    SpriteFrame* first = cache().spriteFrameByName("walk_00.png");
    ASSERT_TRUE(cache().addSpriteFramesWithFile("units/walk.plist"));
    // A different texture does not replace anything either: the call still succeeds, but the
    // frames made by the first load stay, with units/walk.png behind them.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("units/walk.plist", "other.png"));
    // Compares addresses, not contents: code that kept a frame pointer from the first load must
    // still hold the cached one.
    EXPECT_EQ(cache().spriteFrameByName("walk_00.png"), first);
    EXPECT_EQ(first->getTexture()->getName(), "units/walk.png");
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SpriteFrameCacheTest, AMissingFrameIsNullWithOneLine)
{
    ASSERT_TRUE(cache().addSpriteFramesWithFile("units/walk.plist"));
    EXPECT_EQ(cache().spriteFrameByName("walk_09.png"), nullptr);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("walk_09.png"), std::string::npos);
    // Asking with hasSpriteFrame is silent, unlike a failed spriteFrameByName, so the count stays
    // at the one line from the lookup above.
    EXPECT_FALSE(cache().hasSpriteFrame("walk_09.png"));
    EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(SpriteFrameCacheTest, ABadSheetLogsOneLineAndLoadsNothing)
{
    const std::vector<std::string> sheets = {
        "bad/broken.plist",           // not well-formed XML
        "bad/noframes.plist",         // no frames dictionary
        "bad/badrect.plist",          // a rectangle with three numbers
        "bad/notadict.plist",         // a frame that is a plain string
        "bad/outside.plist",          // a frame wider than its texture
        "bad/rotatedoutside.plist",   // fits only if it were not rotated
        "bad/format.plist",           // an unknown format number
        "bad/notexture.plist",        // its texture is missing
        "bad/absent.plist",           // no such file
    };
    for (const std::string& sheet : sheets) {
        SCOPED_TRACE(sheet);
        // Cleared for each sheet, so that the count of one belongs to this sheet alone.
        clearLog();
        EXPECT_FALSE(cache().addSpriteFramesWithFile(sheet));
        ASSERT_EQ(logLines().size(), 1u);
        // The line names the file it is about (the sheet, or the texture it asked for).
        const std::string& line = logLines()[0];
        EXPECT_TRUE(line.find(sheet) != std::string::npos || line.find("bad/missing.png") != std::string::npos) << line;
        // Every bad sheet starts with a good frame: none of it may be kept.
        EXPECT_FALSE(cache().hasSpriteFrame("ok_00.png"));
        // A refused sheet must not be remembered as loaded, or a later attempt could be taken for
        // a repeat.
        EXPECT_FALSE(cache().isSheetLoaded(sheet));
    }
}

TEST_F(SpriteFrameCacheTest, RemovedFramesComeBackWhenTheirSheetIsLoadedAgain)
{
    ASSERT_TRUE(cache().addSpriteFramesWithFile("units/walk.plist"));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("idle.plist"));

    cache().removeSpriteFramesFromFile("units/walk.plist");
    EXPECT_FALSE(cache().hasSpriteFrame("walk_00.png"));
    EXPECT_FALSE(cache().hasSpriteFrame("flag.png"));
    // Removal goes by sheet: the frames of idle.plist are untouched when those of walk.plist go.
    EXPECT_TRUE(cache().hasSpriteFrame("idle_00.png"));

    ASSERT_TRUE(cache().addSpriteFramesWithFile("units/walk.plist"));
    EXPECT_TRUE(cache().hasSpriteFrame("walk_00.png"));

    // Taking out a single frame is enough to make the next load of its sheet do work again. A load
    // that only noted the sheet as already present would leave walk_02.png missing.
    cache().removeSpriteFrameByName("walk_02.png");
    EXPECT_FALSE(cache().hasSpriteFrame("walk_02.png"));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("units/walk.plist"));
    EXPECT_TRUE(cache().hasSpriteFrame("walk_02.png"));
}

TEST_F(SpriteFrameCacheTest, UnusedFramesGoButFramesInUseStay)
{
    ASSERT_TRUE(cache().addSpriteFramesWithFile("units/walk.plist"));
    // Held in a Ptr so that the sprite, and through it the frame walk_01.png, outlives the tick.
    // Until that tick the pool's own references would make the other frames look used, and
    // walk_00.png would survive the clean-up.
    engine::Ptr<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrame(cache().spriteFrameByName("walk_01.png"));
    tick();   // the pool lets go of the freshly made frames

    cache().removeUnusedSpriteFrames();
    EXPECT_TRUE(cache().hasSpriteFrame("walk_01.png"));
    EXPECT_FALSE(cache().hasSpriteFrame("walk_00.png"));
    EXPECT_EQ(sprite->displayFrame(), cache().spriteFrameByName("walk_01.png"));

    // Unlike the call above, this one empties the cache whether or not a frame is in use.
    cache().removeSpriteFrames();
    EXPECT_FALSE(cache().hasSpriteFrame("walk_01.png"));
    EXPECT_EQ(sprite->displayFrame()->getName(), "walk_01.png");   // the sprite still holds it
}

}   // namespace
