// The casual built-in player (--autoplay casual): late to every cue, loose in its aim, and a
// judge of which monster to shoot first; and the choice of target both players' judgement uses.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AutoPlayer.h"
#include "CasualHand.h"
#include "TargetChoice.h"
#include "support/FightViews.h"

namespace {

using desktop::AutoPlayer;
using desktop::InputEvent;
using fight_views::fightWith;
using fight_views::monsterAt;

// A monster at full health, since both the current and the total value are set. It works on a
// copy, so the monster passed in is unchanged.
VqFightView::Monster withHp(VqFightView::Monster monster, int hpTotal, bool throws = false)
{
    monster.hp = monster.hpTotal = hpTotal;
    monster.throws = throws;
    return monster;
}

// The hit box is centred on the position: a boss at (400, 360) covers x from 340 to 460 and y from
// 300 to 420.
VqFightView::Monster bossAt(engine::Vec2 position)
{
    VqFightView::Monster boss = withHp(monsterAt(position), 1200);
    boss.boss = true;
    boss.hitBox = {position - engine::Vec2{60, 60}, {120, 120}};
    return boss;
}

// The first frame (counting from 1) at which the player touches `at`, within `frames`.
std::optional<unsigned long> firstTouchAt(AutoPlayer& player, const VqFightView& view, engine::Vec2 at, unsigned long frames)
{
    // The view never changes, so the frame number and the player's own memory are all that moves.
    // Moves and lifts do not count, and the place must match exactly. Each call counts from frame
    // 1 again, so it needs a player that has not played yet.
    for (unsigned long frame = 1; frame <= frames; ++frame)
        for (const InputEvent& event : player.decide(frame, &view))
            if (event.type == InputEvent::Type::Down && event.x == at.x && event.y == at.y) return frame;
    return std::nullopt;
}

TEST(TargetChoice, ABossFirstThenThrowersAndBrutesUnlessAMonsterPressesThePost)
{
    // Seen from the post at (400, 10), the pressing monster is about 141 away, the walker 250, the
    // thrower 438 and the brute 474. The 90 hit points mark the brute against the walkers' 30.
    const auto walker = withHp(monsterAt({400, 260}), 30);
    const auto farBrute = withHp(monsterAt({200, 440}), 90);
    const auto farThrower = withHp(monsterAt({600, 400}), 60, true);
    const auto pressing = withHp(monsterAt({420, 150}), 30);
    struct Case {
        const char* name;
        std::vector<VqFightView::Monster> monsters;
        std::optional<engine::Vec2> chosen;
    } cases[] = {
        {"the nearest of plain walkers", {withHp(monsterAt({300, 420}), 30), walker}, walker.position},
        {"a far brute before a nearer walker", {walker, farBrute}, farBrute.position},
        {"the nearer of a thrower and a brute", {walker, farBrute, farThrower}, farThrower.position},
        {"a monster at the post before the brute", {farBrute, pressing, walker}, pressing.position},
        {"a boss before everything", {pressing, farThrower, bossAt({400, 360})}, engine::Vec2{400, 360}},
        {"only brutes: the nearest", {farBrute, withHp(monsterAt({400, 300}), 90)}, engine::Vec2{400, 300}},
        {"nothing on the field", {withHp(monsterAt({400, 300}), 30)}, std::nullopt},
    };
    // The last case needs its monster off the field, which the table cannot say. The index is tied
    // to the order of the cases, so one added before it shifts this line.
    cases[6].monsters[0].active = false;
    for (const Case& c : cases) {
        const VqFightView view = fightWith(c.monsters);   // the choice points into it
        const VqFightView::Monster* chosen = desktop::chooseTarget(view);
        // Whether there is a target has to agree first; only then may both sides be dereferenced.
        ASSERT_EQ(chosen != nullptr, c.chosen.has_value()) << c.name;
        if (chosen) {
            EXPECT_EQ(chosen->position, *c.chosen) << c.name;
        }
    }
}

TEST(CasualPlayer, TapsTheRageButtonLateWhereTheExpertTapsAtOnce)
{
    VqFightView view = fightWith({monsterAt({400, 300})});
    view.rageButtonShown = true;
    view.rageButton = {700, 100};
    AutoPlayer expert;
    // The limit of one frame means that the expert must press in the very first one.
    EXPECT_EQ(firstTouchAt(expert, view, view.rageButton, 1), 1u);
    for (uint32_t seed : {1u, 2u, 3u}) {
        AutoPlayer casual(AutoPlayer::Style::Casual, seed);
        // Four seconds of 60 frames. The press has to fall between frame 45, three quarters of a
        // second, and frame 240, whatever the seed.
        const auto frame = firstTouchAt(casual, view, view.rageButton, 4 * 60);
        ASSERT_TRUE(frame) << "seed " << seed << ": the button is pressed within seconds";
        EXPECT_GE(*frame, 45u) << "seed " << seed << ": not before the player has noticed it";
    }
}

TEST(CasualPlayer, TheSameSeedPlaysTheSameHandAndAnotherSeedAnother)
{
    const VqFightView view = fightWith({monsterAt({300, 400}, {10, -30}), monsterAt({500, 350}, {-20, -30})});
    // Each call builds a new player and flattens its touches into x, y pairs over five seconds.
    // Exact comparison of the floats is right here: the same seed must repeat every step, not come
    // close to it.
    auto play = [&](uint32_t seed) {
        AutoPlayer casual(AutoPlayer::Style::Casual, seed);
        std::vector<float> touches;
        for (unsigned long frame = 1; frame <= 300; ++frame)
            for (const InputEvent& event : casual.decide(frame, &view)) touches.insert(touches.end(), {event.x, event.y});
        return touches;
    };
    EXPECT_EQ(play(4), play(4));
    EXPECT_NE(play(4), play(5));
}

TEST(CasualPlayer, TheAimStraysFurtherFromAFastFarMonsterThanFromASlowNearOne)
{
    // The hand's error across the line of fire, measured as the touch's distance from where the
    // expert touches, over many corrections of the aim.
    auto meanStray = [](VqFightView::Monster monster) {
        const VqFightView view = fightWith({monster});
        const engine::Vec2 exact = *AutoPlayer::aimPoint(view);
        // A fixed seed keeps the averages the same in each run of the test.
        desktop::CasualHand hand(9);
        double stray = 0;
        int samples = 0;
        engine::Vec2 finger = exact;
        for (unsigned long frame = 1; frame <= 60 * 60; ++frame) {
            // The hand is given the place it chose last, so its corrections build on one another
            // as they would in play. The first second is left out of the mean, because the finger
            // starts on the exact point and would make the stray look too small.
            finger = *hand.aim(view, frame, finger);
            if (frame > 60) stray += finger.distance(exact), ++samples;
        }
        return stray / samples;
    };
    // The near monster stands 170 from the post; the far one is 450 away and comes down at 80 per
    // second, so distance and speed both add to its stray.
    const double near = meanStray(monsterAt({400, 180}));
    const double far = meanStray(monsterAt({400, 460}, {0, -80}));
    EXPECT_GT(near, 0.5) << "even a standing monster is not hit dead centre every time";
    EXPECT_GT(far, 2 * near);
}

TEST(CasualPlayer, BombsALoneBoss)
{
    VqFightView view = fightWith({bossAt({400, 360})});
    view.skills[2] = {{700, 40}, true, 160};   // the bomb, ready
    AutoPlayer expert;
    // A lone boss is one monster, and the expert waits for two in the blast. Ten seconds without a
    // press show that it is not merely late.
    EXPECT_FALSE(firstTouchAt(expert, view, view.skills[2].position, 10 * 60)) << "the expert keeps its bomb for a crowd";
    AutoPlayer casual(AutoPlayer::Style::Casual, 3);
    EXPECT_TRUE(firstTouchAt(casual, view, view.skills[2].position, 10 * 60));
}

}   // namespace
