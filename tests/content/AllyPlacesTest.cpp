// Every battle map gives the ally a place: beside the lanes, clear of the HUD and of the roads and
// obstacles, facing the middle, and with none of her four firing lines crossing a prop, which is the
// player's to set off next to the monsters.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/TileMapInfo.h"
#include "support/HeadlessFixture.h"

namespace {

struct Point {
    double x, y;
};

// Her aim in each pose facing right and the muzzle as drawn facing left; facing left mirrors both.
struct Aim {
    // The y axis points up, so (-1, 0) fires straight down. The pairs are rounded and not all of
    // unit length: (-0.8, 0.2) is about 0.82 long, so kMuzzleReach moves the start by about 26
    // there.
    double sin, cos;
    Point muzzle;
};
const Aim kAims[] = {{-0.7, 0.7, {-24, -37}}, {-0.8, 0.2, {-15, -42}}, {-1, 0, {0, -39}}, {0, 1, {-44, -21}}};
constexpr double kMuzzleReach = 32;
constexpr double kPropClearance = 40;   // about a prop's half size and a bullet's
constexpr double kRoadClearance = 40;   // a road's tiles and half her width

// atoi() drops a fraction and gives 0 for text that is not a number.
Point at(const engine::TileMapObject& object)
{
    return {double(std::atoi(object.get("x").c_str())), double(std::atoi(object.get("y").c_str()))};
}

double distanceToSegment(Point p, Point a, Point b)
{
    // `length` is the squared length. Clamping t keeps the nearest point on the segment: from
    // (0,0) to (10,0), the point (5,3) gives t 0.5 and distance 3, while (14,3) gives 1.4, cut to
    // 1, and distance 5. A segment of no length measures to `a`.
    const double vx = b.x - a.x, vy = b.y - a.y, length = vx * vx + vy * vy;
    const double t = length > 0 ? std::fmax(0, std::fmin(1, ((p.x - a.x) * vx + (p.y - a.y) * vy) / length)) : 0;
    return std::hypot(p.x - (a.x + t * vx), p.y - (a.y + t * vy));
}

std::vector<Point> pointList(const engine::TileMapObject& object, Point origin)
{
    std::vector<Point> points;
    // The points are offsets with y pointing down, so y is subtracted from the origin's.
    for (const engine::TextMap& point : object.points)
        points.push_back({origin.x + std::atoi(point.at("x").c_str()), origin.y - std::atoi(point.at("y").c_str())});
    return points;
}

class AllyPlacesTest : public HeadlessFixture {
protected:
    AllyPlacesTest() : HeadlessFixture(OUTPOST_RESOURCES) {}
};

// A failed ASSERT ends the whole test at that map, while a failed EXPECT lets the remaining checks
// and maps report too.
TEST_F(AllyPlacesTest, EveryMapPlacesTheAllyBesideTheLanesWithHerFireClearOfTheProps)
{
    for (int mapId = 1; mapId <= 12; ++mapId) {
        SCOPED_TRACE("map " + std::to_string(mapId));
        const std::optional<engine::TileMapInfo> map = engine::TileMapInfo::load("res/map/" + std::to_string(mapId) + ".tmx");
        ASSERT_TRUE(map.has_value());
        const engine::TileMapObjectGroup* objects = map->objectGroup("objects");
        ASSERT_NE(objects, nullptr);
        // These point into `map`, so they hold only for this turn of the loop.
        std::vector<const engine::TileMapObject*> girls, props, roads, obstacles;
        for (const engine::TileMapObject& object : objects->objects) {
            const std::string& name = object.get("name");
            if (name == "girl") girls.push_back(&object);
            if (name == "prop") props.push_back(&object);
            if (name == "road") roads.push_back(&object);
            if (name == "obstacle") obstacles.push_back(&object);
        }
        ASSERT_EQ(girls.size(), 1u) << "one ally comes halfway through every gate";
        const Point girl = at(*girls[0]);
        // A girlId of 0 means facing right; the directions and muzzle offsets below are mirrored
        // by it.
        const bool facesRight = std::atoi(girls[0]->get("girlId").c_str()) == 0;
        EXPECT_EQ(facesRight, girl.x < 400) << "she faces the middle";
        EXPECT_TRUE(girl.x >= 30 && girl.x <= 700) << "clear of the skill buttons at the right edge";
        EXPECT_TRUE(girl.y >= 120 && girl.y <= 430) << "clear of the bottom strip and the time line";

        for (const engine::TileMapObject* road : roads) {
            std::string text = road->get("polylinePoints");
            for (char& c : text)
                if (c == ',') c = ' ';
            const Point origin = at(*road);
            std::vector<Point> path;
            double dx, dy;
            // %zn stores how many characters were read and is not counted in the result, so 2
            // means a whole pair. For "0 0 50 20" the steps are 3 and 6; from origin (100,300)
            // they give (100,300) and (150,280). The loop stops at the end or at the first text
            // that is no pair.
            for (std::size_t i = 0, n = 0; std::sscanf(text.c_str() + i, "%lf %lf%zn", &dx, &dy, &n) == 2; i += n)
                path.push_back({origin.x + dx, origin.y - dy});
            // Adding to i instead of subtracting from size() keeps an empty path from wrapping
            // round.
            for (std::size_t i = 0; i + 1 < path.size(); ++i)
                EXPECT_GE(distanceToSegment(girl, path[i], path[i + 1]), kRoadClearance) << "she stands off road " << road->get("roadId");
        }
        for (const engine::TileMapObject* obstacle : obstacles) {
            const std::vector<Point> corners = pointList(*obstacle, at(*obstacle));
            // The limits start inside out so that the first corner sets all four.
            double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
            for (const Point& c : corners)
                left = std::fmin(left, c.x), right = std::fmax(right, c.x), bottom = std::fmin(bottom, c.y), top = std::fmax(top, c.y);
            // Tests the box around the corners, not the outline itself, so a slanted obstacle also
            // keeps her out of its empty corners. A box from x 200 to 300 bars 180 to 320 when her
            // y is in range as well.
            EXPECT_FALSE(girl.x > left - 20 && girl.x < right + 20 && girl.y > bottom - 30 && girl.y < top + 30)
                << "she stands off obstacle " << obstacle->get("obstacleId");
        }
        for (const Aim& aim : kAims) {
            // Aims are listed facing right and muzzles facing left, so exactly one of the two x
            // values flips. Facing right at (100,200), the first aim starts at 100 + 24 + 22.4 =
            // 146.4 and 200 - 37 - 22.4 = 140.6.
            const double cos = facesRight ? aim.cos : -aim.cos;
            const double muzzleX = facesRight ? -aim.muzzle.x : aim.muzzle.x;
            const Point start{girl.x + muzzleX + cos * kMuzzleReach, girl.y + aim.muzzle.y + aim.sin * kMuzzleReach};
            // Far enough to leave the 800 by 480 canvas in each pose. A prop behind the start is
            // measured to the start itself.
            const Point far{start.x + cos * 1000, start.y + aim.sin * 1000};
            for (const engine::TileMapObject* prop : props)
                EXPECT_GE(distanceToSegment(at(*prop), start, far), kPropClearance)
                    << "prop " << prop->get("propId") << " lies in her fire (sin " << aim.sin << ")";
        }
    }
}

}   // namespace
