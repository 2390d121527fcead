/*
 * Turns the shared option words into checked values and readies the tables for a balance command.
 * Parsers hand a refusal back as text, so that each command can print it under its own name.
 * openGame belongs after parsing and before any table is read, since it uses the parsed paths.
 */
#include "balance/BalanceOptions.h"

#include <cstdio>
#include <sstream>

#include "ToolDefaults.h"
#include "data/VqDBManager.h"
#include "engine/platform/FileUtils.h"

namespace balance {

bool parseCount(const std::string& text, unsigned long& value)
{
    // Nine digits at most keep stoul from overflowing and let the result fit a 32-bit unsigned.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) return false;
    value = std::stoul(text);
    return value > 0;
}

std::vector<std::string> splitCommas(const std::string& text)
{
    std::vector<std::string> words;
    std::stringstream in(text);
    for (std::string word; std::getline(in, word, ',');) words.push_back(word);
    return words;
}

std::string parseGateList(const std::string& text, std::set<unsigned>& gates)
{
    for (const std::string& word : splitCommas(text)) {
        const std::size_t dash = word.find('-');
        unsigned long first = 0, last = 0;
        // Without a dash both ends read the whole word, so "19236" becomes the range 19236 to
        // 19236. "19201-" has an empty end and is refused.
        if (!parseCount(word.substr(0, dash), first) || !parseCount(dash == std::string::npos ? word : word.substr(dash + 1), last) ||
            last < first)
            return "--gates: \"" + word + "\" is neither a gate id nor a range FIRST-LAST";
        for (unsigned long gate = first; gate <= last; ++gate) gates.insert(unsigned(gate));
    }
    return "";
}

RunOptions::RunOptions() : game(defaultGame()), resources(defaultResources()) {}

std::optional<std::string> parseRunOption(const std::string& name, const std::string& value, RunOptions& options)
{
    unsigned long count = 0;
    if (name == "--out") {
        options.out = value;
    } else if (name == "--seeds" || name == "--jobs") {
        if (!parseCount(value, count)) return name + " " + value + ": a whole number above 0 expected";
        if (name == "--seeds")
            options.seeds = unsigned(count);
        else
            options.jobs = count;
    } else if (name == "--gates") {
        // Repeated --gates options add up, as the set is not cleared.
        return parseGateList(value, options.gates);
    } else if (name == "--game") {
        options.game = value;
    } else if (name == "--resources") {
        options.resources = value;
    } else {
        return std::nullopt;
    }
    return "";
}

bool openGame(const RunOptions& options, const char* command)
{
    if (!std::filesystem::is_regular_file(options.game)) {
        std::fprintf(stderr, "outpost-tool: %s: no game at %s\n", command, options.game.c_str());
        return false;
    }
    engine::FileUtils::shared().setSearchPaths({options.resources.string() + "/"});
    // Reset after the path is set, so that tables from an earlier path are not kept.
    VqDBManager::reset();
    return true;
}

}   // namespace balance
