// The chapter carousel: where it opens, how a drag snaps, how the icons scale, what a tap opens.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "menu/VqCopyUi.h"
#include "data/VqDBManager.h"
#include "menu/VqGateUi.h"
#include "app/VqMainUi.h"
#include "menu/VqTip3Ui.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "support/GameFixture.h"

namespace {

// A chapter's page is its id less the first id of its area: 19104 is page 3 here, and 19110 is
// page 3 of the second area.
constexpr unsigned kFirstArea = 19003;    // chapters 19101..19106
constexpr unsigned kSecondArea = 19002;   // chapters 19107..19112

class CarouselPagesTest : public GameFixture {
protected:
    // The resources go to the base fixture before the menu root is built, so a derived fixture can
    // swap the tables simply by passing another path.
    explicit CarouselPagesTest(std::string resources = OUTPOST_RESOURCES) : GameFixture(std::move(resources))
    {
        root = VqMainUi::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(root);
        runScene(scene);
    }

    // A reference to the live record, not a copy: what a test writes here is the progress the
    // carousel reads the next time it is shown.
    PLAYER_LOCAL_INFO& profile() { return *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo(); }

    // Set the reached chapter before calling this, since the opening page follows from it. The
    // container and the area are also set before the push, which puts the screen on display.
    VqCopyUi* open(unsigned area)
    {
        VqCopyUi* carousel = VqCopyUi::getInstance();
        carousel->setContainer(root);
        carousel->setMapId(area);
        root->pushNode(carousel);
        tick();
        return carousel;
    }

    // The finger moves in two steps at a constant height, then lifts. The 20 ticks that follow
    // last a third of a second, so the strip is at rest when this returns.
    void drag(float fromX, float dx)
    {
        touchDown(fromX, 240);
        touchMove(fromX + dx / 2, 240);
        touchMove(fromX + dx, 240);
        touchUp(fromX + dx, 240);
        tick(20);   // the snap takes 0.2 s
    }

    // The icons are tagged with their page number, counted from 0.
    float iconScale(VqCopyUi* carousel, int index) { return carousel->getStrip()->getChildByTag(index)->getScale(); }

    // The count runs on through a test and is not reset by a tap, so the tests compare it with the
    // total so far.
    static int enterSounds() { return timesPlayed("80006.ogg"); }

    // Looks among the carousel's direct children and returns null when no tip is open.
    VqTip3Ui* tipOver(VqCopyUi* carousel)
    {
        for (engine::Node* child : carousel->getChildren())
            if (auto* tip = dynamic_cast<VqTip3Ui*>(child)) return tip;
        return nullptr;
    }

    VqMainUi* root = nullptr;
};

TEST_F(CarouselPagesTest, OpensOnTheReachedChapterOrOnTheLastOneOfAFinishedArea)
{
    struct Case {
        unsigned reachedCopy;
        unsigned area;
        int page;
    };
    const std::vector<Case> cases = {
        {19101, kFirstArea, 0},
        {19104, kFirstArea, 3},
        {19110, kFirstArea, 5},   // the area is finished
        {19110, kSecondArea, 3},
    };
    for (const Case& c : cases) {
        profile().mMaxCopyId = c.reachedCopy;
        VqCopyUi* carousel = open(c.area);
        EXPECT_EQ(carousel->getPage(), c.page) << "chapter " << c.reachedCopy << " in area " << c.area;
        // A page is 400 wide and the strip moves left as the page grows, so page 3 rests at -1200.
        EXPECT_FLOAT_EQ(carousel->getScrollView()->getContentOffset().x, -400.0f * c.page);
        // Chapter 19110 lies beyond the first area, whose last page stands for 19106. In the other
        // cases the page leads back to the reached chapter itself.
        EXPECT_EQ(carousel->getCopyIdByCurPage(carousel->getPage()), c.page == 5 && c.area == kFirstArea ? 19106 : int(c.reachedCopy));
        // Takes the screen off again, so the next case starts with an empty container and a newly
        // opened carousel.
        root->popNode();
    }
}

TEST_F(CarouselPagesTest, ADragSnapsToOnePageAtMostAndStaysInsideTheStrip)
{
    struct Case {
        unsigned reachedCopy;
        float dx;
        int page;
        float offset;
    };
    // Chapter 19103 is page 2 and rests at -800. A drag of 30 springs back and one of 51 turns the
    // page, in either direction. A move of 4 counts as a tap and gets no snap, hence -804.
    const std::vector<Case> cases = {
        {19103, -30, 2, -800},                             // springs back
        {19103, 30, 2, -800},    {19103, -51, 3, -1200},   // one page left
        {19103, -390, 3, -1200},                           // still only one page
        {19103, 51, 1, -400},    {19101, 120, 0, 0},       // nothing before the first chapter
        {19106, -120, 5, -2000},                           // nothing after the last
        {19103, -4, 2, -804},                              // a tap: the strip stays where the finger left it
    };
    for (const Case& c : cases) {
        profile().mMaxCopyId = c.reachedCopy;
        VqCopyUi* carousel = open(kFirstArea);
        // A leftward drag starts at 600 and a rightward one at 200, so the finger stays on the
        // screen: the longest one ends at 600 - 390 = 210.
        drag(c.dx < 0 ? 600 : 200, c.dx);
        EXPECT_EQ(carousel->getPage(), c.page) << "drag of " << c.dx << " from chapter " << c.reachedCopy;
        EXPECT_NEAR(carousel->getScrollView()->getContentOffset().x, c.offset, 0.01f) << "drag of " << c.dx;
        root->popNode();
    }
}

TEST_F(CarouselPagesTest, TheStripFollowsOnlyTheFingersHorizontalMove)
{
    profile().mMaxCopyId = 19102;
    VqCopyUi* carousel = open(kFirstArea);
    touchDown(500, 200);
    touchMove(430, 260);
    // Page 1 rests at -400 and the finger went 70 to the left, which makes -470; the 60 it rose is
    // ignored. This is read before the finger lifts, since lifting starts the snap.
    EXPECT_FLOAT_EQ(carousel->getScrollView()->getContentOffset().x, -470);
    EXPECT_FLOAT_EQ(carousel->getScrollView()->getContentOffset().y, 0);
    touchUp(430, 260);
}

TEST_F(CarouselPagesTest, TheMiddleIconIsTwiceAsLargeAndItsNeighbourGrowsAsItComesIn)
{
    profile().mMaxCopyId = 19103;   // page 2
    VqCopyUi* carousel = open(kFirstArea);
    struct Case {
        float pastPage;
        float middle;
        int neighbour;
        float neighbourScale;
    };
    // An icon's scale is 2 less its distance from the middle divided by 400, and at least 1. Moved
    // by 100, the middle icon has 2 - 0.25 = 1.75 and the next one, 300 away, has 1.25. Moved by
    // 650, the next one is 250 beyond the middle and has 2 - 0.625 = 1.375.
    const std::vector<Case> cases = {
        {0, 2.0f, 3, 1.0f},      {200, 1.5f, 3, 1.5f},    // halfway to the next chapter
        {100, 1.75f, 3, 1.25f},  {-200, 1.5f, 1, 1.5f},   // halfway to the previous chapter
        {-300, 1.25f, 1, 1.75f}, {400, 1.0f, 3, 2.0f},    // a whole page on
        {650, 1.0f, 3, 1.375f},                           // the finger dragged past the next chapter: it shrinks again
        {-650, 1.0f, 1, 1.375f},
    };
    for (const Case& c : cases) {
        // Page 2 rests at -800, so 200 past it is -1000. The offset is set without a touch, so no
        // snap pulls the strip back, and the tick lets the carousel scale its icons.
        carousel->getScrollView()->setContentOffset({-(800.0f + c.pastPage), 0});
        tick();
        EXPECT_FLOAT_EQ(iconScale(carousel, 2), c.middle) << "moved " << c.pastPage << " past the page";
        EXPECT_FLOAT_EQ(iconScale(carousel, c.neighbour), c.neighbourScale) << "moved " << c.pastPage << " past the page";
    }
    EXPECT_FLOAT_EQ(iconScale(carousel, 5), 1.0f) << "icons that never come next to the middle keep their size";
}

TEST_F(CarouselPagesTest, AtRestAfterAnyDragOnlyTheMiddleIconIsEnlarged)
{
    struct Case {
        unsigned reachedCopy;
        float fromX;
        float dx;
    };
    // The long drags carry the strip past a neighbour or past the end, so icons grow on the way
    // that must have shrunk again once the strip has settled.
    const std::vector<Case> cases = {
        {19103, 600, -30},    // springs back
        {19103, 600, -300},   // one page on
        {19103, 700, -600},   // past the next chapter
        {19101, 790, -780},   // nearly the whole screen
        {19104, 10, 780},
    };
    for (const Case& c : cases) {
        profile().mMaxCopyId = c.reachedCopy;
        VqCopyUi* carousel = open(kFirstArea);
        drag(c.fromX, c.dx);
        // Goes through the whole strip and not just the neighbours, so an icon left enlarged far
        // from the middle is found too.
        for (int i = 0; i < VqCopyUi::kPageCount; ++i)
            EXPECT_NEAR(iconScale(carousel, i), i == carousel->getPage() ? 2.0f : 1.0f, 0.001f)
                << "chapter " << i << " after a drag of " << c.dx << " from chapter " << c.reachedCopy;
        root->popNode();
    }
}

TEST_F(CarouselPagesTest, TappingTheMiddleChapterOpensItsGatesAndASideChapterDoesNothing)
{
    profile().mMaxCopyId = 19103;
    VqCopyUi* carousel = open(kFirstArea);
    // The middle icon is centred at x 400 and the pages are 400 apart, which puts the next icon's
    // centre at 800.
    tap(800, 240);   // the next chapter, at the right edge
    tick();
    EXPECT_EQ(root->getCurrentNode(), carousel);
    EXPECT_EQ(enterSounds(), 0);

    tap(400, 240);
    tick();
    auto* gates = dynamic_cast<VqGateUi*>(root->getCurrentNode());
    ASSERT_NE(gates, nullptr);
    EXPECT_EQ(gates->getCopyId(), 19103u);
    EXPECT_EQ(gates->getContainer(), root);
    EXPECT_EQ(enterSounds(), 1);
}

TEST_F(CarouselPagesTest, ALockedChapterShowsTheTipWhicheverWayItIsOpened)
{
    profile().mMaxCopyId = 19101;
    VqCopyUi* carousel = open(kFirstArea);
    drag(600, -100);   // to chapter 19102, still locked
    ASSERT_EQ(carousel->getPage(), 1);

    tap(400, 240);
    tick();
    EXPECT_EQ(root->getCurrentNode(), carousel);
    EXPECT_NE(tipOver(carousel), nullptr);
    EXPECT_EQ(enterSounds(), 0) << "a tap on a locked chapter is silent";

    // If the touch also reached the return button, the carousel would be popped and would no
    // longer be the current screen.
    tap(90, 440);   // on the return button: the touch only closes the tip
    tick();
    EXPECT_EQ(tipOver(carousel), nullptr);
    EXPECT_EQ(root->getCurrentNode(), carousel);

    // Calls the button's handler directly. It takes no position from a touch, so the chapter it
    // opens is the one of the current page.
    carousel->onSureEvent(nullptr);
    tick();
    // The earlier tip was seen to be gone, so this one comes from the confirm button.
    EXPECT_NE(tipOver(carousel), nullptr);
    EXPECT_EQ(enterSounds(), 1) << "the confirm button clicks before it finds the chapter locked";
    EXPECT_EQ(root->getCurrentNode(), carousel);
}

TEST_F(CarouselPagesTest, ComingBackFromTheGatesRebuildsTheIconsForTheNewProgress)
{
    profile().mMaxCopyId = 19101;
    VqCopyUi* carousel = open(kFirstArea);
    tap(400, 240);
    tick();
    ASSERT_NE(dynamic_cast<VqGateUi*>(root->getCurrentNode()), nullptr);
    // The carousel is covered but still on the stack at this point. It must read the progress
    // again when it is shown, not just when it is first opened.
    profile().mMaxCopyId = 19102;   // the chapter was finished meanwhile
    root->popNode();
    tick();
    EXPECT_EQ(carousel->getPage(), 1);
    // Icons added without unregistering the old ones would make twelve, and a tap could reach an
    // icon that is no longer drawn.
    EXPECT_EQ(carousel->getLsTouches().size(), 6u) << "one tappable icon per chapter, the old ones gone";
    tap(400, 240);
    tick();
    auto* gates = dynamic_cast<VqGateUi*>(root->getCurrentNode());
    ASSERT_NE(gates, nullptr);
    EXPECT_EQ(gates->getCopyId(), 19102u);
}

// Areas of tests/fixtures/data: 19003 lists two chapters, 19001 none at all.
class CarouselShortAreaTest : public CarouselPagesTest {
protected:
    CarouselShortAreaTest() : CarouselPagesTest(withTables("data", {"copy", "gate", "scene", "sound"})) {}
};

TEST_F(CarouselShortAreaTest, ThePageNeverRunsPastTheChaptersTheAreaLists)
{
    struct Case {
        const char* what;
        unsigned area;
        unsigned reachedCopy;
        int dragsLeft;
        int page;
        // The chapter whose gates the confirm button opens, or 0 when it must open nothing.
        unsigned opens;
    };
    const std::vector<Case> cases = {
        {"a finished short area opens on its last chapter", 19003, 19110, 0, 1, 19102},
        {"dragging on cannot pass that chapter", 19003, 19110, 3, 1, 19102},
        {"from the first chapter one drag reaches the last", 19003, 19102, 1, 1, 19102},
        {"an area without chapters opens nothing", 19001, 19110, 2, 0, 0},
    };
    for (const Case& c : cases) {
        profile().mMaxCopyId = c.reachedCopy;
        VqCopyUi* carousel = open(c.area);
        // Each drag of 100 is long enough to turn a page, so three in a row would run past the
        // second chapter if the page were not held to the list.
        for (int i = 0; i < c.dragsLeft; ++i) drag(600, -100);
        EXPECT_EQ(carousel->getPage(), c.page) << c.what;
        carousel->onSureEvent(nullptr);
        tick();
        auto* gates = dynamic_cast<VqGateUi*>(root->getCurrentNode());
        if (c.opens == 0) {
            EXPECT_EQ(root->getCurrentNode(), carousel) << c.what;
        } else {
            ASSERT_NE(gates, nullptr) << c.what;
            EXPECT_EQ(gates->getCopyId(), c.opens) << c.what;
            // Two screens are up in this branch, the gates over the carousel. This pop removes the
            // gates and the one below removes the carousel.
            root->popNode();
        }
        root->popNode();
    }
}

}   // namespace
