// The built-in player and the field's props, on hand-made views of a fight: it sets off a prop with
// monsters around it while none presses the post, and otherwise shoots the monsters.
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "AutoPlayer.h"
#include "support/FightViews.h"
#include "PropTargets.h"

namespace {

using desktop::AutoPlayer;
using engine::Vec2;

constexpr Vec2 kPost{400, 10};

VqFightView::Monster at(Vec2 position, bool active = true)
{
    return fight_views::monsterAt(position, {0, 0}, active);
}

VqFightView::Prop prop(Vec2 position, bool standing = true)
{
    VqFightView::Prop seen;
    seen.position = position;
    seen.blastRadius = 110;
    seen.standing = standing;
    return seen;
}

// The touch lies on the ray from the post through the target.
bool aimsAt(std::optional<Vec2> touch, Vec2 target)
{
    if (!touch) return false;
    const Vec2 a = *touch - kPost, b = target - kPost;
    return std::fabs(a.x * b.y - a.y * b.x) / (a.length() * b.length()) < 1e-4f && a.x * b.x + a.y * b.y > 0;
}

TEST(AutoPlayerProps, AStandingPropAmongMonstersIsShotWhileNonePressesThePost)
{
    const Vec2 barrel{300, 300}, crate{600, 320};
    const auto pair = std::vector<VqFightView::Monster>{at({280, 340}), at({330, 280})};
    struct Case {
        const char* what;
        std::vector<VqFightView::Monster> monsters;
        std::vector<VqFightView::Prop> props;
        std::optional<Vec2> expected;   // the prop shot, or none: the monsters are
    };
    const Case cases[] = {
        {"two monsters around a barrel", pair, {prop(barrel)}, barrel},
        {"the barrel catching more of them",
         {at({280, 340}), at({330, 280}), at({590, 330}), at({610, 300}), at({620, 340})},
         {prop(barrel), prop(crate)},
         crate},
        {"one monster is not worth the shots", {at({280, 340})}, {prop(barrel)}, std::nullopt},
        {"a monster at the post comes first", {at({280, 340}), at({330, 280}), at({420, 150})}, {prop(barrel)}, std::nullopt},
        {"a prop still dropping cannot be hit", pair, {prop(barrel, false)}, std::nullopt},
        {"monsters not yet on the field do not count", {at({280, 340}), at({330, 280}, false)}, {prop(barrel)}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VqFightView view = fight_views::fightWith(c.monsters);
        view.props = c.props;
        EXPECT_EQ(desktop::propWorthShooting(view), c.expected);
        const std::optional<Vec2> touch = AutoPlayer::aimPoint(view);
        if (c.expected)
            EXPECT_TRUE(aimsAt(touch, *c.expected)) << "the bot aims at the prop";
        else
            EXPECT_FALSE(aimsAt(touch, c.props[0].position)) << "the bot aims at a monster";
    }
}

}   // namespace
