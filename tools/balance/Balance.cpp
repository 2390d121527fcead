// outpost-tool balance: the built-in player fights every gate of the campaign for the standard
// profiles and a few seeds, one headless game a run, several at once; the report and its plots
// sum the fights up.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "GameProcess.h"
#include "SideBySide.h"
#include "ToolCommands.h"
#include "balance/BalanceCampaign.h"
#include "balance/BalanceOptions.h"
#include "balance/BalancePlots.h"
#include "balance/BalanceReport.h"
#include "balance/BalanceRun.h"
#include "data/VqDBManager.h"
#include "profile/VqSaveFile.h"
#include "profile/VqSaveStorage.h"

namespace fs = std::filesystem;

namespace {

const char* const kUsage =
    "usage: outpost-tool balance [--out DIR] [--seeds N] [--profiles new,earned,maxed] [--gates ID[-ID],...] [--jobs N]\n"
    "                            [--frames CAP] [--game PROGRAM] [--resources DIR]\n";

// Adds what only this command takes to the run options that balance::parseRunOption fills in.
// Without --profiles every profile of kProfiles plays.
struct Options : balance::RunOptions {
    std::vector<balance::Profile> profiles{std::begin(balance::kProfiles), std::end(balance::kProfiles)};
    unsigned long frames = 0;   // 0: each gate's own cap
};

// Fills `options` from name and value pairs and returns an empty string, or the message for the
// first pair it refuses. Options read before that pair stay set, so a caller must drop `options`
// on a refusal.
std::string parseOptions(const ToolArgs& args, Options& options)
{
    // An even count is what makes args[i + 1] below valid for every i.
    if (args.size() % 2 != 0) return "every option takes a value";
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        const std::string& value = args[i + 1];
        unsigned long count = 0;
        // parseRunOption has three answers: no value means the name is not one of its own and the
        // branches below try it, an empty string means the option was taken, and any other text is
        // the refusal to pass on.
        if (const std::optional<std::string> refused = balance::parseRunOption(name, value, options)) {
            if (!refused->empty()) return *refused;
        } else if (name == "--frames") {
            if (!balance::parseCount(value, count)) return name + " " + value + ": a whole number above 0 expected";
            options.frames = count;
        } else if (name == "--profiles") {
            // The list given replaces the default profiles instead of adding to them.
            options.profiles.clear();
            for (const std::string& word : balance::splitCommas(value)) {
                const auto profile = balance::profileByName(word);
                if (!profile) return "--profiles: unknown profile \"" + word + "\" (new, earned, maxed)";
                options.profiles.push_back(*profile);
            }
            if (options.profiles.empty()) return "--profiles: none given";
        } else {
            return "unknown option " + name;
        }
    }
    return "";
}

// A file that cannot be opened gives an empty text, not an error; parseOutcome then has only the
// exit code to go by.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A cap from --frames holds for every gate alike. Zero can stand for "not given" because
// parseOptions accepts only numbers above 0.
unsigned long frameCapOf(const balance::Gate& gate, const Options& options)
{
    return options.frames ? options.frames : balance::frameCapOf(gate);
}

// The run's progress: on a terminal one line, rewritten as runs finish; into a file or a pipe a
// line for every tenth of the runs.
class Progress {
public:
    // The test is on stderr, where the progress goes, so redirecting stdout does not change its
    // form.
    explicit Progress(std::size_t total) : m_total(total), m_terminal(isatty(fileno(stderr)) != 0) {}
    void finished(const balance::Outcome& outcome)
    {
        // Jobs finish on several threads, so counting and printing happen under one lock;
        // otherwise lines could mix or show counts that do not belong together.
        std::lock_guard<std::mutex> guard(m_lock);
        ++m_done;
        m_lost += outcome.result == balance::Outcome::Result::Lose;
        m_unfinished += outcome.result == balance::Outcome::Result::Unfinished;
        m_failed += outcome.result == balance::Outcome::Result::Failed;
        const bool last = m_done == m_total;
        // Whole-number division tells when a new tenth is reached. With 40 runs the 4th prints
        // (40/40 = 1 against 30/40 = 0) and the 5th does not (50/40 and 40/40 are both 1). With
        // ten runs or fewer each one prints.
        if (!m_terminal && !last && m_done * 10 / m_total == (m_done - 1) * 10 / m_total) return;
        std::fprintf(stderr, "%sbalance: %zu/%zu runs, %zu lost, %zu still fighting at the cap, %zu failed%s", m_terminal ? "\r" : "",
                     m_done, m_total, m_lost, m_unfinished, m_failed, m_terminal && !last ? "" : "\n");
        std::fflush(stderr);
    }

private:
    std::mutex m_lock;
    std::size_t m_total, m_done = 0, m_lost = 0, m_unfinished = 0, m_failed = 0;
    bool m_terminal;
};

// One run in its folder under runs/: the profile it starts with, the game, and what its exit line says.
balance::Outcome playRun(const balance::Run& run, const std::vector<uint8_t>& start, unsigned long cap, const Options& options)
{
    // Absolute, so the paths handed to the game do not depend on the directory it runs in.
    const fs::path dir = fs::absolute(options.out / "runs" / run.name());
    std::error_code made;
    fs::create_directories(dir / "save", made);
    const std::string save = (dir / "save" / VqSaveFile::kProfileName).string();
    // The profile is written twice: the game gets the save folder to work in, while start.sys
    // beside it keeps what the run began with.
    if (made || !VqSaveStorage::replaceAtomically((dir / "start.sys").string(), start) || !VqSaveStorage::replaceAtomically(save, start)) {
        balance::Outcome failed;
        failed.failure = "cannot write its profile under " + dir.string();
        return failed;
    }
    // The game's output is read back from game.out in the run's folder, so the stem passed last
    // and the name read below must stay in step.
    const int code = runGame(options.game,
                             {"--headless", "--frames", std::to_string(cap), "--mute", "--seed", std::to_string(run.seed), "--date",
                              balance::kRunDate, "--resources", options.resources.string(), "--save-dir", (dir / "save").string(), "--gate",
                              std::to_string(run.gate), "--autoplay", "--record", (dir / "input.txt").string()},
                             dir / "game");
    return balance::parseOutcome(readText(dir / "game.out"), code);
}

}   // namespace

int runBalance(const ToolArgs& args)
{
    // --campaign may stand anywhere and takes no value, so it is cut out before parseOptions could
    // count it as half a pair. "--out x --campaign --jobs 2" passes on "--out x --jobs 2".
    if (const auto campaign = std::find(args.begin(), args.end(), "--campaign"); campaign != args.end()) {
        ToolArgs rest(args.begin(), campaign);
        rest.insert(rest.end(), campaign + 1, args.end());
        return runBalanceCampaign(rest);
    }
    const auto started = std::chrono::steady_clock::now();
    Options options;
    if (const std::string refused = parseOptions(args, options); !refused.empty()) {
        std::fprintf(stderr, "outpost-tool: balance: %s\n%s", refused.c_str(), kUsage);
        return 2;
    }
    // Must come before readCampaign, which reads the shared tables. Wrong usage returns 2, a
    // failure to work returns 1.
    if (!balance::openGame(options, "balance")) return 1;
    // The campaign and the profiles, from the tables the game will fight with.
    const std::vector<balance::Gate> campaign = balance::readCampaign();
    balance::Results results;
    // The place in `campaign` of each entry of results.gates. If --gates picks the third and fifth
    // gate, results.gates has places 0 and 1 and this holds 2 and 4; profiles need the campaign
    // place.
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < campaign.size(); ++i)
        if (options.gates.empty() || options.gates.count(campaign[i].id)) {
            results.gates.push_back(campaign[i]);
            indices.push_back(i);
        }
    // The loop above just passes over an ID that no gate has, so each ID asked for is looked up
    // here.
    for (unsigned gate : options.gates)
        if (std::none_of(campaign.begin(), campaign.end(), [&](const balance::Gate& g) { return g.id == gate; })) {
            std::fprintf(stderr, "outpost-tool: balance: --gates: the gate table has no gate %u\n", gate);
            VqDBManager::reset();
            return 2;
        }
    results.profiles = options.profiles;
    for (unsigned seed = 1; seed <= options.seeds; ++seed) results.seeds.push_back(seed);

    // The new and the maxed player fight each gate on their own; the earned player of a seed goes
    // gate after gate, its profile made from what it won at the gates before.
    std::vector<balance::Run> runs;
    std::vector<std::size_t> gateOfRun;   // into results.gates
    // Each chain lists places in `runs` that are played strictly in order; different chains may
    // run at the same time.
    std::vector<std::vector<std::size_t>> chains;
    std::map<unsigned, std::size_t> earnedChainOfSeed;
    for (std::size_t g = 0; g < results.gates.size(); ++g)
        for (balance::Profile profile : results.profiles)
            for (unsigned seed : results.seeds) {
                if (profile != balance::Profile::Earned) {
                    chains.push_back({runs.size()});
                } else {
                    // emplace adds a chain only for a seed not seen yet. Gates are the outermost
                    // loop, so a chain comes out in campaign order. Two gates, profiles new and
                    // earned and seeds 1 and 2 give the chains {0}, {1}, {2, 6}, {3, 7}, {4}, {5}.
                    const auto chain = earnedChainOfSeed.emplace(seed, chains.size());
                    if (chain.second) chains.emplace_back();
                    chains[chain.first->second].push_back(runs.size());
                }
                runs.push_back({results.gates[g].id, profile, seed});
                gateOfRun.push_back(g);
            }

    std::error_code error;
    fs::remove_all(options.out / "runs", error);
    fs::create_directories(options.out / "runs", error);
    if (error) {
        std::fprintf(stderr, "outpost-tool: balance: cannot create %s: %s\n", (options.out / "runs").c_str(), error.message().c_str());
        VqDBManager::reset();
        return 1;
    }

    std::mutex registryLock;   // the profiles are made from the registry, one at a time
    Progress progress(runs.size());
    // Sized before the jobs start: each job writes only the elements of its own chain, so the
    // vector needs no lock as long as it never grows.
    std::vector<balance::Outcome> outcomes(runs.size());
    runSideBySide(
        chains.size(),
        [&](std::size_t c) {
            // Starts with a middling result for every gate of the campaign, also those --gates
            // leaves out. With only the fifth gate picked, the earned player still arrives with
            // the gold and grades of four middling wins.
            std::vector<balance::GateResult> won = balance::middlingResults(campaign, campaign.size());
            for (std::size_t i : chains[c]) {
                const balance::Run& run = runs[i];
                const std::size_t index = indices[gateOfRun[i]];
                std::vector<uint8_t> start;
                {
                    // The lock ends before playRun, so the games themselves run side by side and
                    // only the making of profiles waits.
                    std::lock_guard<std::mutex> guard(registryLock);
                    start = VqSaveFile::encode(run.profile == balance::Profile::Earned
                                                   ? balance::earnedProfile(campaign, index, won)
                                                   : balance::makeProfile(run.profile, campaign, index));
                }
                outcomes[i] = playRun(run, start, frameCapOf(results.gates[gateOfRun[i]], options), options);
                // Replaces the middling guess by what was really won, before the next run of the
                // chain builds its profile from it.
                won[index] = balance::resultOf(outcomes[i]);
                progress.finished(outcomes[i]);
            }
        },
        options.jobs);
    VqDBManager::reset();
    // `runs` goes through the seeds innermost, so each list of outcomes is in the order of
    // results.seeds.
    for (std::size_t i = 0; i < runs.size(); ++i) results.outcomes[{runs[i].gate, runs[i].profile}].push_back(outcomes[i]);

    balance::ReportSettings settings;
    settings.date = balance::kRunDate;
    // Makes the same choice as frameCapOf above, in words; change both together.
    settings.frameCap = options.frames
                            ? "each run capped at " + std::to_string(options.frames) + " frames"
                            : "each run capped at its gate's wave time and another " + std::to_string(balance::kSecondsPastWaves) + " s";
    // The plots are written before the report because reportMarkdown gets them through the
    // settings.
    settings.plots = balance::writePlots(results, options.out);
    const fs::path report = options.out / "report.md";
    std::ofstream(report, std::ios::binary) << balance::reportMarkdown(results, settings);
    if (settings.plots.empty() || !fs::exists(report)) {
        std::fprintf(stderr, "outpost-tool: balance: cannot write the report or its plots into %s\n", options.out.c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%zu runs in %.1f s: %s\n", runs.size(), seconds, report.c_str());
    // Only a Failed run makes the command fail; lost fights and those stopped at the cap are
    // results. The report is already written by then.
    const bool failed = std::any_of(outcomes.begin(), outcomes.end(),
                                    [](const balance::Outcome& o) { return o.result == balance::Outcome::Result::Failed; });
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (outcomes[i].result == balance::Outcome::Result::Failed)
            std::fprintf(stderr, "outpost-tool: balance: %s: %s\n", runs[i].name().c_str(), outcomes[i].failure.c_str());
    return failed ? 1 : 0;
}
