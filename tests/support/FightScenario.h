#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/HostProcess.h"

// Whole fights of the built game, headless, as the scenario tests play them: one run in its own
// directory (its save, its input, its dumps), the exit line, the tree dumps, the saved profile and
// the content tables the fight was played with.
namespace fight_scenario {

using json = nlohmann::json;

constexpr const char* kDate = "2026-03-01";

struct GameRun {
    std::filesystem::path dir;   // save/, input.txt, dumps, stdout.txt
    host_process::Result process{};
    json line{};   // the exit line, null when there was none

    std::filesystem::path file(const std::string& name) const { return dir / name; }
    std::filesystem::path save() const { return dir / "save" / "user.sys"; }
    const json& fight() const { return line["fight"]; }
};

inline std::filesystem::path runDirectory(const std::filesystem::path& scratch, const std::string& name)
{
    const auto dir = scratch / name;
    std::filesystem::create_directories(dir / "save");
    return dir;
}

// `outpost --headless --frames N` with the run's save directory and (unless `args` gives one, or
// `fixDate` is false) a fixed date, then `args`.
inline GameRun play(const std::filesystem::path& dir, unsigned long frames, const std::vector<std::string>& args, bool fixDate = true)
{
    std::vector<std::string> all = {"--headless",  "--frames",       std::to_string(frames), "--save-dir", (dir / "save").string(),
                                    "--resources", OUTPOST_RESOURCES};
    if (fixDate && std::find(args.begin(), args.end(), "--date") == args.end()) all.insert(all.end(), {"--date", kDate});
    all.insert(all.end(), args.begin(), args.end());
    GameRun run;
    run.dir = dir;
    run.process = host_process::run(all, dir);
    const auto lines = host_process::lines(run.process.out);
    if (!lines.empty()) run.line = json::parse(lines.back(), nullptr, false);
    return run;
}

// Several runs at once, each in its own process: a scenario's gates need not wait for each other.
inline std::vector<GameRun> playAll(const std::vector<std::function<GameRun()>>& runs)
{
    std::vector<std::future<GameRun>> pending;
    for (const auto& run : runs) pending.push_back(std::async(std::launch::async, run));
    std::vector<GameRun> done;
    for (auto& future : pending) done.push_back(future.get());
    return done;
}

inline void writeInput(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
}

// A tap: down, and up two frames later, at a design-space point.
inline std::string tap(unsigned long frame, int x, int y)
{
    return std::to_string(frame) + " down " + std::to_string(x) + " " + std::to_string(y) + "\n" + std::to_string(frame + 2) + " up " +
           std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Every node of a tree dump, depth first.
inline std::vector<json> nodesOf(const std::filesystem::path& dump)
{
    std::vector<json> nodes;
    std::function<void(const json&)> walk = [&](const json& node) {
        nodes.push_back(node);
        for (const json& child : node.value("children", json::array())) walk(child);
    };
    walk(json::parse(host_process::readFile(dump), nullptr, false));
    return nodes;
}

inline std::vector<json> nodesOfClass(const std::filesystem::path& dump, const std::string& className)
{
    std::vector<json> found;
    for (const json& node : nodesOf(dump))
        if (node.value("class", "") == className) found.push_back(node);
    return found;
}

inline json memberOf(const std::filesystem::path& dump, const std::string& member)
{
    for (const json& node : nodesOf(dump))
        if (node.value("member", "") == member) return node;
    return json();
}

inline json savedProfile(const std::filesystem::path& save)
{
    const auto dump = host_process::runTool({"save", "dump", save.string()}, save.parent_path());
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    return json::parse(dump.out, nullptr, false);
}

// A content table as the game reads it, one record a line, keyed by mId.
inline std::map<int, json> table(const std::string& name, const std::filesystem::path& scratch)
{
    const auto dump = host_process::runTool({"tables", "dump", name, "--resources", OUTPOST_RESOURCES}, scratch);
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    std::map<int, json> records;
    for (const std::string& line : host_process::lines(dump.out)) {
        if (line.empty()) continue;
        const json record = json::parse(line, nullptr, false);
        records[record.value("mId", 0)] = record;
    }
    return records;
}

// The ids of `wanted` in `played`, in order, each after the one before.
inline bool playsInOrder(const json& played, const std::vector<int>& wanted)
{
    std::size_t next = 0;
    for (const json& id : played)
        if (next < wanted.size() && id.is_number() && id.get<int>() == wanted[next]) ++next;
    return next == wanted.size();
}

}   // namespace fight_scenario
