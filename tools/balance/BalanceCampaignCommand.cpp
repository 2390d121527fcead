// outpost-tool balance --campaign: new profiles play the whole campaign by the policies, seed by
// seed, side by side; the upgrade items are measured one by one; the campaign report, its plots
// and one JSON line a path sum it up.
#include <cstdio>
#include <fstream>
#include <set>

#include "GameProcess.h"
#include "SideBySide.h"
#include "ToolCommands.h"
#include "balance/BalanceOptions.h"
#include "balance/CampaignReport.h"
#include "data/VqDBManager.h"
#include "profile/VqSaveFile.h"
#include "profile/VqSaveStorage.h"

namespace fs = std::filesystem;

namespace {

// Printed under the refusal when the options do not parse. The items and the weapon comparison
// share the one count --items.
const char* const kUsage =
    "usage: outpost-tool balance --campaign [--out DIR] [--seeds N] [--policies nothing,sensible,premium] [--gates ID[-ID],...]\n"
    "                            [--items N] [--player casual|expert] [--jobs N] [--game PROGRAM] [--resources DIR]\n";

// The constructor raises the shared default of 3 seeds to 5 before any option is read, so a
// --seeds on the command line still wins.
struct Options : balance::RunOptions {
    Options() { seeds = 5; }
    // Also the seeds of each weapon at each comparison gate, so 0 leaves out both measurements.
    // Without --items it takes the value of seeds once parsing is done.
    unsigned itemSeeds = 5;   // 0: the items are not measured
    bool itemSeedsGiven = false;
    std::vector<balance::Policy> policies{std::begin(balance::kPolicies), std::end(balance::kPolicies)};
    std::string player = "casual";
};

// Fills `options` and returns the refusal in words, or "" when every pair was taken. Stops at the
// first bad pair, with the earlier ones already stored.
std::string parseOptions(const ToolArgs& args, Options& options)
{
    // Names and values come in pairs, and this check is what makes args[i + 1] below valid for
    // every i.
    if (args.size() % 2 != 0) return "every option takes a value";
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        const std::string& value = args[i + 1];
        unsigned long count = 0;
        // No value means the word is not a shared option and the branches below try it. An empty
        // string means it was taken, and other text is the refusal to pass on.
        if (const std::optional<std::string> refused = balance::parseRunOption(name, value, options)) {
            if (!refused->empty()) return *refused;
        } else if (name == "--items") {
            // parseCount refuses 0, so "0" is let past it by hand and `count` keeps its starting
            // 0.
            if (value != "0" && !balance::parseCount(value, count)) return "--items " + value + ": a number of seeds expected (0: none)";
            options.itemSeeds = unsigned(count);
            options.itemSeedsGiven = true;
        } else if (name == "--policies") {
            // The named policies replace the default list instead of adding to it. An empty value
            // yields no words, which the check after the loop refuses.
            options.policies.clear();
            for (const std::string& word : balance::splitCommas(value)) {
                const auto policy = balance::policyByName(word);
                if (!policy) return "--policies: unknown policy \"" + word + "\" (nothing, sensible, premium)";
                options.policies.push_back(*policy);
            }
            if (options.policies.empty()) return "--policies: none given";
        } else if (name == "--player") {
            if (value != "casual" && value != "expert") return "--player: casual or expert, not \"" + value + "\"";
            options.player = value;
        } else if (name == "--game") {
            options.game = value;
        } else if (name == "--resources") {
            options.resources = value;
        } else {
            return "unknown option " + name;
        }
    }
    // Done after the loop so that the order of the options does not matter: "--seeds 8" alone
    // gives 8 item seeds, while "--items 2 --seeds 8" keeps 2.
    if (!options.itemSeedsGiven) options.itemSeeds = options.seeds;
    return "";
}

// One fight from a made profile, in its folder under the output.
struct ProfileRun {
    std::string name;   // its folder under `under`
    // An index into the gates handed to playProfiles, not a gate id.
    std::size_t gate;
    unsigned seed;
    // The encoded save file the game starts from. The runs of one group hold the same bytes and
    // differ only by seed.
    std::vector<uint8_t> start;
};

// Plays every run in its own folder and returns the outcomes in the order of `runs`, whichever
// fight ends first. The callers rely on that order to match outcomes to items and weapons. The
// vector has its full size before the start, and each job writes only the slot of its own index.
std::vector<balance::Outcome> playProfiles(const std::vector<ProfileRun>& runs, const fs::path& under,
                                           const std::vector<balance::Gate>& gates, const Options& options)
{
    std::vector<balance::Outcome> outcomes(runs.size());
    runSideBySide(
        runs.size(),
        [&](std::size_t i) {
            const ProfileRun& run = runs[i];
            // Absolute, because the path is passed on to the game and should not depend on a
            // working directory.
            const fs::path dir = fs::absolute(under / run.name);
            std::error_code made;
            fs::create_directories(dir / "save", made);
            // The profile must be in the save folder before the game starts from it. If it cannot
            // be written, this run alone is marked as failed and its game is not started.
            if (made || !VqSaveStorage::replaceAtomically((dir / "save" / VqSaveFile::kProfileName).string(), run.start)) {
                outcomes[i].failure = "cannot write its profile under " + dir.string();
                return;
            }
            // The frame cap ends a fight that would not end by itself. Seed and date are fixed, so
            // that a run can be repeated under the same conditions.
            const int code =
                runGame(options.game,
                        {"--headless", "--frames", std::to_string(balance::frameCapOf(gates[run.gate])), "--mute", "--seed",
                         std::to_string(run.seed), "--date", balance::kRunDate, "--resources", options.resources.string(), "--save-dir",
                         (dir / "save").string(), "--gate", std::to_string(gates[run.gate].id), "--autoplay", options.player},
                        dir / "game");
            // Reads back what the game printed. A file that cannot be opened gives empty text, and
            // parseOutcome then has only that and the exit code to judge by.
            std::ifstream in(dir / "game.out", std::ios::binary);
            outcomes[i] = balance::parseOutcome(std::string(std::istreambuf_iterator<char>(in), {}), code);
        },
        options.jobs);
    return outcomes;
}

// The upgrade items, one at level 10 at a time, each at its gates, and every item at level 1 there.
balance::ItemRuns measureItems(const std::vector<balance::Gate>& gates, const Options& options)
{
    // `runs` and `items` grow together: items[i] is the item that runs[i] measures, which the run
    // itself does not record.
    std::vector<ProfileRun> runs;
    std::vector<int> items;
    for (const auto& [item, gate] : balance::itemRunsNeeded(gates)) {
        const std::vector<uint8_t> start = VqSaveFile::encode(balance::itemProfile(gates, gate, item));
        for (unsigned seed = 1; seed <= options.itemSeeds; ++seed) {
            // Item 4 at gate 19201 with seed 2 plays in the folder "4-19201-s2". Item, gate and
            // seed together keep folders apart while fights run side by side.
            runs.push_back({std::to_string(item) + "-" + std::to_string(gates[gate].id) + "-s" + std::to_string(seed), gate, seed, start});
            items.push_back(item);
        }
    }
    const std::vector<balance::Outcome> outcomes = playProfiles(runs, options.out / "items", gates, options);
    balance::ItemRuns byItem;
    // Keyed by item and gate index. Seeds were queued in rising order, so each list is in seed
    // order too.
    for (std::size_t i = 0; i < runs.size(); ++i) byItem[{items[i], runs[i].gate}].push_back(outcomes[i]);
    return byItem;
}

// Each weapon alone in hand at the comparison gates.
std::vector<balance::WeaponAtGate> compareWeapons(const std::vector<balance::Gate>& gates, const Options& options)
{
    // Queues one block of itemSeeds runs for each weapon and gate, plays them all together, then
    // cuts the outcomes back into those blocks by position.
    std::vector<ProfileRun> runs;
    std::vector<std::pair<unsigned, std::size_t>> keys;   // weapon and gate of each group of seeds
    for (std::size_t gate : balance::comparisonGates(gates))
        for (unsigned weapon : balance::weaponsAt(gates, gate)) {
            const std::vector<uint8_t> start = VqSaveFile::encode(balance::weaponProfile(gates, gate, weapon));
            // One key a block, added in the same order as the blocks. Skipping a run in the loop
            // below would shift every later block against its key.
            keys.emplace_back(weapon, gate);
            for (unsigned seed = 1; seed <= options.itemSeeds; ++seed)
                runs.push_back(
                    {std::to_string(weapon) + "-" + std::to_string(gates[gate].id) + "-s" + std::to_string(seed), gate, seed, start});
        }
    const std::vector<balance::Outcome> outcomes = playProfiles(runs, options.out / "weapons", gates, options);
    std::vector<balance::WeaponAtGate> rows;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // Block k starts at k × itemSeeds: with 5 seeds, block 2 holds outcomes 10 to 14.
        const auto first = outcomes.begin() + std::ptrdiff_t(k * options.itemSeeds);
        rows.push_back(balance::summarizeWeapon(keys[k].first, keys[k].second, {first, first + std::ptrdiff_t(options.itemSeeds)}));
    }
    return rows;
}

}   // namespace

// Returns 2 when the options or gate ids are refused, 1 when there is no game, a campaign failed
// or the report could not be written, and 0 otherwise.
int runBalanceCampaign(const ToolArgs& args)
{
    Options options;
    if (const std::string refused = parseOptions(args, options); !refused.empty()) {
        std::fprintf(stderr, "outpost-tool: balance --campaign: %s\n%s", refused.c_str(), kUsage);
        return 2;
    }
    // Must come before readCampaign, which reads the tables and maps under the search path set
    // here.
    if (!balance::openGame(options, "balance --campaign")) return 1;
    balance::CampaignResults results;
    results.player = options.player;
    results.date = balance::kRunDate;
    // Filtering the whole campaign keeps the gates in play order, however --gates listed them.
    for (const balance::Gate& gate : balance::readCampaign())
        if (options.gates.empty() || options.gates.count(gate.id)) results.gates.push_back(gate);
    // Compares the gates found with the ids asked for: a range of three ids of which the table has
    // two gives 2 against 3 and is refused. Without --gates only an empty campaign stops here.
    if (results.gates.size() != (options.gates.empty() ? results.gates.size() : options.gates.size()) || results.gates.empty()) {
        std::fprintf(stderr, "outpost-tool: balance --campaign: --gates names gates the gate table does not have\n");
        VqDBManager::reset();
        return 2;
    }

    std::error_code error;
    // Clears the fights of an earlier run, which may have had other seeds or gates, so that they
    // do not mix with the new ones. Other files in the output folder stay.
    fs::remove_all(options.out / "campaign", error);
    fs::remove_all(options.out / "items", error);
    fs::remove_all(options.out / "weapons", error);
    fs::create_directories(options.out, error);
    balance::CampaignSettings settings{options.game, options.resources, balance::kRunDate, options.player};
    struct Path {
        balance::Policy policy;
        unsigned seed;
    };
    std::vector<Path> paths;
    for (balance::Policy policy : options.policies)
        for (unsigned seed = 1; seed <= options.seeds; ++seed) paths.push_back({policy, seed});
    // Sized before the jobs start, so that each one fills its own slot and the report keeps the
    // order of policies, then seeds.
    results.campaigns.resize(paths.size());
    runSideBySide(
        paths.size(),
        [&](std::size_t i) {
            const fs::path dir = fs::absolute(options.out / "campaign" /
                                              (std::string(balance::policyName(paths[i].policy)) + "-s" + std::to_string(paths[i].seed)));
            results.campaigns[i] = balance::playCampaign(paths[i].policy, paths[i].seed, results.gates, settings, dir);
            std::fprintf(stderr, "balance --campaign: %s seed %u: %zu fights\n", balance::policyName(paths[i].policy), paths[i].seed,
                         results.campaigns[i].fights.size());
        },
        options.jobs);
    // The measurements start only once all campaigns are over, so the two never compete for the
    // jobs. With 0 item seeds both results stay empty.
    if (options.itemSeeds > 0) {
        results.items = balance::itemEffects(results.gates, measureItems(results.gates, options));
        results.weapons = compareWeapons(results.gates, options);
    }
    VqDBManager::reset();

    // The plots come first because the report is given the names of those written.
    const std::vector<std::string> plots = balance::writeCampaignPlots(results, options.out);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before its existence is checked below.
    std::ofstream(options.out / "campaign.md", std::ios::binary) << balance::campaignMarkdown(results, plots);
    std::ofstream lines(options.out / "campaign.jsonl", std::ios::binary);
    bool failed = false;
    // Standard output carries only the JSON lines, while progress and failures go to standard
    // error. A failed campaign still gets its line and does not hold back the ones after it.
    for (const balance::Campaign& campaign : results.campaigns) {
        const std::string line = balance::campaignJsonLine(campaign, results.gates);
        std::printf("%s\n", line.c_str());
        lines << line << "\n";
        if (!campaign.failure.empty()) {
            std::fprintf(stderr, "outpost-tool: balance --campaign: %s seed %u: %s\n", balance::policyName(campaign.policy), campaign.seed,
                         campaign.failure.c_str());
            failed = true;
        }
    }
    if (plots.empty() || !fs::exists(options.out / "campaign.md")) {
        std::fprintf(stderr, "outpost-tool: balance --campaign: cannot write the report or its plots into %s\n", options.out.c_str());
        return 1;
    }
    // The report is complete on disk even when a failed campaign turns the exit code to 1.
    return failed ? 1 : 0;
}
