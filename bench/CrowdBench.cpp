// A crowd under a skill: N monsters of the bench's own record stand in the reach of an endless air
// strike that hurts each of them every frame, while the built-in player shoots into them. The
// figures are those of one tick of the whole scene (the bot's choice excluded): median, p99 and
// worst over ten seconds of game time, and the p99 over the crowd's size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>

#include "FightRun.h"
#include "Samples.h"
#include "battle/VqGameScene.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqSkill.h"
#include "data/VqLocalInfo.h"
#include "engine/base/Random.h"

namespace {

constexpr unsigned kGate = 19203;            // an ordinary first-area gate without guides
constexpr unsigned long kStartFrame = 300;   // the countdown is over
constexpr int kAirStrike = 13001;
constexpr engine::Vec2 kCentre{400, 300};
constexpr float kSpread = 70;   // within the strike's reach of 80
constexpr int kMeasuredTicks = 600;

// A walker that never dies, never moves, never strikes: the crowd stays the size it was made.
MONSTER_LOCAL_INFO crowdRecord()
{
    MONSTER_LOCAL_INFO r{};
    r.mId = 12001, r.mResId = 12001, r.mHeight = 72, r.mHitSize = 44, r.mAttack = 0, r.mHp = 1000000000;
    r.mSpeed = 0, r.mAttackRange = 0, r.mDieEffId = 20001, r.mSkillId = -1, r.mGold = 0;
    return r;
}

void placeCrowd(VqGameScene* battle, int count, const MONSTER_LOCAL_INFO& record)
{
    engine::Random spread(3);
    for (int i = 0; i < count; ++i) {
        VqLocalMonsterInfo* info = VqLocalMonsterInfo::create();
        info->setLocalInfo(&record);
        VqMonster* monster = VqMonster::getInstance(battle);
        monster->setLocalInfo(info);
        const float angle = spread.between(0, 6.2831853f), radius = kSpread * std::sqrt(spread.between(0, 1));
        monster->setPosition(kCentre.x + radius * std::cos(angle), kCentre.y + radius * std::sin(angle));
        battle->getMonsterArray().add(monster);
        battle->getGameNode()->addChild(monster);
        monster->activate();
    }
    VqSkill* strike = VqSkill::createSkill(battle, kAirStrike);
    strike->setPosition(kCentre);
    strike->setAttack(1);
    strike->setLifetime(3600);
    battle->getSkillArray().add(strike);
    battle->getGameNode()->addChild(strike);
}

void BM_Crowd(benchmark::State& state)
{
    const int count = int(state.range(0));
    const MONSTER_LOCAL_INFO record = crowdRecord();
    bench::FightRun run(kGate, bench::Player::New, bench::Host::Headless);
    run.stepTo(kStartFrame);
    VqGameScene* battle = bench::runningBattle();
    if (!battle) {
        state.SkipWithError("no battle");
        return;
    }
    placeCrowd(battle, count, record);
    for (int i = 0; i < 60; ++i) run.step();   // the crowd's first hits
    bench::Samples ticks;
    for (auto _ : state) {
        run.playBot();
        state.SetIterationTime(ticks.time([&] { run.tick(); }));
    }
    ticks.report(state, "tick", true);
    state.counters["monsters"] = double(battle->getMonsterArray().size());
}

}   // namespace

BENCHMARK(BM_Crowd)
    ->ArgName("N")
    ->Arg(50)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kMeasuredTicks);
