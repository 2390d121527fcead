#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The option words the balance commands share.
namespace balance {

// A whole number above 0 of at most nine digits; false otherwise.
bool parseCount(const std::string& text, unsigned long& value);
std::vector<std::string> splitCommas(const std::string& text);
// Gate ids and ranges, "19201-19218,19236", added to `gates`; the refusal in words, or "".
std::string parseGateList(const std::string& text, std::set<unsigned>& gates);

// What every balance command takes: where it writes, its seeds, side-by-side runs and gates, the
// game it plays and that game's content. A command's own options add to these.
struct RunOptions {
    RunOptions();
    std::filesystem::path out = "balance";
    unsigned seeds = 3;
    std::set<unsigned> gates;   // empty: every gate
    std::size_t jobs = 0;       // 0: as many as there are cores
    std::filesystem::path game;
    std::filesystem::path resources;
};
// Takes `name value` when it names one of them: nothing when it does not, else the refusal in
// words ("" when taken).
std::optional<std::string> parseRunOption(const std::string& name, const std::string& value, RunOptions& options);

// Points the tables at the options' content, once their game is found; false, with one line on
// standard error naming `command`, when there is no game to play.
bool openGame(const RunOptions& options, const char* command);

}   // namespace balance
