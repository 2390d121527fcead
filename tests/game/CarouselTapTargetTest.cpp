// Which picture a tap lands on when the carousel's pictures overlap, scale or hide.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/LsTouch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"

namespace {

// A layer that records the holder each tap answered with.
class TapOwner : public engine::Layer, public LsTouchEvent {
public:
    // The autorelease pool holds the new layer at first, so the caller must take a reference to
    // keep it, as the fixture's owner member does.
    static TapOwner* make()
    {
        auto* owner = new TapOwner();
        owner->init();
        return engine::autoreleased(owner);
    }
    // A tap that hits no holder still gets an answer, with a null touch. It is noted as -1 to tell
    // it from a tap that was not answered.
    void touchEventAction(LsTouch* touch, int type) override { answers.push_back(touch ? touch->getEventId() : -1); }
    std::vector<int> answers;
};

class CarouselTapTargetTest : public HeadlessFixture {
protected:
    CarouselTapTargetTest() { owner = TapOwner::make(); }

    // A holder whose display is a blank 100 x 60 picture, centred on `at` inside `parent`.
    LsTouch* holder(engine::Node* parent, int id, engine::Vec2 at, int z = 0)
    {
        // The display is anchored at its centre, so a holder at (400, 240) covers x 350 to 450 and
        // y 210 to 270. Adding it to the parent decides where it is drawn; registering it with the
        // owner makes it a candidate for taps.
        engine::Sprite* display = engine::Sprite::create();
        display->setContentSize({100, 60});
        display->setAnchorPoint({0.5f, 0.5f});
        LsTouch* touch = LsTouch::create();
        touch->setDisplay(display);
        touch->setPosition(at);
        parent->addChild(touch, z);
        owner->addLsTouch(touch, id);
        return touch;
    }

    // Sends the tap straight to the owner, with no scene in between. It returns the holder's id,
    // -1 when nothing was hit and -2 when the owner gave no answer. Earlier answers are cleared so
    // they cannot stand in for this one.
    int tapAt(float x, float y)
    {
        engine::Ptr<engine::Touch> touch(engine::autoreleased(new engine::Touch(0, {x, y})));
        owner->answers.clear();
        owner->sendTouchMessage(touch, 1);
        return owner->answers.empty() ? -2 : owner->answers.back();
    }

    engine::Ptr<TapOwner> owner;
};

TEST_F(CarouselTapTargetTest, TheHolderDrawnOnTopTakesTheTap)
{
    struct Case {
        const char* what;
        int zA;
        int zB;
        bool bFirst;
        int expected;
    };
    // Holder 1 covers x 350 to 450 and holder 2 covers 370 to 470. A tap at 410 therefore touches
    // both, and one at 360 touches just the first.
    const std::vector<Case> cases = {
        {"higher z wins", 2, 1, false, 1},
        {"higher z wins even when added first", 1, 2, false, 2},
        {"equal z: the later child wins", 0, 0, false, 2},
        {"equal z: the later child wins, registered the other way", 0, 0, true, 1},
    };
    for (const Case& c : cases) {
        // A fresh owner for each case, or the holders of the previous case would still be there to
        // take the taps.
        owner = TapOwner::make();
        if (c.bFirst) {
            // b becomes a child first, but a is registered first
            LsTouch* b = holder(owner, 2, {420, 240}, c.zB);
            LsTouch* a = holder(owner, 1, {400, 240}, c.zA);
            // The helper registers a holder as it creates it, so both are taken out and registered
            // again in the opposite order. Holder 1 is still the later child, and it wins although
            // it is now registered first.
            owner->removeLsTouch(a);
            owner->removeLsTouch(b);
            owner->addLsTouch(a, 1);
            owner->addLsTouch(b, 2);
        } else {
            holder(owner, 1, {400, 240}, c.zA);
            holder(owner, 2, {420, 240}, c.zB);
        }
        EXPECT_EQ(tapAt(410, 240), c.expected) << c.what;
        EXPECT_EQ(tapAt(360, 240), 1) << c.what << ": only a is under the finger";
        EXPECT_EQ(tapAt(600, 240), -1) << c.what << ": nothing under the finger";
    }
}

TEST_F(CarouselTapTargetTest, NestedHoldersCompareTheAncestorsThatShareAParent)
{
    engine::Node* low = engine::Node::create();
    engine::Node* high = engine::Node::create();
    // The branches are compared first, 5 against 1. The holders' own z of 0 and 99 would matter
    // only between children of the same parent.
    owner->addChild(high, 5);
    owner->addChild(low, 1);
    holder(high, 1, {400, 240}, 0);
    holder(low, 2, {410, 240}, 99);   // a high z inside a low branch does not lift it
    EXPECT_EQ(tapAt(405, 240), 1);
}

TEST_F(CarouselTapTargetTest, AHiddenHolderOrAncestorIsNeverTapped)
{
    engine::Node* branch = engine::Node::create();
    owner->addChild(branch);
    LsTouch* inBranch = holder(branch, 1, {400, 240});
    EXPECT_EQ(tapAt(400, 240), 1);
    branch->setVisible(false);
    EXPECT_EQ(tapAt(400, 240), -1);
    // Shows the branch again, so that the holder's own flag is the one thing hiding it in the last
    // check.
    branch->setVisible(true);
    inBranch->setVisible(false);
    EXPECT_EQ(tapAt(400, 240), -1);
}

TEST_F(CarouselTapTargetTest, AHolderOutsideTheOwnerIsNeverTapped)
{
    engine::Ptr<engine::Node> elsewhere = engine::Node::create();
    // The holder is registered with the owner but hangs under a node outside its tree.
    // Registration alone is not enough to be tapped.
    holder(elsewhere, 1, {400, 240});
    EXPECT_EQ(tapAt(400, 240), -1);
}

TEST_F(CarouselTapTargetTest, ScalingAHolderScalesItsTapArea)
{
    LsTouch* touch = holder(owner, 1, {400, 240});
    struct Case {
        float scale;
        float x;
        bool inside;
    };
    // The right edge lies at 400 + 50 times the scale: 450, 500 and 425. Each pair of taps falls
    // just inside and just outside it.
    const std::vector<Case> cases = {
        {1, 449, true}, {1, 452, false}, {2, 498, true}, {2, 502, false}, {0.5f, 424, true}, {0.5f, 427, false},
    };
    for (const Case& c : cases) {
        touch->setScale(c.scale);
        EXPECT_EQ(tapAt(c.x, 240), c.inside ? 1 : -1) << "scale " << c.scale << " at x " << c.x;
    }
}

TEST_F(CarouselTapTargetTest, ANewDisplayReplacesTheOldOne)
{
    LsTouch* touch = holder(owner, 1, {400, 240});
    engine::Sprite* wide = engine::Sprite::create();
    wide->setContentSize({300, 60});
    wide->setAnchorPoint({0.5f, 0.5f});
    touch->setDisplay(wide);
    EXPECT_EQ(touch->getDisplay(), wide);
    EXPECT_EQ(touch->getChildrenCount(), 1u);
    // The new display reaches from 250 to 550, so x 540 is inside it but well outside the old one,
    // which ended at 450.
    EXPECT_EQ(tapAt(540, 240), 1);
}

}   // namespace
