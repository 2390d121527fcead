#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "balance/BalanceCampaign.h"
#include "balance/BalanceRun.h"

// The balance report: the bot's fights summed up per gate and profile, the flags a designer looks at
// first, and the report's Markdown. Plain values in, text out: no files, no processes.
namespace balance {

struct Results {
    std::vector<Gate> gates;   // the gates played, in play order
    std::vector<Profile> profiles;
    std::vector<unsigned> seeds;
    std::map<std::pair<unsigned, Profile>, std::vector<Outcome>> outcomes;   // in seed order

    const std::vector<Outcome>& of(unsigned gate, Profile profile) const;
};

// One gate and profile over its seeds. Shares are of the post's total hit points; means are over
// the runs that gave a fight (failed runs left out), hit points of a lost fight count as none left.
struct Summary {
    int runs = 0, wins = 0, losses = 0, unfinished = 0, failed = 0;
    double winRate = 0;              // wins of the runs that gave a fight
    double hpLeft = 0, lowest = 0;   // shares 0..1
    double hp = 0, lowestHp = 0, hpTotal = 0;
    double seconds = 0;   // of fighting, from the countdown to the decision
    double kills = 0, spawned = 0;
    double killGold = 0, bonusGold = 0, gradeGold = 0, shotGold = 0;
    double shots = 0, hits = 0;
    double strikes = 0, lines = 0, bombs = 0, rageUses = 0;
    std::string grades;   // one letter a seed: S A B C F, "-" lost, "?" unfinished, "!" failed
    double goldEarned() const { return killGold + bonusGold + gradeGold - shotGold; }
};
Summary summarize(const std::vector<Outcome>& outcomes);

// A jump between neighbouring gates this large is a step in the curve.
constexpr double kWinRateStep = 0.5;
constexpr double kHpLeftStep = 0.3;

struct Flag {
    enum class Kind { MaxedLost, NewGradeS, Step, Unfinished, Failed };
    Kind kind;
    unsigned gate = 0;
    Profile profile = Profile::New;
    std::string text;   // one line for the summary
};
// In the summary's order: the maxed player's losses, the new player's S grades after the first area,
// the steps, then runs that did not finish or failed; each kind in play order.
std::vector<Flag> findFlags(const Results& results);

struct ReportSettings {
    std::string date;                 // the day every run believes
    std::string frameCap;             // how the runs were capped, in words
    std::vector<std::string> plots;   // the plot files beside the report
};
std::string reportMarkdown(const Results& results, const ReportSettings& settings);

// The reports' numbers: one value through a printf format, and a share as a whole percentage.
std::string printed(const char* format, double value);
std::string percent(double share);

}   // namespace balance
