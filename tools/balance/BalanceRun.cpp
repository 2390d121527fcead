/*
 * Reads the JSON line that ends a game's output into an Outcome, and boils an Outcome down to the
 * grade and gold that a later gate's profile needs. parseOutcome reports trouble through the
 * Failed result and its text, which callers check before they use the numbers.
 */
#include "balance/BalanceRun.h"

#include <nlohmann/json.hpp>

namespace balance {

std::string Run::name() const
{
    return std::to_string(gate) + "-" + profileName(profile) + "-s" + std::to_string(seed);
}

namespace {

// Skips trailing newlines, then takes what follows the newline before: "a\nb\n\n" gives "b". Text
// that is empty or all newlines gives "", which parses as no JSON.
std::string lastLine(const std::string& text)
{
    const std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    const std::size_t newline = text.rfind('\n', end);
    const std::size_t start = newline == std::string::npos ? 0 : newline + 1;
    return text.substr(start, end + 1 - start);
}

}   // namespace

Outcome parseOutcome(const std::string& out, int exitCode)
{
    Outcome outcome;
    // With exceptions switched off, bad JSON gives a discarded value, which is no object and so
    // ends as "no exit line" below.
    const nlohmann::json exit = nlohmann::json::parse(lastLine(out), nullptr, false);
    // The exit code outranks the line: a game that ended badly is failed even if it printed a full
    // result. The early returns rely on Outcome starting out as Failed.
    if (exitCode != 0) {
        outcome.failure = "the game ended with " + std::to_string(exitCode);
        return outcome;
    }
    if (!exit.is_object() || !exit.contains("fight") || !exit["fight"].is_object()) {
        outcome.failure = exit.is_object() ? "the exit line shows no fight" : "no exit line";
        return outcome;
    }
    const nlohmann::json& fight = exit["fight"];
    // A key that is missing or holds no integer reads as 0, so a shorter exit line still parses.
    auto number = [&](const nlohmann::json& object, const char* key) {
        const auto found = object.find(key);
        return found != object.end() && found->is_number_integer() ? found->get<int>() : 0;
    };
    const std::string result = fight.value("result", "");
    // Any word but "win" and "lose", or none at all, counts as unfinished.
    outcome.result = result == "win" ? Outcome::Result::Win : result == "lose" ? Outcome::Result::Lose : Outcome::Result::Unfinished;
    outcome.grade = number(fight, "grade");
    outcome.hp = number(fight, "hp");
    outcome.hpTotal = number(fight, "hpTotal");
    outcome.lowestHp = number(fight, "lowestHp");
    outcome.fightFrames = number(fight, "fightFrames");
    outcome.kills = number(fight, "kills");
    outcome.spawned = number(fight, "spawned");
    outcome.killGold = number(fight, "killGold");
    outcome.bonusGold = number(fight, "bonusGold");
    // The grade's prize stands under plain "gold" in the exit line.
    outcome.gradeGold = number(fight, "gold");
    outcome.shotGold = number(fight, "shotGold");
    outcome.shots = number(fight, "shots");
    outcome.firingFrames = number(fight, "firingFrames");
    outcome.hits = number(fight, "hits");
    // Without this object an empty one takes its place, and the counts below become 0.
    const nlohmann::json skills = fight.value("skills", nlohmann::json::object());
    outcome.strikes = number(skills, "strike");
    outcome.lines = number(skills, "line");
    outcome.bombs = number(skills, "bomb");
    outcome.rageUses = number(fight, "rageUses");
    outcome.criticalShots = number(fight, "criticalShots");
    const nlohmann::json blows = fight.value("blows", nlohmann::json::object());
    outcome.blowsDodged = number(blows, "dodged");
    outcome.blowsAbsorbed = number(blows, "absorbed");
    const nlohmann::json skillDamage = fight.value("skillDamage", nlohmann::json::object());
    outcome.strikeDamage = number(skillDamage, "strike");
    outcome.bombDamage = number(skillDamage, "bomb");
    outcome.lineDamage = number(skillDamage, "line");
    return outcome;
}

GateResult resultOf(const Outcome& o)
{
    // The range is checked before the cast to GATE_SCORE; a win with a grade outside it is passed
    // on as F. Gold is net of shots: 100 + 20 + 50 - 30 gives 140.
    const bool won = o.result == Outcome::Result::Win && o.grade >= int(GATE_SCORE_S) && o.grade <= int(GATE_SCORE_F);
    return {won ? GATE_SCORE(o.grade) : GATE_SCORE_F, o.killGold + o.bonusGold + o.gradeGold - o.shotGold};
}

}   // namespace balance
