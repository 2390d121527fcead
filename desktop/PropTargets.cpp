/*
 * Picks a prop to shoot by counting the monsters inside each blast, after giving up if one is
 * pressing the player.
 */
#include "PropTargets.h"

namespace desktop {

namespace {
constexpr int kFewestCaught = 2;
// A monster this near the post strikes it within moments: it is shot first.
constexpr float kPressingDistance = 190;

float distanceSquared(engine::Vec2 a, engine::Vec2 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
}   // namespace

std::optional<engine::Vec2> propWorthShooting(const VqFightView& view)
{
    // Squares are compared, which spares the root: 190 points become 36100. A boss counts here,
    // though not among those caught below.
    for (const VqFightView::Monster& monster : view.monsters)
        if (monster.active && distanceSquared(monster.position, view.playerPosition) < kPressingDistance * kPressingDistance)
            return std::nullopt;
    std::optional<engine::Vec2> best;
    // Starting at 1 means a prop must catch 2, and on a tie the earlier prop stays.
    int bestCaught = kFewestCaught - 1;
    for (const VqFightView::Prop& prop : view.props) {
        if (!prop.standing) continue;
        int caught = 0;
        for (const VqFightView::Monster& monster : view.monsters)
            if (monster.active && !monster.boss && distanceSquared(monster.position, prop.position) <= prop.blastRadius * prop.blastRadius)
                ++caught;
        if (caught > bestCaught) {
            bestCaught = caught;
            best = prop.position;
        }
    }
    return best;
}

}   // namespace desktop
