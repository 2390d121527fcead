// The fight's costs, played by the built-in player as `--gate ID --autoplay` does, each fight from
// cold caches (setting the renderer empties the texture cache), as the first fight after launch.
//
//   HeadlessFight          one whole fight, launch excluded, ticks back to back on the null
//                          renderer; "x real time" is the fight's game time over the time it took
//   BusiestCampaignFrame   the frame of the campaign with the most drawn nodes, ticked and drawn
//                          on the offscreen software renderer (and its drawing alone)
//   Victory                the frame that decides the victory and the frame that shows its screen,
//                          each ticked and drawn as the host does, its save written as a window
//                          writes it (off the frame); "decision tick" is the tick alone, "redraw"
//                          the same frame drawn again once the save has landed
//   FirstAppearance        the frames on which a monster kind or an effect is first seen in a fight
//
// The frames are kept as cases with their numbers: `outpost-bench --scan [GATE...]` plays every
// gate (or those named) with the new and the maxed player as a window does (without drawing) and
// prints, for each fight, its busiest frame and the frames on which pictures were loaded after the
// countdown. The fights are pinned by the golden fights, so the frames stay where they were found
// until the tables change.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "FightRun.h"
#include "GameApplication.h"
#include "Samples.h"
#include "engine/scene/Director.h"
#include "profile/VqSaveFile.h"

namespace {

using bench::FightRun;
using bench::Player;

constexpr unsigned kBossGates[] = {19218, 19236, 19254, 19272};
constexpr int kCountdownFrames = 180;   // the 3-2-1 before the fight runs

// The slowest fights of the campaign by ticks a second, found by the scan run headless.
struct GateCase {
    unsigned gate;
    Player player;
};
constexpr GateCase kSlowestFights[] = {{19201, Player::New}, {19201, Player::Maxed}};

// The busiest frames of the campaign, found by the scan.
struct FrameCase {
    unsigned gate;
    Player player;
    unsigned long frame;
};
constexpr FrameCase kBusiestFrames[] = {{19236, Player::New, 9433}, {19234, Player::Maxed, 10082}};
// First appearances: frames on which a window's fight once loaded pictures: a prop's drop, the
// ally's landing and a boss's first barrages.
constexpr FrameCase kFirstAppearances[] = {
    {19201, Player::New, 1803}, {19201, Player::New, 2091}, {19218, Player::New, 9435}, {19236, Player::New, 11956}};

void BM_HeadlessFight(benchmark::State& state)
{
    const unsigned gate = unsigned(state.range(0));
    const Player player = Player(state.range(1));
    unsigned long frames = 0;
    std::optional<VqFightView> end;
    bench::Samples fights;
    for (auto _ : state) {
        auto run = std::make_unique<FightRun>(gate, player, bench::Host::Headless);
        const double seconds = fights.time([&] {
            while (run->step()) {}
        });
        state.SetIterationTime(seconds);
        frames += run->frame();
        end = run->view();
    }
    state.counters["ticks/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["x real time"] = benchmark::Counter(double(frames) * bench::kTick, benchmark::Counter::kIsRate);
    state.counters["frames"] = double(frames) / double(state.iterations());
    if (end) {
        state.counters["won"] = end->result == VqFightView::Result::Win;
        state.counters["kills"] = end->kills;
    }
    fights.report(state, "fight");
}

// One frame as the host runs it: the tick, then the drawing.
void hostFrame(FightRun& run)
{
    run.step();
    engine::Director::shared()->drawScene();
}

void BM_BusiestCampaignFrame(benchmark::State& state)
{
    const FrameCase& kept = kBusiestFrames[state.range(0)];
    bench::Samples frames, draws;
    for (auto _ : state) {
        FightRun run(kept.gate, kept.player, bench::Host::Window);
        run.stepTo(kept.frame - 1);
        state.SetIterationTime(frames.time([&] { hostFrame(run); }));
        state.counters["nodes"] = bench::drawnNodes();
        // The drawing alone, again and again on the same tree.
        for (int i = 0; i < 20; ++i) draws.time([] { engine::Director::shared()->drawScene(); });
    }
    state.counters["frame"] = double(kept.frame);
    frames.report(state);
    draws.report(state, "draw");
}

void BM_Victory(benchmark::State& state)
{
    const unsigned gate = unsigned(state.range(0));
    const Player player = Player(state.range(1));
    unsigned long decided = 0, shown = 0;
    {
        FightRun scout(gate, player, bench::Host::Headless);
        while (!shown && scout.frame() < bench::kLongestFight) {
            scout.step();
            const auto view = scout.view();
            if (!view) break;
            if (!decided && view->result == VqFightView::Result::Win) decided = scout.frame();
            if (decided && view->overlayShown) shown = scout.frame();
        }
    }
    if (!shown) {
        state.SkipWithError("the player does not win this gate");
        return;
    }
    bench::Samples decisions, screens, ticks, redraws;
    for (auto _ : state) {
        FightRun run(gate, player, bench::Host::Window);
        run.stepTo(decided - 1);
        double worst = decisions.time([&] {
            ticks.time([&] { run.step(); });
            engine::Director::shared()->drawScene();
        });
        if (shown > decided) {
            run.stepTo(shown - 1);
            worst = std::max(worst, screens.time([&] { hostFrame(run); }));
        }
        // The last picture again, the save landed: what the screen itself costs to draw.
        VqSaveFile::shareSaveFile()->waitForWrites();
        redraws.time([] { engine::Director::shared()->drawScene(); });
        state.SetIterationTime(worst);
    }
    state.counters["decided at"] = double(decided);
    state.counters["shown at"] = double(shown);
    decisions.report(state, "decision");
    ticks.report(state, "decision tick");
    redraws.report(state, "redraw");
    screens.report(state, "screen");
}

void BM_FirstAppearance(benchmark::State& state)
{
    const FrameCase& kept = kFirstAppearances[state.range(0)];
    bench::Samples frames;
    std::size_t loaded = 0;
    for (auto _ : state) {
        FightRun run(kept.gate, kept.player, bench::Host::Window);
        run.stepTo(kept.frame - 1);
        const std::size_t before = bench::loadedPictures();
        state.SetIterationTime(frames.time([&] { hostFrame(run); }));
        loaded = bench::loadedPictures() - before;
    }
    state.counters["frame"] = double(kept.frame);
    state.counters["pictures loaded"] = double(loaded);
    frames.report(state);
}

void slowestFights(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"gate", "player"});
    for (const GateCase& fight : kSlowestFights) benchmark->Args({fight.gate, long(fight.player)});
    // Boss gates with a player who wins them, so that the figures measure a boss fight.
    for (unsigned gate : kBossGates) benchmark->Args({gate, long(Player::Maxed)});
}

void victories(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"gate", "player"});
    benchmark->Args({19201, long(Player::New)});
    benchmark->Args({19218, long(Player::Maxed)});
}

template <std::size_t N>
void keptFrames(benchmark::internal::Benchmark* benchmark, const FrameCase (&cases)[N])
{
    for (std::size_t i = 0; i < N; ++i) benchmark->Arg(long(i));
}

}   // namespace

BENCHMARK(BM_HeadlessFight)->Apply(slowestFights)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_BusiestCampaignFrame)
    ->Apply([](auto* b) { keptFrames(b, kBusiestFrames); }) -> Unit(benchmark::kMillisecond) -> UseManualTime() -> Iterations(5);
BENCHMARK(BM_Victory)->Apply(victories)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_FirstAppearance)
    ->Apply([](auto* b) { keptFrames(b, kFirstAppearances); }) -> Unit(benchmark::kMillisecond) -> UseManualTime() -> Iterations(5);

namespace bench {

// `--scan`: the busiest frame and the mid-fight loads of every fight asked for.
int scanCampaign(const std::vector<unsigned>& asked)
{
    useBenchContent();   // the gate table is read before any fight sets it up
    const std::vector<unsigned> gates = asked.empty() ? desktop::campaignGates() : asked;
    for (unsigned gate : gates) {
        for (Player player : {Player::New, Player::Maxed}) {
            FightRun run(gate, player, bench::Host::Window);
            int busiest = -1;
            unsigned long busiestFrame = 0;
            std::string loads;
            double worstLoad = 0;
            unsigned long worstLoadFrame = 0;
            const auto start = std::chrono::steady_clock::now();
            bool going = true;
            while (going) {
                const std::size_t before = loadedPictures();
                const auto tickStart = std::chrono::steady_clock::now();
                going = run.step();
                const double tick = std::chrono::duration<double>(std::chrono::steady_clock::now() - tickStart).count();
                const auto view = run.view();
                const int nodes = drawnNodes();
                if (nodes > busiest && view && view->result == VqFightView::Result::Running) busiest = nodes, busiestFrame = run.frame();
                if (loadedPictures() > before && view && view->stats.frames > kCountdownFrames) {
                    loads += " " + std::to_string(run.frame()) + ":+" + std::to_string(loadedPictures() - before);
                    if (tick > worstLoad) worstLoad = tick, worstLoadFrame = run.frame();
                }
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const auto end = run.view();
            std::printf(
                "%u %s %s frames %lu busiest %lu nodes %d x-real-time %.0f worst-load %lu (%.1f ms) loads%s\n", gate, playerName(player),
                !end                                       ? "none"
                : end->result == VqFightView::Result::Win  ? "win"
                : end->result == VqFightView::Result::Lose ? "lose"
                                                           : "running",
                run.frame(), busiestFrame, busiest, double(run.frame()) * kTick / seconds, worstLoadFrame, worstLoad * 1000, loads.c_str());
            std::fflush(stdout);
        }
    }
    return 0;
}

}   // namespace bench
