/*
 * Chooses one monster to shoot by running the same nearest search with up to three filters:
 * bosses, then anyone, then throwers and tough ones. The answer points into the view's own list,
 * so it holds only while that list stays unchanged.
 */
#include "TargetChoice.h"

#include <algorithm>
#include <limits>

namespace desktop {

namespace {
// A monster with this many times the hit points of the softest on the field is a tough one.
constexpr int kToughness = 2;

bool canBeShot(const VqFightView::Monster& monster)
{
    return monster.active && monster.onScreen;
}

float distanceSquared(engine::Vec2 a, engine::Vec2 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

template <typename Wanted>
const VqFightView::Monster* nearest(const VqFightView& view, Wanted wanted)
{
    const VqFightView::Monster* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const VqFightView::Monster& monster : view.monsters) {
        if (!canBeShot(monster) || !wanted(monster)) continue;
        const float distance = distanceSquared(monster.position, view.playerPosition);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &monster;
        }
    }
    return best;
}
}   // namespace

const VqFightView::Monster* chooseTarget(const VqFightView& view)
{
    if (const auto* boss = nearest(view, [](const VqFightView::Monster& m) { return m.boss; })) return boss;
    const VqFightView::Monster* closest = nearest(view, [](const VqFightView::Monster&) { return true; });
    // Both sides are squared, so 190 is compared as 36100. A null closest leaves here too, so the
    // code below has a target to fall back on.
    if (!closest || distanceSquared(closest->position, view.playerPosition) < kPressingDistance * kPressingDistance) return closest;
    int softest = std::numeric_limits<int>::max();
    for (const VqFightView::Monster& monster : view.monsters)
        if (canBeShot(monster) && monster.hpTotal > 0) softest = std::min(softest, monster.hpTotal);
    const auto* first = nearest(view, [&](const VqFightView::Monster& m) {
        // With totals of 50, 90 and 100, softest is 50 and only 100 reaches 2 * 50. The first test
        // keeps the starting maximum out of the multiplication.
        return m.throws || (softest != std::numeric_limits<int>::max() && m.hpTotal >= kToughness * softest);
    });
    return first ? first : closest;
}

}   // namespace desktop
