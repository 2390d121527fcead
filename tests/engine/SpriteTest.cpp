/*
 * Checks sprites and the texture cache behind them on a backend that keeps picture sizes but draws
 * nothing. Sprites are made from a picture, a texture part or a frame, and the tests read back the
 * size, bounding box, displayed frame and description that result. Failures are covered too: a bad
 * picture or an unknown frame name gives a null sprite and a log entry naming it. No test here
 * calls tick(), so the raw pointers returned by the create functions are used before the pool is
 * drained.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/NodeDescription.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"

using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::TextureCache;

namespace {

// The null backend: no pixels, but real picture sizes.
class SpriteContent : public HeadlessFixture {
protected:
    SpriteContent() : HeadlessFixture(OUTPOST_FIXTURES "/engine/render") {}
};

TEST_F(SpriteContent, SizeFollowsTextureRectOrFrame)
{
    struct Case {
        const char* name;
        // A function rather than a ready sprite, so each sprite is built just before its own
        // checks and may need several steps.
        std::function<Sprite*()> make;
        Size expected;
    };
    const std::vector<Case> cases = {
        {"whole picture", [] { return Sprite::create("halves.png"); }, {8, 4}},
        {"empty sprite", [] { return Sprite::create(); }, {0, 0}},
        {"texture part",
         [] {
             return Sprite::createWithTexture(TextureCache::shared().addImage("quadrants.png"), {8, 0, 8, 4});
         },
         {8, 4}},
        {"set texture rect",
         [] {
             Sprite* s = Sprite::create("quadrants.png");
             // The size follows the rectangle, not the picture: 3 x 5 replaces what create() had
             // set.
             s->setTextureRect({0, 0, 3, 5});
             return s;
         },
         {3, 5}},
        {"trimmed frame keeps its original size",
         [] {
             // The trimmed part is 8 x 8, but the sprite must report the 12 x 10 it had before
             // trimming. Otherwise frames of one animation, trimmed differently, would change the
             // size of their sprite.
             SpriteFrame* frame =
                 SpriteFrame::create(TextureCache::shared().addImage("quadrants.png"), {0, 0, 8, 8}, false, {1, -1}, {12, 10});
             return Sprite::createWithSpriteFrame(frame);
         },
         {12, 10}},
        {"untrimmed frame",
         [] {
             return Sprite::createWithSpriteFrame(SpriteFrame::create(TextureCache::shared().addImage("quadrants.png"), {8, 8, 8, 8}));
         },
         {8, 8}},
        {"display frame replaces the picture",
         [] {
             Sprite* s = Sprite::create("halves.png");
             // The sprite starts as 8 x 4 from halves.png; the new frame brings another texture
             // and another rectangle, and the size must follow to 6 x 7.
             s->setDisplayFrame(SpriteFrame::create(TextureCache::shared().addImage("quadrants.png"), {0, 0, 6, 7}));
             return s;
         },
         {6, 7}},
        {"texture on an empty sprite",
         [] {
             Sprite* s = Sprite::create();
             s->setTexture(TextureCache::shared().addImage("white.png"));
             return s;
         },
         {4, 4}},
    };
    for (const Case& c : cases) {
        Sprite* sprite = c.make();
        ASSERT_NE(sprite, nullptr) << c.name;
        EXPECT_EQ(sprite->getContentSize(), c.expected) << c.name;
        // Holds for each way of making a sprite, the empty one included: the anchor is the centre.
        EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.5f)) << c.name;
    }
}

TEST_F(SpriteContent, BoundingBoxIsCentredOnThePosition)
{
    Sprite* sprite = Sprite::create("halves.png");
    sprite->setPosition(100, 50);
    sprite->setScale(2);
    // The 8 x 4 picture doubles to 16 x 8. With the anchor in the middle, half of that is taken
    // off the position: 100 - 8 = 92 and 50 - 4 = 46.
    EXPECT_EQ(sprite->boundingBox(), Rect(92, 46, 16, 8));
}

TEST_F(SpriteContent, BadPicturesGiveNullAndOneLineNamingThem)
{
    const std::vector<std::string> paths = {"missing.png", "broken.png"};
    for (const std::string& path : paths) {
        clearLog();
        EXPECT_EQ(Sprite::create(path), nullptr) << path;
        ASSERT_EQ(logLines().size(), 1u) << path;
        EXPECT_NE(logLines()[0].find("cannot load picture: " + path), std::string::npos) << logLines()[0];
        // A failed load leaves no entry under its key, so the cache never hands out a half-made
        // texture for it.
        EXPECT_EQ(TextureCache::shared().textureForKey(path), nullptr) << path;
    }
}

TEST_F(SpriteContent, TextureCacheLoadsEachPictureOnce)
{
    engine::Texture2D* first = TextureCache::shared().addImage("halves.png");
    ASSERT_NE(first, nullptr);
    // The same pointer shows that the second call was answered from the cache.
    EXPECT_EQ(TextureCache::shared().addImage("halves.png"), first);
    EXPECT_EQ(first->getPixelsWide(), 8);
    EXPECT_EQ(first->getPixelsHigh(), 4);

    // After this the pointer is not used again. The lookup below finds nothing although the
    // picture is still on disk, because textureForKey only looks and does not load.
    TextureCache::shared().removeTexture(first);
    EXPECT_EQ(TextureCache::shared().textureForKey("halves.png"), nullptr);
}

TEST_F(SpriteContent, FrameDisplayedMatchesSameFrameOrSamePlace)
{
    engine::Texture2D* texture = TextureCache::shared().addImage("quadrants.png");
    SpriteFrame* left = SpriteFrame::create(texture, {0, 0, 8, 8});
    // A separate object with the same texture and rectangle. isFrameDisplayed must accept it, so
    // it cannot compare addresses alone.
    SpriteFrame* sameAsLeft = SpriteFrame::create(texture, {0, 0, 8, 8});
    SpriteFrame* right = SpriteFrame::create(texture, {8, 0, 8, 8});
    Sprite* sprite = Sprite::createWithSpriteFrame(left);
    EXPECT_TRUE(sprite->isFrameDisplayed(left));
    EXPECT_TRUE(sprite->isFrameDisplayed(sameAsLeft));
    EXPECT_FALSE(sprite->isFrameDisplayed(right));
    sprite->setDisplayFrame(right);
    // displayFrame, in contrast, returns the very object that was set.
    EXPECT_EQ(sprite->displayFrame(), right);
    EXPECT_FALSE(sprite->isFrameDisplayed(left));
}

TEST_F(SpriteContent, DescribesTextureAndFrameName)
{
    SpriteFrame* frame = SpriteFrame::create(TextureCache::shared().addImage("quadrants.png"), {0, 0, 8, 8});
    // The frame was made by hand, not read from a sheet, so the name that describe() reports has
    // to be given here.
    frame->setName("red_corner.png");
    engine::NodeDescription framed, plain;
    Sprite::createWithSpriteFrame(frame)->describe(framed);
    Sprite::create("halves.png")->describe(plain);
    EXPECT_EQ(framed.texture, std::optional<std::string>("quadrants.png"));
    EXPECT_EQ(framed.frame, std::optional<std::string>("red_corner.png"));
    EXPECT_EQ(plain.texture, std::optional<std::string>("halves.png"));
    // A sprite made straight from a picture leaves the field unset, which differs from a frame
    // with an empty name.
    EXPECT_FALSE(plain.frame.has_value());
}

TEST_F(SpriteContent, UnknownFrameNameGivesNull)
{
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_TRUE(logged("no_such_frame.png"));
}

}   // namespace
