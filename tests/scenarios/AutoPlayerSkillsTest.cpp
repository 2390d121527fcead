// The built-in player's skills on hand-made views of a fight: where it casts the strike and the
// bomb, and how its finger draws the line.
#include <vector>

#include <gtest/gtest.h>

#include "AutoPlayer.h"
#include "support/FightViews.h"
#include "SkillTargets.h"

namespace {

using desktop::AutoPlayer;
using desktop::InputEvent;
using Type = InputEvent::Type;
using engine::Vec2;

// The three buttons share x = 760 and differ only in y, so a touch whose x is not 760 is on none
// of them.
constexpr Vec2 kStrikeButton{760, 124}, kLineButton{760, 216}, kBombButton{760, 308};

// Stands still unless a velocity is given, so its predicted place is its own position.
VqFightView::Monster standing(Vec2 position, Vec2 velocity = {0, 0})
{
    return fight_views::monsterAt(position, velocity);
}

// A fight whose buttons are where the battle layout puts them, none of them ready.
VqFightView fightWith(std::vector<VqFightView::Monster> monsters)
{
    VqFightView view = fight_views::fightWith(std::move(monsters));
    // Each entry is the button's place, whether it is ready, and a radius. A test sets ready by
    // hand on the one skill it is about, so the bot has no other button to press.
    view.skills[0] = {kStrikeButton, false, 80};
    view.skills[1] = {kLineButton, false, 0};
    view.skills[2] = {kBombButton, false, 160};
    return view;
}

TEST(AutoPlayerSkills, TheThickestClusterWinsAndATieGoesToTheOneNearerThePost)
{
    // The three on the left lie at most 57 apart, so a circle of 80 around any of them holds all
    // three. On the right, (600, 200) is 94 from (650, 120), which leaves at most two together.
    const VqFightView view = fightWith({standing({600, 200}), standing({200, 400}), standing({240, 400}), standing({200, 440}),
                                        standing({650, 120}), standing({700, 120})});
    const auto cluster = desktop::thickestCluster(view, 80, 0);
    ASSERT_TRUE(cluster);
    EXPECT_EQ(cluster->monsters, 3);
    EXPECT_EQ(cluster->point, Vec2(240, 400)) << "of the three centres that hold all three, the nearest the post";

    // One monster each, so the distance to the post decides: about 244 for (600, 150) against 438
    // for (200, 400).
    const auto tie = desktop::thickestCluster(fightWith({standing({200, 400}), standing({600, 150})}), 80, 0);
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->point, Vec2(600, 150));

    // One second ahead at 20 down per second the monster is at y = 40, and the answer is raised to
    // 81.
    const auto ahead = desktop::thickestCluster(fightWith({standing({300, 60}, {0, -20})}), 80, 1);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->point, Vec2(300, 81)) << "where it will be, lifted clear of the strip that cancels";

    VqFightView nobody = fightWith({standing({300, 300})});
    nobody.monsters[0].active = false;
    EXPECT_FALSE(desktop::thickestCluster(nobody, 80, 0));
}

TEST(AutoPlayerSkills, AReadyStrikeIsPressedThenLetGoOverTheCluster)
{
    AutoPlayer bot;
    VqFightView view = fightWith({standing({300, 300}), standing({330, 310})});
    // The result is dropped, but the call matters: the bot remembers its finger is down at (300,
    // 300), which the Up of frame 2 relies on.
    bot.decide(1, &view);   // the finger goes down on the battlefield and aims
    view.skills[0].ready = true;
    EXPECT_EQ(bot.decide(2, &view), (std::vector<InputEvent>{{2, Type::Up, 300, 300}, {2, Type::Down, kStrikeButton.x, kStrikeButton.y}}))
        << "the aiming finger comes up and presses the strike";
    view.skills[0].ready = false;
    // The finger slides to the target before it lifts, since the skill lands where it is let go.
    // Both monsters lie within 80 of each other, and (300, 300) is the nearer to the post, by
    // about one unit.
    EXPECT_EQ(bot.decide(3, &view), (std::vector<InputEvent>{{3, Type::Move, 300, 300}, {3, Type::Up, 300, 300}}));
}

TEST(AutoPlayerSkills, ABombWaitsForTwoMonstersInItsBlast)
{
    AutoPlayer bot;
    VqFightView view = fightWith({standing({300, 300})});
    view.skills[2].ready = true;
    view.bombs = 1;
    const std::vector<InputEvent> alone = bot.decide(1, &view);
    ASSERT_FALSE(alone.empty());
    EXPECT_NE(alone.back().x, kBombButton.x) << "one monster is left to the gun";

    // Now 100 apart, well inside the bomb's 160.
    view.monsters.push_back(standing({400, 300}));
    const std::vector<InputEvent> two = bot.decide(2, &view);
    ASSERT_FALSE(two.empty());
    // Only the last event is compared, because the aiming finger may have to lift first.
    EXPECT_EQ(two.back(), (InputEvent{2, Type::Down, kBombButton.x, kBombButton.y}));
}

TEST(AutoPlayerSkills, TheLineFollowsTheNearestMonsterUntilItRunsOut)
{
    AutoPlayer bot;
    VqFightView view = fightWith({standing({200, 400}), standing({500, 200})});
    view.skills[1].ready = true;
    EXPECT_EQ(bot.decide(1, &view), (std::vector<InputEvent>{{1, Type::Down, kLineButton.x, kLineButton.y}}));
    view.skills[1].ready = false;
    view.drawingLine = true;
    EXPECT_EQ(bot.decide(2, &view), (std::vector<InputEvent>{{2, Type::Move, 500, 200}}));
    EXPECT_TRUE(bot.decide(3, &view).empty()) << "the finger stays on it";
    // Index 1 is (500, 200), the nearer of the two. With it gone the finger, still down, slides to
    // the other one.
    view.monsters.erase(view.monsters.begin() + 1);   // burnt
    EXPECT_EQ(bot.decide(4, &view), (std::vector<InputEvent>{{4, Type::Move, 200, 400}}));
    view.drawingLine = false;
    EXPECT_EQ(bot.decide(5, &view), (std::vector<InputEvent>{{5, Type::Up, 200, 400}}));
}

}   // namespace
