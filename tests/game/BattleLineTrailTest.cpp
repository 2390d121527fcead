#include <vector>

#include <gtest/gtest.h>

#include "battle/rules/VqLineTrail.h"

namespace {

using engine::Vec2;

std::vector<Vec2> trailOf(std::size_t count)
{
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < count; ++i) points.push_back({float(i), 0});
    return points;
}

TEST(LineTrail, AStrokeLeavesOnePointPerUnitOfLengthWithoutItsEnd)
{
    const std::vector<Vec2> step = vqTrailStep({10, 10}, {13, 14});   // 5 long
    ASSERT_EQ(step.size(), 5u);
    EXPECT_EQ(step.front(), Vec2(10, 10));
    EXPECT_FLOAT_EQ(step[1].x, 10.6f);
    EXPECT_FLOAT_EQ(step[1].y, 10.8f);
    EXPECT_LT(step.back().distance({13, 14}), 1.01f);
    EXPECT_TRUE(vqTrailStep({10, 10}, {11, 10}).empty()) << "a move of one unit or less adds nothing";
}

TEST(LineTrail, PointsGoAfterTheyWereShownTwentyAFrameAndNeverMoreThanFiveHundredStay)
{
    // Ten new points: shown for a frame, all gone at the next.
    std::vector<Vec2> points = trailOf(10);
    std::size_t shown = vqTrimTrail(points, 0);
    EXPECT_EQ(points.size(), 10u) << "points added this frame are drawn before any goes";
    shown = vqTrimTrail(points, shown);
    EXPECT_TRUE(points.empty());

    // A long stroke shrinks from its old end by twenty a frame.
    points = trailOf(100);
    shown = vqTrimTrail(points, 0);
    shown = vqTrimTrail(points, shown);
    EXPECT_EQ(points.size(), 80u);
    EXPECT_EQ(points.front(), Vec2(20, 0)) << "the oldest went";
    points.push_back({500, 0});   // the finger moves on: its new point is not among the shown
    shown = vqTrimTrail(points, shown);
    EXPECT_EQ(points.size(), 61u);

    points = trailOf(700);
    EXPECT_EQ(vqTrimTrail(points, 0), 500u);
    EXPECT_EQ(points.front(), Vec2(200, 0)) << "the newest five hundred stay";
}

TEST(LineTrail, TheTrailIsThickInTheMiddleAndThinAtTheEnds)
{
    EXPECT_FLOAT_EQ(vqTrailPointSize(50, 100), 22);
    EXPECT_FLOAT_EQ(vqTrailPointSize(0, 100), 2);
    EXPECT_FLOAT_EQ(vqTrailPointSize(25, 100), 12);
    EXPECT_FLOAT_EQ(vqTrailPointSize(75, 100), 12);
    EXPECT_FLOAT_EQ(vqTrailPointSize(0, 1), 22) << "a single point is all middle";
}

}   // namespace
