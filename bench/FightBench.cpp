// The fight's costs, played by the built-in player as `--gate ID --autoplay` does.
//
//   HeadlessFight      one whole fight of a gate, launch excluded, ticks back to back on the null
//                      renderer; "x real time" is the fight's game time over the time it took
//   BusiestFightFrame  that fight's frame with the most monsters alive, drawn on the offscreen
//                      software renderer
//
// Each runs on the boss gates and on the costliest ordinary fight of a new player: 19251, the
// longest fight played to its end (about three and a half minutes, 63 kills) and, with its
// neighbours, the one with the lowest multiple of real time. Every fight starts from cold caches
// (setting the renderer empties the texture cache), as the first fight after launch does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "AutoPlayer.h"
#include "DesktopHost.h"
#include "GameApplication.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/LocalClock.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Director.h"

namespace {

constexpr unsigned kBossGates[] = {19218, 19236, 19254, 19272};
constexpr unsigned kHeaviestGate = 19251;
constexpr unsigned long kLongestFight = 60 * 60 * 10;   // ten minutes of game time
constexpr float kTick = 1.0f / 60;

// One fight from launch, on a new profile, with the same seed and date every time.
class FightRun {
public:
    FightRun(unsigned gate, std::unique_ptr<engine::RenderBackend> renderer)
    {
        // The game's log lines would bury the figures; a line costs the same whether it is shown.
        engine::setLogSink([](const std::string&) {});
        const auto save = std::filesystem::temp_directory_path() / "outpost-fight-bench";
        std::filesystem::remove_all(save);
        std::filesystem::create_directories(save);
        engine::FileUtils::shared().setSearchPaths({OUTPOST_RESOURCES});
        engine::FileUtils::shared().setWritablePath(save.string());
        engine::Random::shared().setSeed(1);
        engine::LocalClock::shared().setFixed(*engine::LocalClock::parse("2026-03-01"));
        engine::Director::shared()->setRenderBackend(std::move(renderer));
        engine::AudioEngine::shared().setBackend(std::make_unique<engine::RecordingBackend>());
        m_application = desktop::createGameApplication(gate);
        m_application->applicationDidFinishLaunching();
    }
    ~FightRun()
    {
        engine::Director::reset();
        m_application.reset();
        engine::AudioEngine::shared().setBackend(nullptr);
        engine::AutoreleasePool::shared().drain();
        engine::setLogSink({});
    }

    // One frame as the host runs it: the bot's touches, then the tick. False once the fight is over.
    bool step()
    {
        ++m_frame;
        const std::optional<VqFightView> fight = view();
        for (const desktop::InputEvent& event : m_bot.decide(m_frame, fight ? &*fight : nullptr)) desktop::deliverInput(event);
        engine::Director::shared()->tick(kTick);
        return m_frame < kLongestFight && (!fight || fight->result == VqFightView::Result::Running);
    }

    std::optional<VqFightView> view() const { return desktop::fightViewOf(engine::Director::shared()->getRunningScene()); }
    int liveMonsters() const
    {
        int live = 0;
        if (const auto fight = view())
            for (const auto& monster : fight->monsters) live += monster.active;
        return live;
    }
    unsigned long frame() const { return m_frame; }

private:
    std::unique_ptr<engine::Application> m_application;
    desktop::AutoPlayer m_bot;
    unsigned long m_frame = 0;
};

void BM_HeadlessFight(benchmark::State& state)
{
    const unsigned gate = unsigned(state.range(0));
    unsigned long frames = 0;
    std::optional<VqFightView> end;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<FightRun>(gate, engine::createNullBackend());
        state.ResumeTiming();
        while (run->step()) {}
        state.PauseTiming();
        frames += run->frame();
        end = run->view();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["ticks/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["x real time"] = benchmark::Counter(double(frames) * kTick, benchmark::Counter::kIsRate);
    state.counters["frames"] = double(frames) / double(state.iterations());
    if (end) {
        state.counters["won"] = end->result == VqFightView::Result::Win;
        state.counters["kills"] = end->kills;
    }
}

void BM_BusiestFightFrame(benchmark::State& state)
{
    const unsigned gate = unsigned(state.range(0));
    // A first pass finds the busiest frame; the fight is the same every time, so a second run
    // stops there.
    unsigned long busiestFrame = 1;
    int most = -1;
    {
        FightRun scout(gate, engine::createNullBackend());
        while (scout.step()) {
            const int live = scout.liveMonsters();
            if (live > most) {
                most = live;
                busiestFrame = scout.frame();
            }
        }
    }
    FightRun run(gate, engine::createSdlOffscreenBackend());
    while (run.frame() < busiestFrame && run.step()) {}
    for (auto _ : state) engine::Director::shared()->drawScene();
    state.counters["frame"] = double(busiestFrame);
    state.counters["monsters"] = run.liveMonsters();
}

void fightGates(benchmark::internal::Benchmark* benchmark)
{
    for (unsigned gate : kBossGates) benchmark->Arg(gate);
    benchmark->Arg(kHeaviestGate);
}

} // namespace

BENCHMARK(BM_HeadlessFight)->Apply(fightGates)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BusiestFightFrame)->Apply(fightGates)->Unit(benchmark::kMillisecond);
