/*
 * Checks where a scene node's content lands in its parent, in the world, and back in the node's
 * own space. A table drives position, anchor, scale and rotation on a lone node; two further tests
 * chain parents, first with plain offsets, then with rotation and uneven scale. The expectNear
 * overloads compare within 1e-3, because trigonometry and chained float products rarely give exact
 * values. Each tree's root is held by a Ptr, while its descendants are raw pointers kept alive by
 * their parents.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Ptr.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"

using engine::Layer;
using engine::Node;
using engine::Ptr;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

class NodeTransform : public HeadlessFixture {};

void expectNear(Vec2 actual, Vec2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

void expectNear(const Rect& actual, const Rect& expected, const std::string& what)
{
    expectNear(actual.origin, expected.origin, what + " (origin)");
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3) << what;
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3) << what;
}

struct PlacementCase {
    const char* what;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX, scaleY, rotation;
    // When true, the position places the unscaled content's lower-left corner instead of the
    // anchor. The anchor still serves as the pivot for scaling.
    bool ignoreAnchor;
    // Axis-aligned and with a non-negative size, even when the node is mirrored or turned.
    Rect expectedBox;        // in the parent's space
    Vec2 localPoint;         // a point of the node's content...
    Vec2 expectedInParent;   // ...and where it lands in the parent
};

TEST_F(NodeTransform, PositionAnchorScaleAndRotationPlaceTheContent)
{
    // In the scale case the anchor lies 10 by 5 units into the content, so the corner lands at
    // (100 - 10 * 2, 100 - 5 * 3) = (80, 85). In the last case the pivot stays at (400, 240) and
    // half the distance to it gives (200, 120).
    const std::vector<PlacementCase> cases = {
        {"plain node: bottom-left at the position", {10, 20}, {0, 0}, {30, 40}, 1, 1, 0, false, {10, 20, 30, 40}, {30, 40}, {40, 60}},
        {"centre anchor: the centre sits at the position",
         {400, 10},
         {0.5f, 0.5f},
         {60, 20},
         1,
         1,
         0,
         false,
         {370, 0, 60, 20},
         {30, 10},
         {400, 10}},
        {"scale about the anchor", {100, 100}, {0.5f, 0.5f}, {20, 10}, 2, 3, 0, false, {80, 85, 40, 30}, {0, 0}, {80, 85}},
        {"negative scale mirrors about the anchor",
         {100, 100},
         {0.5f, 0},
         {20, 10},
         -1,
         1,
         0,
         false,
         {90, 100, 20, 10},
         {0, 0},
         {110, 100}},
        {"rotation is clockwise", {0, 0}, {0, 0}, {10, 0}, 1, 1, 90, false, {0, -10, 0, 10}, {10, 0}, {0, -10}},
        {"rotation about the centre", {50, 50}, {0.5f, 0.5f}, {20, 10}, 1, 1, 90, false, {45, 40, 10, 20}, {20, 5}, {50, 40}},
        {"layers ignore the anchor for their position",
         {400, 240},
         {0.5f, 0.5f},
         {800, 480},
         1,
         1,
         0,
         true,
         {400, 240, 800, 480},
         {0, 0},
         {400, 240}},
        {"ignored anchor still centres the scale",
         {0, 0},
         {0.5f, 0.5f},
         {800, 480},
         0.5f,
         0.5f,
         0,
         true,
         {200, 120, 400, 240},
         {0, 0},
         {200, 120}},
    };
    for (const PlacementCase& c : cases) {
        Ptr<Node> node = Node::create();
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        expectNear(node->boundingBox(), c.expectedBox, c.what);
        // The box cannot show a flip: the mirrored node covers x 90 to 110, just as it would
        // unmirrored. The point settles it, since local x 0 must land at 110.
        expectNear(node->nodeToParentTransform().apply(c.localPoint), c.expectedInParent, c.what);
    }
}

TEST_F(NodeTransform, ADialogMenuLandsWhereTheLayoutSays)
{
    // A dialog layer placed at (400, 240) with its menu at (239, 150): the menu is at (639, 390).
    Ptr<engine::Scene> scene = engine::Scene::create();
    Layer* dialog = Layer::create();
    dialog->setPosition(400, 240);
    scene->addChild(dialog);
    Node* menu = Node::create();
    menu->setPosition(239, 150);
    dialog->addChild(menu);
    Node* button = Node::create();
    button->setContentSize({40, 20});
    // The button has no position of its own, so its centre sits on the menu's origin and its box
    // starts at (639 - 20, 390 - 10).
    button->setAnchorPoint({0.5f, 0.5f});
    menu->addChild(button);

    expectNear(menu->convertToWorldSpace({0, 0}), {639, 390}, "menu origin");
    expectNear(button->worldBoundingBox(), {619, 380, 40, 20}, "button box");
    expectNear(menu->convertToNodeSpace({650, 400}), {11, 10}, "a point in the menu's space");
    Ptr<engine::Touch> touch = new engine::Touch(0, {650, 400});
    // The Ptr holds its own reference, so this gives back the one that came with new and leaves
    // the Ptr as owner.
    touch->release();
    // Measured from the button's lower-left corner, not its anchor: 650 - 619 = 31 and 400 - 380 =
    // 20.
    expectNear(button->convertTouchToNodeSpace(touch), {31, 20}, "a touch in the button's space");
}

TEST_F(NodeTransform, WorldAndNodeSpaceAreInversesThroughNestedTransforms)
{
    Ptr<Node> root = Node::create();
    Node* arm = Node::create();
    arm->setPosition(200, 100);
    arm->setContentSize({50, 10});
    arm->setAnchorPoint({0, 0.5f});
    arm->setRotation(30);
    arm->setScale(2);
    root->addChild(arm);
    Node* hand = Node::create();
    hand->setPosition(50, 5);
    hand->setRotation(-75);
    // Uneven scale under two rotations gives a matrix that cannot be undone by negating the angles
    // and inverting the scales in the same order.
    hand->setScaleX(0.5f);
    arm->addChild(hand);

    for (Vec2 p : {Vec2{0, 0}, Vec2{3, -7}, Vec2{123.5f, 42}}) {
        expectNear(hand->convertToNodeSpace(hand->convertToWorldSpace(p)), p, "round trip");
    }
    // The tip of the arm (its right edge, middle) rotated 30 degrees clockwise about (200, 100), scaled 2.
    const float radians = engine::degreesToRadians(30);
    // The hand sits 50 units from the arm's anchor, doubled to 100 by the scale, which gives about
    // (286.6, 50). The hand's own rotation and scale must not move its origin.
    expectNear(hand->convertToWorldSpace({0, 0}), {200 + 100 * std::cos(radians), 100 - 100 * std::sin(radians)}, "hand origin");
}

}   // namespace
