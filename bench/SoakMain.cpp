// outpost-soak: the game playing gates back to back in one process, the built-in player fighting,
// for a given stretch of game time, with the process's resident memory printed at intervals.
//
// One launch, one profile, one seed: fight after fight the game leaves the battle for the menu and
// starts the next gate's fight from its pre-game scene, as a player does. The gates go round in
// the order given (default: the first and the boss gate of each area). The first two rounds load
// what those gates use and let the allocator settle (a profile that wins opens screens a losing
// one never saw); from then on memory must stay flat: the highest reading after the second round
// may exceed the reading at its end by at most --max-growth-mb (exit code 1 otherwise). A battle
// scene kept alive after each fight adds about 25 kB a fight, over a megabyte in an hour.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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
#include "engine/render/RenderBackend.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kTick = 1.0f / 60;
constexpr unsigned long kTicksPerMinute = 60 * 60;
constexpr unsigned long kLongestFight = 10 * kTicksPerMinute;   // a fight that has not ended by then is left
constexpr unsigned long kWarmUpRounds = 2;

const char* kUsage = "usage: outpost-soak [--game-hours H | --game-minutes M] [--every-minutes M] [--gates ID,ID...]\n"
                     "                    [--max-growth-mb MB] [--seed N] [--resources DIR]\n"
                     "  plays the gates back to back with the built-in player for H hours (default 1) of game time,\n"
                     "  printing resident memory every M minutes of game time (default 5); exit 1 when memory grew\n"
                     "  by more than MB (default 1) after the first two rounds of gates\n";

struct Options {
    unsigned long ticks = 60 * kTicksPerMinute;
    unsigned long readingEvery = 5 * kTicksPerMinute;
    std::vector<unsigned> gates = {19201, 19218, 19219, 19236, 19237, 19254, 19255, 19272};
    double maxGrowthMb = 1;
    unsigned seed = 1;
    std::string resources = OUTPOST_RESOURCES;
};

std::optional<double> positiveNumber(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(value > 0)) return std::nullopt;
    return value;
}

std::optional<std::vector<unsigned>> gateList(const std::string& text)
{
    std::vector<unsigned> gates;
    std::istringstream words(text);
    for (std::string word; std::getline(words, word, ',');) {
        const std::optional<double> gate = positiveNumber(word);
        if (!gate || *gate != unsigned(*gate)) return std::nullopt;
        gates.push_back(unsigned(*gate));
    }
    if (gates.empty()) return std::nullopt;
    return gates;
}

// Nothing and one line on standard error when the command line is wrong.
std::optional<Options> parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "outpost-soak: %s needs a value\n", flag.c_str());
            return std::nullopt;
        }
        const std::string value = argv[++i];
        const std::optional<double> number = positiveNumber(value);
        const std::optional<std::vector<unsigned>> gates = flag == "--gates" ? gateList(value) : std::nullopt;
        if (flag == "--resources") {
            options.resources = value;
            continue;
        }
        const bool known = flag == "--game-hours" || flag == "--game-minutes" || flag == "--every-minutes" || flag == "--max-growth-mb" ||
                           flag == "--seed" || flag == "--gates";
        if (!known) {
            std::fprintf(stderr, "outpost-soak: unknown flag %s\n%s", flag.c_str(), kUsage);
            return std::nullopt;
        }
        if (flag == "--gates" ? !gates : !number) {
            std::fprintf(stderr, "outpost-soak: %s %s: not a positive number%s\n", flag.c_str(), value.c_str(),
                         flag == "--gates" ? " list" : "");
            return std::nullopt;
        }
        if (flag == "--game-hours") options.ticks = (unsigned long)(*number * 60 * kTicksPerMinute);
        if (flag == "--game-minutes") options.ticks = (unsigned long)(*number * kTicksPerMinute);
        if (flag == "--every-minutes") options.readingEvery = (unsigned long)(*number * kTicksPerMinute);
        if (flag == "--max-growth-mb") options.maxGrowthMb = *number;
        if (flag == "--seed") options.seed = unsigned(*number);
        if (flag == "--gates") options.gates = *gates;
    }
    if (options.readingEvery == 0) options.readingEvery = 1;
    return options;
}

// Resident memory of this process, in megabytes: the second figure of /proc/self/statm, in pages.
double residentMb()
{
    std::ifstream statm("/proc/self/statm");
    unsigned long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::string gameClock(unsigned long ticks)
{
    const unsigned long seconds = ticks / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%lu:%02lu:%02lu", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// The game launched headless as `--headless --gate G --autoplay` launches it, on a fresh profile.
class SoakWorld {
public:
    explicit SoakWorld(const Options& options)
        : m_save(std::filesystem::temp_directory_path() / ("outpost-soak-" + std::to_string(getpid())))
    {
        engine::setLogSink([](const std::string&) {});
        std::filesystem::remove_all(m_save);
        std::filesystem::create_directories(m_save);
        engine::FileUtils::shared().setSearchPaths({options.resources});
        engine::FileUtils::shared().setWritablePath(m_save.string() + "/");
        engine::Random::shared().setSeed(options.seed);
        engine::LocalClock::shared().setFixed(*engine::LocalClock::parse("2026-03-01"));
        engine::Director::shared()->setRenderBackend(engine::createNullBackend());
        engine::AudioEngine::shared().setBackend(std::make_unique<engine::RecordingBackend>(engine::RecordingBackend::Keep::PlaysOnly));
        m_application = desktop::createGameApplication(options.gates.front());
    }
    ~SoakWorld()
    {
        engine::Director::reset();
        m_application.reset();
        engine::AudioEngine::shared().setBackend(nullptr);
        engine::AutoreleasePool::shared().drain();
        engine::setLogSink({});
        std::error_code error;
        std::filesystem::remove_all(m_save, error);
    }
    bool launch() { return m_application->applicationDidFinishLaunching(); }

private:
    std::filesystem::path m_save;
    std::unique_ptr<engine::Application> m_application;
};

int soak(const Options& options)
{
    SoakWorld world(options);
    for (unsigned gate : options.gates) {
        if (!desktop::isKnownGate(gate)) {
            std::fprintf(stderr, "outpost-soak: gate %u is not in the gate table\n", gate);
            return 2;
        }
    }
    if (!world.launch()) {
        std::fprintf(stderr, "outpost-soak: the game did not launch from %s\n", options.resources.c_str());
        return 1;
    }
    std::printf("game time  round  fights  won  resident\n");
    engine::Director& director = *engine::Director::shared();
    const auto started = std::chrono::steady_clock::now();
    auto bot = std::make_unique<desktop::AutoPlayer>();
    std::size_t next = 1;   // the launch started the first gate
    unsigned long fightTicks = 0, fights = 0, won = 0;
    bool fighting = false;   // the running scene is this gate's fight (the last one's lingers for a tick)
    std::optional<double> afterWarmUp;
    double highestAfter = 0;
    for (unsigned long tick = 1; tick <= options.ticks; ++tick) {
        const std::optional<VqFightView> fight = desktop::fightViewOf(director.getRunningScene());
        fighting = fighting || (fight && fight->result == VqFightView::Result::Running);
        // Until the new fight runs, the last one's result is still on screen: not the bot's business.
        const VqFightView* botView = fighting ? &*fight : nullptr;
        for (const desktop::InputEvent& event : bot->decide(tick, botView)) desktop::deliverInput(event);
        director.tick(kTick);
        ++fightTicks;
        const bool over = fighting && fight && fight->result != VqFightView::Result::Running;
        if (over || fightTicks >= kLongestFight) {
            ++fights;
            won += over && fight->result == VqFightView::Result::Win;
            if (fights == kWarmUpRounds * options.gates.size()) afterWarmUp = residentMb();
            desktop::startAnotherFight(options.gates[next]);
            next = (next + 1) % options.gates.size();
            bot = std::make_unique<desktop::AutoPlayer>();
            fightTicks = 0;
            fighting = false;
        }
        if (tick % options.readingEvery == 0 || tick == options.ticks) {
            const double resident = residentMb();
            if (afterWarmUp) highestAfter = std::max(highestAfter, resident);
            std::printf("%9s  %5zu  %6lu  %3lu  %6.1f MB\n", gameClock(tick).c_str(), fights / options.gates.size() + 1, fights, won,
                        resident);
            std::fflush(stdout);
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s of game time in %.1f s (%.0fx real time), %lu fights, %lu won\n", gameClock(options.ticks).c_str(), wall,
                double(options.ticks) * kTick / wall, fights, won);
    if (!afterWarmUp) {
        std::printf("memory: the first %lu rounds of %zu gates did not end; give more game time to judge it\n", kWarmUpRounds,
                    options.gates.size());
        return 1;
    }
    const double growth = std::max(0.0, highestAfter - *afterWarmUp);
    const bool flat = growth <= options.maxGrowthMb;
    std::printf("memory: %.1f MB after %lu rounds, at most %.1f MB after them: %s (grew %.1f MB, allowed %.1f MB)\n", *afterWarmUp,
                kWarmUpRounds, highestAfter, flat ? "flat" : "GROWING", growth, options.maxGrowthMb);
    return flat ? 0 : 1;
}

}   // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = parse(argc, argv);
    if (!options) return 2;
    return soak(*options);
}
