/*
 * Loads small map files through VqMap and compares its indexes with what the files hold: roads,
 * covers, props, spawn areas, obstacle outlines and the start point. The fixture names the
 * directory the maps are read from, and each map test fetches its own map by file name. The last
 * test needs no map, since it calls the static point-in-polygon check on outlines written in
 * place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/VqMap.h"
#include "support/HeadlessFixture.h"

namespace {

using engine::Vec2;

class BattleMapTest : public HeadlessFixture {
protected:
    BattleMapTest() : HeadlessFixture(OUTPOST_FIXTURES "/battlemap") {}
};

// Whole paths become float pairs so that one EXPECT_EQ compares length, order and values at once.
std::vector<std::pair<float, float>> pairs(const std::vector<Vec2>& points)
{
    std::vector<std::pair<float, float>> out;
    for (Vec2 p : points) out.emplace_back(p.x, p.y);
    return out;
}

TEST_F(BattleMapTest, RoadsAreFoundByIdWhateverTheirFileOrder)
{
    VqMap* map = VqMap::getInstance("two_roads.tmx");
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getRoads().size(), 2u);
    EXPECT_EQ(map->getRoads()[0]->get("roadId"), "1") << "the file lists road 1 first";
    // Anchored at (10, 300), the pairs 0,0 100,50 200,0 run down and back up the file's y.
    const std::vector<std::pair<float, float>> path = {{10, 300}, {110, 250}, {210, 300}};
    // The second pair shows the flip of y: x is 10 + 100 = 110, but y is 300 - 50 = 250.
    EXPECT_EQ(pairs(map->getRoadById(1)), path);
    EXPECT_EQ(pairs(map->getRoadById(0)), path) << "two spaces between pairs, and an odd last token, change nothing";
    EXPECT_TRUE(map->getRoadById(5).empty());
    EXPECT_TRUE(logged("0,0 100,50 200,0")) << "the points text is logged as it is read";
}

TEST_F(BattleMapTest, EveryKindIsIndexedAndSharedCoverIdsAreAllKept)
{
    VqMap* map = VqMap::getInstance("two_roads.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getCovers().size(), 2u);
    EXPECT_EQ(map->getPropArray().size(), 1u);
    EXPECT_EQ(map->getGirlArray().size(), 1u);
    EXPECT_EQ(map->getScales().size(), 1u);
    EXPECT_EQ(map->getObstalces().size(), 1u);
    EXPECT_EQ(map->getPlayerPoint().x, 400);
    EXPECT_EQ(map->getPlayerPoint().y, 10);
    const engine::Rect spawn = map->getScaleById(0);
    EXPECT_EQ(spawn.origin.x, 30);
    EXPECT_EQ(spawn.origin.y, 400) << "the bottom-left corner";
    EXPECT_EQ(spawn.size.width, 200);
    EXPECT_EQ(map->getScaleById(3).size.width, 0) << "an unknown spawn area is an empty rectangle";
    const std::vector<std::pair<float, float>> corners = {{0, 100}, {100, 100}, {100, 200}, {0, 200}};
    EXPECT_EQ(pairs(map->getObstacleById(0)), corners);
    EXPECT_TRUE(map->getObstacleById(1).empty());
    EXPECT_NE(map->getTileMap(), nullptr);
    EXPECT_EQ(map->getTileMap()->getParent(), map);
}

TEST_F(BattleMapTest, AMapWithoutObjectsHasNothingToIndex)
{
    VqMap* map = VqMap::getInstance("no_objects.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->getRoads().empty());
    EXPECT_TRUE(map->getCovers().empty());
    EXPECT_EQ(map->getPlayerPoint().x, 0);
    // A map without objects is still a map with empty indexes; a file that cannot be found gives
    // null.
    EXPECT_EQ(VqMap::getInstance("absent.tmx"), nullptr);
}

TEST_F(BattleMapTest, PointsInsideAnObstacleFollowTheEvenOddRule)
{
    const std::vector<Vec2> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case {
        Vec2 point;
        bool inside;
    };
    // A point on the lower edge (y 0) counts as inside and one on the upper edge (y 100) as
    // outside.
    const Case cases[] = {
        {{50, 50}, true}, {{50, 100}, false}, {{50, 0}, true}, {{150, 50}, false}, {{-1, 50}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(VqMap::isPtInPolygon(c.point, square), c.inside) << c.point.x << "," << c.point.y;
    // A single corner has no edge to cross, so even that very point is outside.
    EXPECT_FALSE(VqMap::isPtInPolygon({0, 0}, {{0, 0}}));
    const std::vector<Vec2> triangle = {{0, 0}, {100, 0}, {50, 100}};
    EXPECT_TRUE(VqMap::isPtInPolygon({50, 40}, triangle));
    // At y 90 the triangle spans only x 45 to 55, so x 10 is out although the bounding box holds
    // it.
    EXPECT_FALSE(VqMap::isPtInPolygon({10, 90}, triangle));
}

}   // namespace
