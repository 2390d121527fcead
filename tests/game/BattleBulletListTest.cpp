// A monster's collision pass looks only at the bullets filed near it. On many random fields, two
// copies of one field go through the same arrivals, moves and departures, and the same monsters'
// passes hit what they meet: one copy walks every bullet, as the pass did, the other only those
// near each monster. Every pass must meet the same bullets in the same order, or a fight would
// change.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/actors/VqBullet.h"
#include "engine/base/Ptr.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "support/GameFixture.h"
#include "support/StandInField.h"

namespace {

constexpr int kFirstBullet = 10101, kBulletKinds = 21;   // every kind: beams, pellets, the monsters' own
constexpr int kFields = 1000;
constexpr int kStepsAField = 60;

// One copy of the field: its bullets by the number of their arrival.
struct Copy {
    StandInField field;
    std::vector<VqBullet*> bullets;   // the list holds them; destroyed ones live to the pool's drain
    std::map<const VqBullet*, int> numbers;

    // `onCellEdge`: the rectangle's left and bottom edges on the nearest cell lines (every 40 points).
    void arrive(int kind, engine::Vec2 at, int owner, bool onCellEdge)
    {
        VqBullet* bullet = VqBullet::createBullet(&field, kind);
        bullet->setOwner(owner);
        if (onCellEdge) {
            const engine::Size size = bullet->getHitRect().size;
            at = {std::round(at.x / 40) * 40 + size.width / 2, std::round(at.y / 40) * 40 + size.height / 2};
        }
        bullet->setPosition(at);
        numbers[bullet] = int(bullets.size());
        bullets.push_back(bullet);
        field.bullets.add(bullet);
    }
};

// A coordinate in quarter points, so that edges often fall on one another and on the cells' edges.
float coordinate(engine::Random& draws, int low, int high)
{
    return float(low) + float(draws.below(uint32_t(4 * (high - low)))) / 4;
}

class BattleBulletListTest : public GameFixture {};

TEST_F(BattleBulletListTest, APassMeetsTheBulletsAWalkOfTheWholeListMeetsInItsOrder)
{
    int passes = 0, hits = 0;
    for (int seed = 1; seed <= kFields; ++seed) {
        SCOPED_TRACE("field " + std::to_string(seed));
        engine::Random draws{uint32_t(seed)};
        Copy whole, near;
        Copy* copies[] = {&whole, &near};
        for (int step = 0; step < kStepsAField; ++step) {
            const uint32_t what = draws.below(10);
            if (what < 3 || whole.bullets.empty()) {
                const int kind = kFirstBullet + int(draws.below(kBulletKinds));
                const engine::Vec2 at{coordinate(draws, -60, 860), coordinate(draws, -60, 540)};
                const int owner = draws.below(5) == 0 ? VqBullet::kOwnerMonster : VqBullet::kOwnerPlayer;
                const bool onCellEdge = draws.below(3) == 0;
                for (Copy* copy : copies) copy->arrive(kind, at, owner, onCellEdge);
            } else if (what < 5) {
                const std::size_t which = draws.below(uint32_t(whole.bullets.size()));
                const engine::Vec2 to{coordinate(draws, -60, 860), coordinate(draws, -60, 540)};
                for (Copy* copy : copies) {
                    copy->bullets[which]->setPosition(to);
                    copy->field.bullets.moved(copy->bullets[which]);
                }
            } else if (what < 6) {
                const std::size_t which = draws.below(uint32_t(whole.bullets.size()));
                for (Copy* copy : copies) copy->bullets[which]->sanDestroy();
            } else {
                // A monster's pass: its hit box, its beam test, and what it does with what it meets.
                // Mostly where bullets are, as a crowded field has them.
                engine::Vec2 at{coordinate(draws, -40, 840), coordinate(draws, -40, 520)};
                if (draws.below(3) != 0)
                    at = whole.bullets[draws.below(uint32_t(whole.bullets.size()))]->getPosition() +
                         engine::Vec2{coordinate(draws, -30, 30), coordinate(draws, -30, 30)};
                const unsigned hitSize = 20 + draws.below(60);
                engine::Rect box = draws.below(4) == 0 ? engine::Rect{at.x - 60, at.y - 40, 120, 80}   // a boss's size
                                                         : engine::Rect{at.x - 5, at.y - 10, 10, 20};
                if (draws.below(3) == 0) {
                    // Just touching a bullet's rectangle at one edge: rectangles that share an edge meet.
                    const engine::Rect other = whole.bullets[draws.below(uint32_t(whole.bullets.size()))]->getHitRect();
                    const uint32_t edge = draws.below(4);
                    if (edge < 2) {
                        box.origin = {edge == 0 ? other.maxX() : other.minX() - box.size.width, other.minY()};
                    } else {
                        box.origin = {other.minX(), edge == 2 ? other.maxY() : other.minY() - box.size.height};
                    }
                }
                const int lives = 1 + int(draws.below(4));
                const uint32_t sideSeed = draws.next();
                std::vector<int> met[2];
                for (int c = 0; c < 2; ++c) {
                    Copy& copy = *copies[c];
                    engine::Random side{sideSeed};   // the same draws for the same meetings
                    int left = lives;
                    const auto visit = [&](VqBullet* bullet) {
                        if (bullet->isGone() || bullet->getOwner() == VqBullet::kOwnerMonster) return true;
                        if (!(bullet->isBeam() ? bullet->collide(at, hitSize) : bullet->collide(box))) return true;
                        met[c].push_back(copy.numbers[bullet]);
                        if (!bullet->isBeam()) bullet->destroy();   // a hit spends it (pellets fly on)
                        if (side.below(4) == 0) copy.bullets[side.below(uint32_t(copy.bullets.size()))]->sanDestroy();
                        return --left > 0;
                    };
                    if (c == 0)
                        copy.field.bullets.walk(visit);
                    else
                        copy.field.bullets.walkNear(box, visit);
                }
                ASSERT_EQ(met[1], met[0]) << "step " << step;
                ++passes;
                hits += int(met[0].size());
            }
        }
        engine::AutoreleasePool::shared().drain();
    }
    EXPECT_GT(hits, passes / 10) << "the fields must be crowded enough for passes to meet bullets";
}

}   // namespace
