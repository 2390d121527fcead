/*
 * Puts a small viewport over larger content and checks how far the content may move, how touches
 * and animations move it, and how it is clipped when drawn. The offset is the position of the
 * content inside the view, so it is zero or negative while large content stays in bounds. Touch
 * tests send press, moves and release by hand, and a tick between moves is what lets time pass for
 * the finger. Bounds, direction and scale apply to the same offset, so expected values can be
 * worked out by simple subtraction.
 */
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RenderBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "support/HeadlessFixture.h"

using namespace engine;

namespace {

class ScrollLog : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    std::vector<Vec2> offsets;
};

// Claims whatever reaches it. The view is asked first, so `began` counts the touches that the view
// let pass.
class ClaimingLayer : public Layer {
public:
    static ClaimingLayer* create()
    {
        auto* layer = new ClaimingLayer();
        layer->init();
        layer->setTouchEnabled(true);
        layer->setTouchPriority(10);
        return autoreleased(layer);
    }
    bool touchBegan(Touch*) override
    {
        ++began;
        return true;
    }
    int began = 0;
};

// A 200 x 100 viewport at (50, 60) onto a 600 x 400 content.
class ScrollViewTest : public HeadlessFixture {
protected:
    ScrollViewTest()
    {
        scene = Scene::create();
        runScene(scene);
        content = Node::create();
        content->setContentSize({600, 400});
        view = ScrollView::create({200, 100}, content);
        view->setPosition(50, 60);
        view->setDelegate(&scrolls);
        scene->addChild(view);
    }

    // Leaves the finger down, so the caller can check the dragged state and must then call
    // touchUp. From y 100 to 40, the default four steps move to 85, 70, 55 and 40, with no tick
    // between them.
    void drag(Vec2 from, Vec2 to, int steps = 4)
    {
        touchDown(from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            const Vec2 at = from + (to - from) * (float(i) / steps);
            touchMove(at.x, at.y);
        }
    }

    Scene* scene = nullptr;
    Node* content = nullptr;
    ScrollView* view = nullptr;
    ScrollLog scrolls;
};

TEST_F(ScrollViewTest, OffsetBoundsFollowContentAndViewport)
{
    struct Case {
        Size content;
        Vec2 min, max;
    };
    // The minimum is viewport less content, 200 - 600 = -400 and 100 - 400 = -300, and the maximum
    // is 0. Along an axis where the content is smaller, both bounds coincide. As y points up, 100
    // - 40 = 60 is what lifts content 40 high to the top edge.
    const std::vector<Case> cases = {
        {{600, 400}, {-400, -300}, {0, 0}},
        {{200, 100}, {0, 0}, {0, 0}},
        {{100, 40}, {0, 60}, {0, 60}},   // smaller: rests at the top-left corner
        {{800, 40}, {-600, 60}, {0, 60}},
    };
    for (const Case& c : cases) {
        content->setContentSize(c.content);
        EXPECT_EQ(view->minContainerOffset(), c.min) << c.content.width << "x" << c.content.height;
        EXPECT_EQ(view->maxContainerOffset(), c.max) << c.content.width << "x" << c.content.height;
    }
    content->setContentSize({600, 400});
    // Scaled, the content measures 1200 x 800, hence 200 - 1200 = -1000 and 100 - 800 = -700.
    content->setScale(2);
    EXPECT_EQ(view->minContainerOffset(), Vec2(-1000, -700)) << "the content's scale counts";

    EXPECT_EQ(view->clampedOffset({50, -1000}), Vec2(0, -700));
    // Code may put a bouncing view past its bounds (a carousel's last page) and it stays there.
    view->setContentOffset({-2000, 30});
    tick(20);
    EXPECT_EQ(view->getContentOffset(), Vec2(-2000, 30));
    // Without bounce the same call is clamped on each axis: -2000 becomes -1000 and 30 becomes 0.
    view->setBounceable(false);
    view->setContentOffset({-2000, 30});
    EXPECT_EQ(view->getContentOffset(), Vec2(-1000, 0));
}

TEST_F(ScrollViewTest, ContentOffsetMovesTheContainerAndTellsTheDelegate)
{
    view->setContentOffset({-120, -80});
    EXPECT_EQ(content->getPosition(), Vec2(-120, -80));
    EXPECT_EQ(content->worldBoundingBox().origin, Vec2(50 - 120, 60 - 80));
    ASSERT_FALSE(scrolls.offsets.empty());
    EXPECT_EQ(scrolls.offsets.back(), Vec2(-120, -80));
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesAfterItsDuration)
{
    view->setContentOffsetInDuration({-400, 0}, 0.2f);   // 12 ticks
    EXPECT_TRUE(view->isAnimatingOffset());
    // Starting the animation moves nothing yet; the first change comes with a tick. Half of the 12
    // ticks covers half of the way, so the pace is even.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    tick(6);
    EXPECT_NEAR(view->getContentOffset().x, -200, 0.5);
    tick(6);
    EXPECT_NEAR(view->getContentOffset().x, -400, 0.01);
    EXPECT_FALSE(view->isAnimatingOffset());
    tick(5);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -400);

    // A new target, or an immediate offset, replaces a running animation.
    view->setContentOffsetInDuration({0, 0}, 0.2f);
    tick(3);
    // Were the animation still alive, its 9 remaining ticks would run out within the 20 below and
    // leave the view at (0, 0).
    view->setContentOffset({-50, -50});
    tick(20);
    EXPECT_EQ(view->getContentOffset(), Vec2(-50, -50));

    view->setContentOffsetInDuration({-10, -10}, 0);
    EXPECT_EQ(view->getContentOffset(), Vec2(-10, -10)) << "a zero duration moves at once";
}

TEST_F(ScrollViewTest, DraggingFollowsTheFingerAlongTheDirection)
{
    struct Case {
        ScrollView::Direction direction;
        Vec2 expected;
    };
    // The finger moves (-60, +40) past the drag threshold.
    const std::vector<Case> cases = {
        {ScrollView::Direction::Both, {-160, -160}},
        {ScrollView::Direction::Horizontal, {-160, -200}},
        {ScrollView::Direction::Vertical, {-100, -160}},
    };
    for (const Case& c : cases) {
        view->setDirection(c.direction);
        view->setContentOffset({-100, -200});
        touchDown(150, 100);
        touchMove(140, 110);   // the drag starts here
        touchMove(110, 130);
        touchMove(80, 150);
        EXPECT_TRUE(view->isTouchMoved());
        // Movement counts from (140, 110), where the drag starts, not from the press at (150,
        // 100): x goes from -100 to -160 and y from -200 to -160. A view with a single direction
        // keeps its other coordinate.
        EXPECT_EQ(view->getContentOffset(), c.expected) << int(c.direction);
        touchUp(80, 150);
        tick(20);
        EXPECT_EQ(view->getContentOffset(), c.expected) << "inside the bounds it stays";
    }
}

TEST_F(ScrollViewTest, DraggingInsideAScaledParentMovesByTheFingerOnScreen)
{
    Node* holder = Node::create();
    holder->setScale(2);
    // No tick may come between this removal and the addChild below: `view` is a raw pointer and
    // holds no reference while the view has no parent.
    view->removeFromParent();
    holder->addChild(view);   // its viewport now spans (100, 120) to (500, 320) on screen
    scene->addChild(holder);
    view->setDirection(ScrollView::Direction::Vertical);

    touchDown(200, 200);
    // These 10 px only set off the drag. Following begins at 190, which is why the result is -30
    // and not -35.
    touchMove(200, 190);
    touchMove(200, 130);   // 60 px down on screen is 30 px in the view
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -30));
    touchUp(200, 130);
}

// A move of (3, 4) is a distance of 5, below the threshold that the 10 px moves of other tests
// pass.
TEST_F(ScrollViewTest, SmallMovesDoNotScroll)
{
    touchDown(150, 100);
    touchMove(153, 104);
    touchUp(153, 104);
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, BouncesBackInsideItsBoundsAfterRelease)
{
    view->setContentOffset({0, -300});
    drag({150, 100}, {150, 40});   // pulls the content 50 px below its lowest offset
    EXPECT_LT(view->getContentOffset().y, -300);
    touchUp(150, 40);
    EXPECT_TRUE(view->isAnimatingOffset());
    tick(13);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));

    view->setBounceable(false);
    // From (0, -300), right and down both lead out of bounds: x is at its maximum and y at its
    // minimum.
    drag({150, 100}, {300, 40});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300)) << "a view that does not bounce stays in its bounds";
    touchUp(300, 40);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndSlowsDown)
{
    view->setDirection(ScrollView::Direction::Vertical);
    view->setContentOffset({0, -300});
    // 20 px up every tick, then lifted while still moving.
    touchDown(150, 70);
    tick();
    // The tick after each move spreads the drag over time, which gives the finger a speed to glide
    // on with when it lifts.
    for (float y = 90; y <= 150; y += 20) {
        touchMove(150, y);
        tick();
    }
    const float released = view->getContentOffset().y;
    touchUp(150, 150);
    EXPECT_TRUE(view->isGliding());
    tick();
    const float firstStep = view->getContentOffset().y - released;
    EXPECT_GT(firstStep, 5);
    tick();
    EXPECT_LT(view->getContentOffset().y - released - firstStep, firstStep) << "it slows down";
    tick(120);
    EXPECT_FALSE(view->isGliding());
    const float rest = view->getContentOffset().y;
    EXPECT_GT(rest, released + 50);
    EXPECT_LE(rest, 0) << "it comes to rest inside its bounds";

    // The same drag held still for a moment before lifting does not glide.
    view->setContentOffset({0, -300});
    touchDown(150, 70);
    tick();
    for (float y = 90; y <= 150; y += 20) {
        touchMove(150, y);
        tick();
    }
    // Ten ticks without a move let that speed lapse, although the finger has taken the same path.
    tick(10);
    const float held = view->getContentOffset().y;
    touchUp(150, 150);
    EXPECT_FALSE(view->isGliding());
    tick(30);
    EXPECT_EQ(view->getContentOffset().y, held);
}

// Counted from y = 90, the finger drags 40 px and takes the offset from -60 to about -20. The
// flick in the previous test ran on for more than 50 px at the same finger speed, so here the
// glide passes 0 and has to come back. The 120 ticks leave time for both.
TEST_F(ScrollViewTest, AFlickPastTheEndSpringsBack)
{
    view->setDirection(ScrollView::Direction::Vertical);
    view->setContentOffset({0, -60});
    touchDown(150, 70);
    tick();
    for (float y = 90; y <= 130; y += 20) {
        touchMove(150, y);
        tick();
    }
    touchUp(150, 130);
    tick(120);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(view->isGliding());
    EXPECT_FALSE(view->isAnimatingOffset());
}

TEST_F(ScrollViewTest, ClaimsOnlyTouchesInItsViewportAndOnlyWhenEnabled)
{
    ClaimingLayer* below = ClaimingLayer::create();
    scene->addChild(below, -1);

    struct Case {
        const char* name;
        Vec2 at;
        bool touchEnabled;
        bool visible;
        bool claimed;
    };
    // The viewport covers (50, 60) to (250, 160), so x = 260 and y = 50 each miss it by 10. An
    // unclaimed tap must arrive at the layer below exactly once.
    const std::vector<Case> cases = {
        {"inside", {60, 70}, true, true, true},
        {"right of the viewport", {260, 70}, true, true, false},
        {"below the viewport", {100, 50}, true, true, false},
        {"touch switched off", {60, 70}, false, true, false},
        {"hidden", {60, 70}, true, false, false},
    };
    for (const Case& c : cases) {
        view->setTouchEnabled(c.touchEnabled);
        view->setVisible(c.visible);
        below->began = 0;
        tap(c.at.x, c.at.y);
        EXPECT_EQ(below->began, c.claimed ? 0 : 1) << c.name;
    }
    view->setVisible(true);

    // Switched off, the owner moves the content itself and the view draws it where it is told.
    view->setTouchEnabled(false);
    view->setContentOffset({-10, 0});
    drag({100, 100}, {20, 100});
    touchUp(20, 100);
    EXPECT_EQ(view->getContentOffset(), Vec2(-10, 0));
}

// Remembers the clip in force at each solid draw.
class ClipRecorder : public RenderBackend {
public:
    std::unique_ptr<BackendTexture> createTexture(const Image&) override { return std::make_unique<BackendTexture>(); }
    void beginFrame(Color4B) override {}
    void drawTriangles(const BackendTexture*, const Vertex*, int, const int*, int, BlendMode) override { clipsAtDraws.push_back(clip); }
    // Copies the rectangle, so recorded clips do not depend on the caller's pointer. Null lifts
    // the clip; otherwise it stays in force for the draws that follow, until the next call.
    void setClipRect(const Rect* rect) override { clip = rect ? std::optional<Rect>(*rect) : std::nullopt; }
    void endFrame() override {}
    bool readCanvas(Image&) override { return false; }

    std::optional<Rect> clip;
    std::vector<std::optional<Rect>> clipsAtDraws;
};

TEST_F(ScrollViewTest, DrawsItsContentClippedToTheViewport)
{
    auto backend = std::make_unique<ClipRecorder>();
    // Taken before the move, which empties the unique_ptr. The recorder then belongs to the
    // director, and this pointer merely looks at it.
    ClipRecorder* recorder = backend.get();
    Director::shared()->setRenderBackend(std::move(backend));
    content->addChild(LayerColor::create({255, 0, 0, 255}, 600, 400));
    // Order 1 draws this layer after the view, so the last recorded clip is its own and the first
    // belongs to the content.
    scene->addChild(LayerColor::create({0, 0, 255, 255}, 10, 10), 1);   // outside the view

    drawFrame();
    ASSERT_GE(recorder->clipsAtDraws.size(), 2u);
    EXPECT_EQ(recorder->clipsAtDraws.front(), std::optional<Rect>(Rect(50, 60, 200, 100)));
    EXPECT_EQ(recorder->clipsAtDraws.back(), std::nullopt) << "the clip ends with the view";

    recorder->clipsAtDraws.clear();
    view->setClippingToBounds(false);
    drawFrame();
    ASSERT_FALSE(recorder->clipsAtDraws.empty());
    for (const std::optional<Rect>& clip : recorder->clipsAtDraws) EXPECT_EQ(clip, std::nullopt);
}

}   // namespace
