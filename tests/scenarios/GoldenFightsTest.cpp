// The golden fights: seeded fights of every area, bosses, new and maxed players and a human-like
// hand, pinned by their exit line and saved profile (tests/fixtures/golden/). A change that moves a
// fight fails here, naming the fight and what moved; a change meant to move one regenerates them
// with scripts/golden (which runs this test with OUTPOST_GOLDEN_WRITE=1) in a commit of its own.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/FightScenario.h"
#include "support/HostProcess.h"

namespace {

using namespace fight_scenario;

constexpr unsigned long kFrames = 20000;   // every golden fight is decided well inside it
constexpr std::size_t kShownChanges = 8;

const std::filesystem::path kGoldenDir = std::filesystem::path(OUTPOST_FIXTURES) / "golden";

struct GoldenFight {
    std::string name, gate, profile, seed, input;
};

std::vector<GoldenFight> readGoldenFights()
{
    std::vector<GoldenFight> fights;
    std::ifstream in(kGoldenDir / "fights.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        GoldenFight fight;
        fields >> fight.name >> fight.gate >> fight.profile >> fight.seed >> fight.input;
        fights.push_back(fight);
    }
    return fights;
}

bool writing()
{
    const char* write = std::getenv("OUTPOST_GOLDEN_WRITE");
    return write && std::string(write) == "1";
}

// What moved, as JSON-pointer paths with the kept value and the new one.
std::string describeChanges(const json& kept, const json& now)
{
    const json patch = json::diff(kept, now);
    std::string text;
    for (std::size_t i = 0; i < patch.size() && i < kShownChanges; ++i) {
        const json& op = patch[i];
        const std::string path = op["path"];
        const json::json_pointer pointer(path);
        const std::string was = kept.contains(pointer) ? kept[pointer].dump() : "(none)";
        const std::string is = op.contains("value") ? op["value"].dump() : "(none)";
        text += "\n  " + path + ": " + was + " -> " + is;
    }
    if (patch.size() > kShownChanges) text += "\n  ... and " + std::to_string(patch.size() - kShownChanges) + " more";
    return text;
}

// ctest lists a fight by its name, not its bytes.
void PrintTo(const GoldenFight& fight, std::ostream* out)
{
    *out << fight.name;
}

class GoldenFightsTest : public ::testing::TestWithParam<GoldenFight> {};

TEST_P(GoldenFightsTest, EndsAsKept)
{
    const GoldenFight& fight = GetParam();
    const auto dir = runDirectory(host_process::scratchDirectory(), fight.name);
    const auto made = host_process::runTool({"save", "new", (dir / "save" / "user.sys").string(), "--profile", fight.profile, "--gate",
                                             fight.gate, "--resources", OUTPOST_RESOURCES},
                                            dir);
    ASSERT_EQ(made.exitCode, 0) << made.err;
    std::vector<std::string> args = {"--gate", fight.gate};
    if (fight.input == "-")
        args.insert(args.end(), {"--autoplay", "--seed", fight.seed});
    else
        args.insert(args.end(), {"--input", (kGoldenDir / fight.input).string()});
    const GameRun run = play(dir, kFrames, args);
    ASSERT_EQ(run.process.exitCode, 0) << run.process.err;
    ASSERT_TRUE(run.line.is_object()) << run.process.out;
    const json now = {{"exit", run.line}, {"profile", savedProfile(run.save())}};

    const auto keptPath = kGoldenDir / (fight.name + ".json");
    const json kept = json::parse(host_process::readFile(keptPath), nullptr, false);
    if (writing()) {
        if (kept.is_discarded() || kept != now) {
            std::ofstream(keptPath) << now.dump(1) << "\n";
            std::cout << "golden fight " << fight.name << " (gate " << fight.gate << ") "
                      << (kept.is_discarded() ? "written anew" : "changed:" + describeChanges(kept, now)) << "\n";
        }
        return;
    }
    ASSERT_FALSE(kept.is_discarded()) << keptPath << " is missing or unreadable: make it with scripts/golden";
    EXPECT_TRUE(kept == now) << "golden fight " << fight.name << " (gate " << fight.gate << ", " << fight.profile
                             << " profile) ended otherwise:" << describeChanges(kept, now)
                             << "\nIf the change is meant to move this fight, regenerate with scripts/golden in a commit of its own.";
}

INSTANTIATE_TEST_SUITE_P(Fights, GoldenFightsTest, ::testing::ValuesIn(readGoldenFights()),
                         [](const ::testing::TestParamInfo<GoldenFight>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}   // namespace
