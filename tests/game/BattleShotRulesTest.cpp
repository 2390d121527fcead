/*
 * Checks the geometry of shots and beams as plain calculations, without a scene. Directions are
 * sine and cosine pairs, and the first tests pin down how they turn into headings and back. The
 * fan tests then rely on that conversion to compare bullets by their degrees, while the parallel
 * volleys and the beam are compared by positions. The order of the bullets in a volley is part of
 * what is expected, since results are matched index by index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/rules/VqBeam.h"
#include "battle/rules/VqHeadings.h"
#include "battle/rules/VqShotPatterns.h"

namespace {

using engine::Vec2;

// Both the sine and the cosine of 45 degrees, for the diagonal cases.
constexpr double kHalfRoot = 0.70710678118654752;
// The sine comes first and is the vertical part, the cosine the horizontal one, so straight up is
// {1, 0}.
const VqSinCos kUp{1, 0};
const Vec2 kPost{400, 10};
constexpr double kMuzzle = 90;   // the weapon's height in the player (70) plus 20

std::vector<double> headingsOf(const std::vector<VqShot>& shots)
{
    std::vector<double> headings;
    for (const VqShot& shot : shots) headings.push_back(vqDegreesFromSinCos(shot.direction.sin, shot.direction.cos));
    return headings;
}

TEST(BattleShotRulesTest, DirectionsTurnIntoClockwiseDegreesFromStraightUp)
{
    struct Case {
        double sin, cos, degrees;
    };
    // Headings are compared without wrapping: down and to the left must come out as 225, and -135
    // would fail although it points the same way.
    const Case cases[] = {
        {1, 0, 0},      // up
        {0, 1, 90},     // right
        {0, -1, -90},   // left
        {-1, 0, 180},   // straight down: turned round, not left as it is
        {kHalfRoot, kHalfRoot, 45},
        {kHalfRoot, -kHalfRoot, -45},
        {-kHalfRoot, kHalfRoot, 135},
        {-kHalfRoot, -kHalfRoot, 225},
    };
    for (const Case& c : cases) EXPECT_NEAR(vqDegreesFromSinCos(c.sin, c.cos), c.degrees, 1e-4) << c.sin << "," << c.cos;
}

TEST(BattleShotRulesTest, HeadingsTurnBackIntoTheirDirections)
{
    for (double degrees : {0.0, 10.0, -35.0, 80.0}) {
        const VqSinCos direction = vqSinCosFromHeading(degrees);
        EXPECT_NEAR(direction.sin * direction.sin + direction.cos * direction.cos, 1, 1e-12);
        EXPECT_NEAR(vqDegreesFromSinCos(direction.sin, direction.cos), degrees, 1e-4) << degrees;
    }
}

TEST(BattleShotRulesTest, AFanSpreadsSymmetricallyAboutTheAimInCreationOrder)
{
    const VqSinCos thirtyRight = vqSinCosFromHeading(30);
    struct Case {
        unsigned count;
        double step;
        VqSinCos aim;
        std::vector<double> headings;
    };
    // An odd fan starts on the aim and then goes left before right, step by step. An even fan has
    // no middle bullet and starts half a step to the right: four bullets 10 apart give 5, -5, 15,
    // -15.
    const Case cases[] = {
        {3, 10, kUp, {0, -10, 10}},         {2, 10, kUp, {5, -5}}, {4, 10, kUp, {5, -5, 15, -15}}, {5, 8, kUp, {0, -8, 8, -16, 16}},
        {3, 10, thirtyRight, {30, 20, 40}}, {0, 10, kUp, {0}},   // no count still fires one
    };
    for (const Case& c : cases) {
        const std::vector<double> headings = headingsOf(vqFanShots(c.count, c.step, kPost, c.aim, kMuzzle));
        // The loop indexes the expected headings too, so a wrong count has to end the test here.
        ASSERT_EQ(headings.size(), c.headings.size()) << c.count;
        for (std::size_t i = 0; i < headings.size(); ++i)
            EXPECT_NEAR(headings[i], c.headings[i], 1e-4) << "fan of " << c.count << ", bullet " << i;
    }
}

TEST(BattleShotRulesTest, EveryFanBulletLeavesTheMuzzleAlongItsOwnHeading)
{
    const std::vector<VqShot> shots = vqFanShots(2, 10, kPost, kUp, kMuzzle);
    ASSERT_EQ(shots.size(), 2u);
    // Two bullets 10 degrees apart stand 5 degrees off the aim each, given here in radians for the
    // standard sine and cosine. The first starts near (407.8, 99.7), so the muzzle turns with the
    // bullet's heading and is not one shared point.
    const double five = 5 * 3.14159265358979 / 180;
    EXPECT_NEAR(shots[0].start.x, 400 + kMuzzle * std::sin(five), 1e-3);
    EXPECT_NEAR(shots[0].start.y, 10 + kMuzzle * std::cos(five), 1e-3);
    EXPECT_NEAR(shots[1].start.x, 400 - kMuzzle * std::sin(five), 1e-3);
    EXPECT_NEAR(shots[1].start.y, shots[0].start.y, 1e-3);
}

TEST(BattleShotRulesTest, ParallelBulletsStandSideBySideAcrossTheMuzzle)
{
    struct Case {
        unsigned count;
        double spacing;
        VqSinCos aim;
        std::vector<Vec2> starts;
    };
    // With the aim straight up the muzzle is at (400, 10 + 90). Three bullets run from right to
    // left, unlike a fan, which starts in the middle. Four give the right-hand pair from the
    // inside out, 410 and 430, then the left-hand pair, 390 and 370.
    const Case cases[] = {
        {3, 20, kUp, {{420, 100}, {400, 100}, {380, 100}}},
        {2, 20, kUp, {{410, 100}, {390, 100}}},
        {4, 20, kUp, {{410, 100}, {430, 100}, {390, 100}, {370, 100}}},
        {1, 20, kUp, {{400, 100}}},
        {0, 20, kUp, {{400, 100}}},
        // Aimed to the right, the right-hand side of the aim is below it.
        {3, 20, {0, 1}, {{490, -10}, {490, 10}, {490, 30}}},
    };
    for (const Case& c : cases) {
        const std::vector<VqShot> shots = vqParallelShots(c.count, c.spacing, kPost, c.aim, kMuzzle);
        ASSERT_EQ(shots.size(), c.starts.size()) << c.count;
        for (std::size_t j = 0; j < shots.size(); ++j) {
            EXPECT_NEAR(shots[j].start.x, c.starts[j].x, 1e-3) << c.count << " bullets, bullet " << j;
            EXPECT_NEAR(shots[j].start.y, c.starts[j].y, 1e-3) << c.count << " bullets, bullet " << j;
            // Exact comparison is meant: parallel bullets carry the aim itself, not a recalculated
            // direction.
            EXPECT_EQ(shots[j].direction.sin, c.aim.sin);
            EXPECT_EQ(shots[j].direction.cos, c.aim.cos);
        }
    }
}

TEST(BattleShotRulesTest, AnAngledParallelVolleyKeepsItsSpacingSquareToTheAim)
{
    const VqSinCos aim{kHalfRoot, kHalfRoot};
    const std::vector<VqShot> shots = vqParallelShots(3, 20, kPost, aim, kMuzzle);
    ASSERT_EQ(shots.size(), 3u);
    // With three bullets the middle one is at index 1, between the right and the left.
    const Vec2 middle = shots[1].start;
    EXPECT_NEAR(middle.x, 400 + kMuzzle * kHalfRoot, 1e-3);
    EXPECT_NEAR(middle.y, 10 + kMuzzle * kHalfRoot, 1e-3);
    for (std::size_t side : {0u, 2u}) {
        const double dx = shots[side].start.x - middle.x, dy = shots[side].start.y - middle.y;
        EXPECT_NEAR(std::hypot(dx, dy), 20, 1e-3) << "bullet " << side;
        // The dot product of the offset and the aim, with the cosine as its horizontal part, is
        // zero only when the two are square to each other.
        EXPECT_NEAR(dx * aim.cos + dy * aim.sin, 0, 1e-3) << "bullet " << side << " sits across the aim, not along it";
    }
}

TEST(BattleShotRulesTest, TheBeamTestFindsTargetsAcrossItsFlightLine)
{
    const Vec2 beam{400, 200};
    // The beam reaches this far from its centre both ways, so pointing up from height 200 its tip
    // is at 260.
    constexpr int kHalf = 60;
    struct Case {
        const char* what;
        double sin, cos;
        Vec2 target;
        unsigned width;
        bool hit;
    };
    // Half the target's width is its reach to the side, in whole numbers: 40 and 41 both give 20,
    // so 421 misses a line at 400. The diagonal reaches height 230 at x 430, which is 15 from a
    // target at 445 and inside its 20, but 30 from one at 400. On a flat beam the height has to
    // match, as one unit above already misses.
    const Case cases[] = {
        {"straight up, target on the line", 1, 0, {400, 230}, 40, true},
        {"straight up, target at the beam's tip", 1, 0, {400, 260}, 40, true},
        {"straight up, target beyond the tip", 1, 0, {400, 261}, 40, false},
        {"straight up, target's edge on the line", 1, 0, {420, 230}, 40, true},
        {"straight up, target beside the line", 1, 0, {421, 230}, 40, false},
        {"straight up, odd width halves down", 1, 0, {421, 230}, 41, false},
        {"straight down, target behind the centre", -1, 0, {400, 170}, 40, true},
        {"diagonal, target on the line", kHalfRoot, kHalfRoot, {430, 230}, 10, true},
        {"diagonal, target in the box but off the line", kHalfRoot, kHalfRoot, {400, 230}, 40, false},
        {"diagonal, wide target around the crossing", kHalfRoot, kHalfRoot, {445, 230}, 40, true},
        {"flat, target on the beam", 0, 1, {450, 200}, 20, true},
        {"flat, target past its end", 0, 1, {470, 200}, 10, false},
        {"flat, target above it", 0, 1, {450, 201}, 20, false},
    };
    for (const Case& c : cases) EXPECT_EQ(vqBeamHits(beam, c.sin, c.cos, kHalf, c.target, c.width), c.hit) << c.what;
}

}   // namespace
