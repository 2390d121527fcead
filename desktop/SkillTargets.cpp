/*
 * Picks points to aim skills at from one view of the fight, keeping no state between calls. Both
 * searches pass over monsters that are inactive or off screen. The cluster search tries a circle
 * round each monster's predicted place, while the burn search uses the places where they stand
 * now.
 */
#include "SkillTargets.h"

#include <limits>
#include <vector>

namespace desktop {

namespace {
constexpr float kLowestCast = 81;   // skills let go below 80 are cancelled

bool canBeHit(const VqFightView::Monster& monster)
{
    return monster.active && monster.onScreen;
}

// A boss is struck anywhere in its box; a monster at its feet.
engine::Vec2 centreOf(const VqFightView::Monster& monster)
{
    if (!monster.boss) return monster.position;
    return monster.hitBox.origin + engine::Vec2{monster.hitBox.size.width / 2, monster.hitBox.size.height / 2};
}

float distanceToPost(const VqFightView& view, engine::Vec2 point)
{
    return point.distance(view.playerPosition);
}
}   // namespace

std::optional<SkillTarget> thickestCluster(const VqFightView& view, float reach, float leadSeconds)
{
    std::vector<engine::Vec2> ahead;
    for (const VqFightView::Monster& monster : view.monsters)
        if (canBeHit(monster)) ahead.push_back(centreOf(monster) + monster.velocity * leadSeconds);
    std::optional<SkillTarget> best;
    for (engine::Vec2 centre : ahead) {
        SkillTarget candidate{centre, 0};
        // The centre is in the list too, so with a reach of zero or more it counts itself.
        for (engine::Vec2 other : ahead)
            if (centre.distance(other) <= reach) ++candidate.monsters;
        if (!best || candidate.monsters > best->monsters ||
            (candidate.monsters == best->monsters && distanceToPost(view, centre) < distanceToPost(view, best->point)))
            best = candidate;
    }
    // Lifted only after the choice: a point at y 60 becomes 81, but its count remains that of the
    // circle at 60.
    if (best && best->point.y < kLowestCast) best->point.y = kLowestCast;
    return best;
}

std::optional<engine::Vec2> nearestBurnPoint(const VqFightView& view)
{
    std::optional<engine::Vec2> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const VqFightView::Monster& monster : view.monsters) {
        if (!canBeHit(monster)) continue;
        const float distance = distanceToPost(view, centreOf(monster));
        // Infinity lets the first monster in; at equal distances the earlier one stays.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = centreOf(monster);
        }
    }
    return nearest;
}

}   // namespace desktop
