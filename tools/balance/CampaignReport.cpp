/*
 * Turns the recorded fights of played campaigns into verdicts, text and pictures. campaignGoals
 * tests the paths against fixed limits, campaignMarkdown sets those verdicts into the report with
 * the tables, and writeCampaignPlots averages the same fights into charts. Figures for one policy
 * start from campaignsOf; gateRecords then condenses its campaigns gate by gate, both for the boss
 * and first-try goals and for the gate table. Fights name their gate by index into results.gates,
 * so that vector must be the one the campaigns were played on, in play order, with areas numbered
 * from 0. Nothing is kept between calls.
 */
#include "balance/CampaignReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include <nlohmann/json.hpp>

#include "balance/BalancePlots.h"
#include "balance/BalanceReport.h"

namespace balance {
namespace {

// The limits of the goals. campaignGoals builds its sentences from these same constants, so a
// changed limit alters the check and the stated goal together. The area ranges handed to stallGoal
// are instead spelled out by hand in its text.
constexpr double kFirstAreaFirstTries = 0.9;
constexpr int kMostSensibleFights = 83;
constexpr double kMostFarming = 0.15;
constexpr double kLeastItemChange = 0.10;
constexpr int kBossAmongHardest = 3;
constexpr double kLargestFall = 0.30;
// Indexed by a fight's grade clamped to 0..5, so a grade of 7 reads F. Index 0 holds a printable
// character rather than a zero, because gateRecords takes a zero char to mean that the gate was
// not won.
const char kGradeLetters[] = "?SABCF";

// The pointers lead into results.campaigns and keep its order. They hold only while `results`
// lives and its vector is not changed, so don't pass a temporary and keep the list.
std::vector<const Campaign*> campaignsOf(const CampaignResults& results, Policy policy)
{
    std::vector<const Campaign*> chosen;
    for (const Campaign& campaign : results.campaigns)
        if (campaign.policy == policy) chosen.push_back(&campaign);
    return chosen;
}

bool won(const CampaignFight& fight)
{
    return fight.outcome.result == Outcome::Result::Win;
}

// The top of a chart's axis for counts up to `value`: a whole multiple of five steps, so that its
// five ticks read as whole numbers.
double axisTop(double value)
{
    // The step is the largest power of ten not above a fifth of the value, and at least 1. For 83
    // a fifth is 16.6, so the step is 10 and the top is ceil(83 / 50) * 50 = 100, with ticks 20
    // apart. The inner max keeps zero out of log10; the outer one on the next line gives a chart
    // of zeros a top of 5.
    const double step = std::max(1.0, std::pow(10.0, std::floor(std::log10(std::max(value, 1.0) / 5))));
    return std::max(5.0, std::ceil(value / (5 * step)) * 5 * step);
}

// One gate over the campaigns of a policy that reached it.
struct GateRecord {
    int reached = 0, firstWins = 0;
    double tries = 0, firstHpLost = 0;   // sums over the campaigns that reached it
    std::string grades;                  // the grade of each campaign's win there, "-" for none
    double firstWinRate() const { return reached ? double(firstWins) / reached : 0; }
    // Mean tries plus the mean share of hit points lost at the first try. Two campaigns, one
    // winning at once with 75% left and one losing first and then winning, give 3 tries and 0.25 +
    // 1 lost: (3 + 1.25) / 2 = 2.125. The lost share is at most 1 a campaign, so it mostly
    // separates gates with similar tries.
    double hardness() const { return reached ? (tries + firstHpLost) / reached : 0; }
};

// Returns one record for each gate, at the same index as in results.gates, also for gates that no
// campaign reached; their counts stay 0 and the two rates above return 0 for them.
std::vector<GateRecord> gateRecords(const CampaignResults& results, Policy policy)
{
    std::vector<GateRecord> records(results.gates.size());
    for (const Campaign* campaign : campaignsOf(results, policy)) {
        std::vector<char> grade(results.gates.size(), 0);
        for (const CampaignFight& fight : campaign->fights) {
            GateRecord& record = records[fight.gateIndex];
            // Farming fights are replays for gold. Counted here, they would raise the tries of the
            // gate farmed and make it look harder than it is.
            if (fight.farming) continue;
            record.tries += 1;
            if (fight.firstTry) {
                // `reached` counts campaigns only as long as a campaign flags a single fight as
                // firstTry at a gate; the means and rates divide by it.
                ++record.reached;
                record.firstWins += won(fight);
                const Outcome& o = fight.outcome;
                // A lost first try counts as the whole bar lost, whatever hit points the outcome
                // reports. A win with 300 of 400 left adds 0.25. A total of 0 also adds 1, which
                // avoids dividing by it.
                record.firstHpLost += won(fight) && o.hpTotal > 0 ? 1 - double(o.hp) / o.hpTotal : 1;
            }
            // Only the campaign's first win at the gate sets the grade; later wins there leave it
            // alone.
            if (won(fight) && !grade[fight.gateIndex]) grade[fight.gateIndex] = kGradeLetters[std::clamp(fight.outcome.grade, 0, 5)];
        }
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].reached || grade[i]) records[i].grades += grade[i] ? grade[i] : '-';
    }
    return records;
}

// Returns the area counted from 0, or -1 when there is no stall or its index lies outside `gates`.
// stallGoal relies on the -1 falling below any range it is given.
int areaOfStall(const Campaign& campaign, const std::vector<Gate>& gates)
{
    return campaign.stalledAt && *campaign.stalledAt < gates.size() ? gates[*campaign.stalledAt].area : -1;
}

std::string stallText(const Campaign& campaign, const std::vector<Gate>& gates)
{
    // The order of the tests matters: a finished campaign is reported as such first, and one
    // without a stalling gate is told apart by its failure text, so the index is read only once it
    // is known to be set. It must be a valid index into `gates`. The area is printed from 1, so
    // area 1 inside the code reads "area 2".
    if (campaign.finished) return "finished";
    if (!campaign.stalledAt) return campaign.failure.empty() ? "stopped" : "failed";
    return std::to_string(gates[*campaign.stalledAt].id) + " (area " + std::to_string(areaOfStall(campaign, gates) + 1) + ")";
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string text;
    for (const std::string& t : texts) text += (text.empty() ? "" : ", ") + t;
    return text;
}

// `lowest` and `highest` are areas counted from 0, both included: 1 and 2 stand for "area 2 or 3"
// in the text.
Goal stallGoal(const CampaignResults& results, Policy policy, const std::string& text, int lowest, int highest)
{
    Goal goal{text, "", true};
    std::vector<std::string> stalls;
    const auto campaigns = campaignsOf(results, policy);
    for (const Campaign* campaign : campaigns) {
        const int area = areaOfStall(*campaign, results.gates);
        // A single campaign outside the range misses the goal for the policy. One that finishes
        // without a stall yields area -1 and so misses it too, as getting through is not what
        // these goals want.
        goal.met = goal.met && area >= lowest && area <= highest;
        stalls.push_back(stallText(*campaign, results.gates));
    }
    // The loop leaves `met` true when it has nothing to look at, so a policy that was not played
    // has to be turned into a miss here.
    goal.met = goal.met && !campaigns.empty();
    goal.measured = campaigns.empty() ? "not played" : "stalls at " + joined(stalls);
    return goal;
}

}   // namespace

std::vector<int> fightsToFinishAreas(const Campaign& campaign, const std::vector<Gate>& gates)
{
    // Takes the last gate's area as the highest one, which holds only for gates in play order with
    // rising areas.
    const int areas = gates.empty() ? 0 : gates.back().area + 1;
    std::vector<int> last(std::size_t(areas), -1);
    std::vector<bool> lastGateWon(std::size_t(areas), false);
    for (std::size_t f = 0; f < campaign.fights.size(); ++f) {
        const CampaignFight& fight = campaign.fights[f];
        const std::size_t area = std::size_t(gates[fight.gateIndex].area);
        // A gate closes its area when it is the last of all or the next gate belongs to another
        // area. The size test comes first so that the gate after the last is never read.
        const bool lastOfArea = fight.gateIndex + 1 == gates.size() || gates[fight.gateIndex + 1].area != gates[fight.gateIndex].area;
        if (lastOfArea && !fight.farming && won(fight) && !lastGateWon[area]) {
            lastGateWon[area] = true;
            // The first win at the closing gate fixes the count, and later wins there don't move
            // it. The position in the whole list is used, so farming and lost fights are included:
            // a win at index 20 gives 21.
            last[area] = int(f) + 1;
        }
    }
    return last;
}

std::vector<Goal> campaignGoals(const CampaignResults& results)
{
    std::vector<Goal> goals;
    {
        int tries = 0, wins = 0;
        for (const Campaign* campaign : campaignsOf(results, Policy::Nothing))
            for (const CampaignFight& fight : campaign->fights)
                if (fight.firstTry && results.gates[fight.gateIndex].area == 0) ++tries, wins += won(fight);
        const double share = tries ? double(wins) / tries : 0;
        goals.push_back({"Area 1 won without an upgrade, ≥ " + percent(kFirstAreaFirstTries) + " of first tries",
                         tries ? percent(share) + " (" + std::to_string(wins) + " of " + std::to_string(tries) + ")" : "not played",
                         tries > 0 && share >= kFirstAreaFirstTries});
    }
    goals.push_back(stallGoal(results, Policy::Nothing, "A player who buys nothing (best free weapon) stalls in area 2 or 3", 1, 2));
    goals.push_back(stallGoal(results, Policy::Premium, "The premium gun alone, nothing bought, does not finish area 2", 0, 1));
    {
        Goal goal{"A sensible player finishes the campaign in ≤ " + std::to_string(kMostSensibleFights) + " fights (≤ " +
                      percent(kMostFarming) + " farming)",
                  "", true};
        std::vector<std::string> paths;
        const auto campaigns = campaignsOf(results, Policy::Sensible);
        for (const Campaign* campaign : campaigns) {
            const double farming = campaign->fights.empty() ? 0 : double(campaign->farming()) / campaign->fights.size();
            // Every sensible campaign has to finish within both limits; a good average doesn't
            // make up for one bad seed. Of 80 fights, 12 spent farming are 15% and pass, while 13
            // are 16.25% and miss.
            goal.met = goal.met && campaign->finished && int(campaign->fights.size()) <= kMostSensibleFights && farming <= kMostFarming;
            paths.push_back(std::to_string(campaign->fights.size()) + (campaign->finished ? "" : " unfinished") + " (" + percent(farming) +
                            ")");
        }
        goal.met = goal.met && !campaigns.empty();
        goal.measured = campaigns.empty() ? "not played" : "fights (farming): " + joined(paths);
        goals.push_back(goal);
    }
    {
        Goal goal{"Every upgrade item, level 1 → 10, moves a measured figure of its own by ≥ " + percent(kLeastItemChange), "",
                  !results.items.empty()};
        std::vector<std::string> short_;
        // change() is signed, so a figure that drops at level 10 falls short as well, however
        // large the drop. A rise from 4.0 to 4.3 is 7.5% and falls short of 10%.
        for (const ItemEffect& effect : results.items)
            if (effect.change() < kLeastItemChange)
                short_.push_back("item " + std::to_string(effect.figure.item) + " " + percent(effect.change()));
        goal.met = goal.met && short_.empty();
        goal.measured = results.items.empty() ? "not measured"
                        : short_.empty()      ? "all " + std::to_string(results.items.size()) + " do"
                                              : std::to_string(short_.size()) + " of " + std::to_string(results.items.size()) +
                                               " fall short: " + joined(short_);
        goals.push_back(goal);
    }
    // This goal is left out altogether when the weapons were not compared, unlike the others,
    // which stay in the list and say that nothing was measured. The list's length therefore
    // varies, and a goal's position in it can't be relied on.
    if (!results.weapons.empty()) {
        Goal goal{"Every weapon the best choice somewhere (alone in hand at the last gate of a chapter)", "", true};
        std::vector<std::string> nowhere;
        // Inside this loop `won` is the list bound from bestAtGates and hides the function of that
        // name. A weapon with an empty list was best at no gate.
        for (const auto& [weapon, won] : bestAtGates(results.weapons))
            if (won.empty()) nowhere.push_back(std::to_string(weapon));
        goal.met = nowhere.empty();
        goal.measured = nowhere.empty() ? "each is best at a gate at least" : "best nowhere: " + joined(nowhere);
        goals.push_back(goal);
    }
    const std::vector<GateRecord> sensible = gateRecords(results, Policy::Sensible);
    {
        Goal goal{"Each area's boss gate is among the " + std::to_string(kBossAmongHardest) +
                      " hardest gates of its area (sensible player: tries, then hit points lost at the first)",
                  "", true};
        std::vector<std::string> ranks;
        for (std::size_t i = 0; i < results.gates.size(); ++i) {
            if (!results.gates[i].boss || !sensible[i].reached) continue;
            // The rank is 1 plus the number of reached gates of the same area that are strictly
            // harder, so ties share the better rank. Two harder gates give rank 3, which still
            // passes; three give rank 4 and miss.
            int rank = 1;
            for (std::size_t j = 0; j < results.gates.size(); ++j)
                if (j != i && results.gates[j].area == results.gates[i].area && sensible[j].reached &&
                    sensible[j].hardness() > sensible[i].hardness())
                    ++rank;
            goal.met = goal.met && rank <= kBossAmongHardest;
            ranks.push_back(std::to_string(results.gates[i].id) + " " + std::to_string(rank) + ".");
        }
        goal.met = goal.met && !ranks.empty();
        goal.measured = ranks.empty() ? "no boss gate reached" : "ranks " + joined(ranks);
        goals.push_back(goal);
    }
    {
        Goal goal{"No gate's first-try win rate falls by more than " + printed("%.0f", 100 * kLargestFall) +
                      " points from the gate before, boss gates aside (sensible player)",
                  "", true};
        std::vector<std::string> falls;
        for (std::size_t i = 1; i < results.gates.size(); ++i) {
            // Both gates need a first try, since firstWinRate returns 0 for an unreached gate and
            // would show up as a false fall. A boss on either side drops the pair, so the step
            // into a boss and the step out of it are both ignored.
            if (results.gates[i].boss || results.gates[i - 1].boss || !sensible[i].reached || !sensible[i - 1].reached) continue;
            const double fall = sensible[i - 1].firstWinRate() - sensible[i].firstWinRate();
            // The small margin absorbs rounding: 0.9 - 0.6 comes out a little above 0.3 in
            // doubles, and a fall of exactly 30 points is still allowed.
            if (fall > kLargestFall + 1e-9)
                falls.push_back(std::to_string(results.gates[i].id) + " (" + percent(sensible[i - 1].firstWinRate()) + " → " +
                                percent(sensible[i].firstWinRate()) + ")");
        }
        goal.met = falls.empty();
        goal.measured = falls.empty() ? "none" : joined(falls);
        goals.push_back(goal);
    }
    return goals;
}

std::string campaignJsonLine(const Campaign& campaign, const std::vector<Gate>& gates)
{
    // ordered_json keeps the keys in the order they are set here; the plain json type would sort
    // them by name.
    nlohmann::ordered_json line;
    line["policy"] = policyName(campaign.policy);
    line["seed"] = campaign.seed;
    line["fights"] = campaign.fights.size();
    line["farming"] = campaign.farming();
    line["finished"] = campaign.finished;
    // Both arms are wrapped in the json type because the conditional operator needs a common type
    // for an id and a null.
    line["stalledAt"] = campaign.stalledAt && *campaign.stalledAt < gates.size() ? nlohmann::ordered_json(gates[*campaign.stalledAt].id)
                                                                                 : nlohmann::ordered_json(nullptr);
    return line.dump();
}

std::string campaignMarkdown(const CampaignResults& results, const std::vector<std::string>& plots)
{
    std::string md = "# Campaign report\n\n";
    // Only the presence of a policy in this map is used further down, to leave out table columns
    // for policies that were not played.
    std::map<Policy, int> seeds;
    for (const Campaign& campaign : results.campaigns) ++seeds[campaign.policy];
    md += "A new profile plays the " + std::to_string(results.gates.size()) + " gates in order with the built-in player (`--autoplay " +
          results.player + "`), keeps its save and spends by its policy before each fight; at a gate lost " +
          std::to_string(kLossesBeforeFarming) + " times in a row the sensible player farms " + std::to_string(kFarmingFights) +
          " fights at the won gate that paid the most gold a second, up to " + std::to_string(kFarmingRounds) +
          " rounds, before it stalls there; the others stall at once. Every fight believes " + results.date + ".\n\n";
    // These descriptions, the gun's number among them, are fixed text. A change to
    // prepareForFight, to the upgrade buying or to kPremiumGun has to be carried over here by
    // hand.
    md += "- **nothing**: buys no upgrade; carries the free weapons that hit hardest, the strongest in hand.\n"
          "- **sensible**: buys the cheapest next level of hit points, line, strike or critical hit while its "
          "gold lasts; tries each free weapon new in an area once at an ordinary gate and then carries those that did best in the "
          "area, the best in hand.\n"
          "- **premium**: buys nothing and holds the premium gun 10016, the rifle beside it.\n\n";

    md += "## Goals\n\n| Goal | Measured | |\n|---|---|---|\n";
    for (const Goal& goal : campaignGoals(results))
        md += "| " + goal.text + " | " + goal.measured + " | " + (goal.met ? "met" : "**missed**") + " |\n";
    md += "\n";
    for (const std::string& plot : plots) md += "![" + plot + "](" + plot + ")\n";
    if (!plots.empty()) md += "\n";

    const int areas = results.gates.empty() ? 0 : results.gates.back().area + 1;
    md += "## Paths\n\nFights to finish each area count from the campaign's start, farming included.\n\n| Policy | Seed | Fights | Farming "
          "| Ends |";
    for (int a = 0; a < areas; ++a) md += " Area " + std::to_string(a + 1) + " |";
    md += "\n|---|---|---|---|---|";
    for (int a = 0; a < areas; ++a) md += "---|";
    md += "\n";
    for (const Campaign& campaign : results.campaigns) {
        md += std::string("| ") + policyName(campaign.policy) + " | " + std::to_string(campaign.seed) + " | " +
              std::to_string(campaign.fights.size()) + " | " + std::to_string(campaign.farming()) + " | " +
              stallText(campaign, results.gates) + " |";
        // Adds one cell for each area of the header, since both count areas from the last gate; an
        // area not finished comes as -1 and is shown as a dash.
        for (int fights : fightsToFinishAreas(campaign, results.gates))
            md += " " + (fights < 0 ? std::string("–") : std::to_string(fights)) + " |";
        md += "\n";
    }

    md += "\n## Gates\n\nFor each policy: first tries won of the campaigns that reached the gate, mean fights to win it "
          "(farming left out), and the grade each campaign won it with (- not won).\n\n| Gate |";
    for (Policy policy : kPolicies)
        if (seeds.count(policy)) md += std::string(" ") + policyName(policy) + " |";
    md += "\n|---|";
    for (Policy policy : kPolicies)
        if (seeds.count(policy)) md += "---|";
    md += "\n";
    // The header above runs through kPolicies while the rows below run through this map, which is
    // sorted by enum value. The columns match their headings only because kPolicies lists the
    // policies in enum order.
    std::map<Policy, std::vector<GateRecord>> records;
    for (Policy policy : kPolicies)
        if (seeds.count(policy)) records[policy] = gateRecords(results, policy);
    for (std::size_t i = 0; i < results.gates.size(); ++i) {
        md += "| " + std::to_string(results.gates[i].id) + (results.gates[i].boss ? " boss" : "") + " |";
        for (const auto& [policy, list] : records) {
            const GateRecord& r = list[i];
            // The test on `reached` also guards the division. An unreached gate still gets an
            // empty cell, without which the cells of later policies would shift left.
            md += r.reached ? " " + std::to_string(r.firstWins) + "/" + std::to_string(r.reached) + ", " +
                                  printed("%.1f", r.tries / r.reached) + ", " + r.grades + " |"
                            : " |";
        }
        md += "\n";
    }

    if (!results.items.empty()) {
        // The gates named in this text repeat the choices made in itemFigures and itemGates, so
        // they must be changed together.
        md += "\n## Upgrade items\n\nThe earned profile with every item at level 1, then one item at level 10; the same gates and "
              "seeds: the last ordinary gate of each area, the boss gates for the bomb (its first level already fells every ordinary "
              "monster in its blast), the last five ordinary gates of each area for dodge and absorb (the blows at the post are "
              "few).\n\n| Item | Figure | Level 1 | Level 10 | Moved |\n|---|---|---|---|---|\n";
        for (const ItemEffect& effect : results.items)
            md += "| " + std::to_string(effect.figure.item) + " | " + effect.figure.figure + " | " + printed("%.2f", effect.atOne) + " | " +
                  printed("%.2f", effect.atTen) + " | " + percent(effect.change()) +
                  (effect.change() < kLeastItemChange ? " (short)" : "") + " |\n";
    }
    if (!results.weapons.empty()) md += weaponMarkdown(results.gates, results.weapons);
    md += "\n## JSON lines\n\n```\n";
    for (const Campaign& campaign : results.campaigns) md += campaignJsonLine(campaign, results.gates) + "\n";
    md += "```\n";
    return md;
}

std::vector<std::string> writeCampaignPlots(const CampaignResults& results, const std::filesystem::path& dir)
{
    // One colour for each entry of kPolicies, in its order. The loops below index both arrays with
    // the same `p`, so a new policy needs a colour here.
    const art::Colour colours[] = {art::palette::playerLight, art::palette::gold, art::palette::fireOrange};
    std::size_t longest = 0;
    for (const Campaign& campaign : results.campaigns) longest = std::max(longest, campaign.fights.size());

    Chart perGate;
    perGate.title = "Fights at each gate, farming included (mean over the campaigns that reached it)";
    for (const Gate& gate : results.gates) {
        perGate.gates.push_back(gate.id);
        perGate.areas.push_back(gate.area);
    }
    // Along the fights: the mean over the campaigns still going.
    auto alongFights = [&](const std::string& title, double (*value)(const CampaignFight&)) {
        Chart chart;
        chart.title = title;
        chart.xLabel = "fight";
        for (std::size_t f = 0; f < longest; ++f) chart.gates.push_back(unsigned(f + 1));
        for (std::size_t p = 0; p < std::size(kPolicies); ++p) {
            Series series{policyName(kPolicies[p]), colours[p], {}, false};
            for (std::size_t f = 0; f < longest; ++f) {
                double sum = 0;
                int count = 0;
                // A campaign that has ended drops out of the mean instead of counting as zero.
                // With 1000 and 3000 gold the point is 2000; once the first campaign ends, the
                // line follows the second alone and may jump without any gold being earned or
                // spent.
                for (const Campaign* campaign : campaignsOf(results, kPolicies[p]))
                    if (f < campaign->fights.size()) sum += value(campaign->fights[f]), ++count;
                series.values.push_back(count ? std::optional<double>(sum / count) : std::nullopt);
                if (count) chart.yMax = std::max(chart.yMax, sum / count);
            }
            chart.series.push_back(series);
        }
        chart.yMax = axisTop(chart.yMax);
        return chart;
    };
    for (std::size_t p = 0; p < std::size(kPolicies); ++p) {
        Series series{policyName(kPolicies[p]), colours[p], {}, false};
        const auto campaigns = campaignsOf(results, kPolicies[p]);
        for (std::size_t i = 0; i < results.gates.size(); ++i) {
            int fights = 0, reached = 0;
            for (const Campaign* campaign : campaigns) {
                // Counts farming fights too, unlike gateRecords, so a gate that was farmed stands
                // out here though its tries in the table stay low.
                const int here = int(std::count_if(campaign->fights.begin(), campaign->fights.end(),
                                                   [&](const CampaignFight& f) { return f.gateIndex == i; }));
                fights += here;
                reached += here > 0;
            }
            // Campaigns with no fight at the gate are left out of the divisor: 1 and 5 fights
            // beside a campaign that never got there give 3, not 2. A gate nobody fought at has no
            // value rather than 0.
            series.values.push_back(reached ? std::optional<double>(double(fights) / reached) : std::nullopt);
            if (reached) perGate.yMax = std::max(perGate.yMax, double(fights) / reached);
        }
        perGate.series.push_back(series);
    }
    perGate.yMax = axisTop(perGate.yMax);
    // perGate is copied into the list, so its series and its rounded axis must be complete by now.
    const std::vector<std::pair<std::string, Chart>> charts = {
        {"fights-per-gate.png", perGate},
        {"gold-held.png", alongFights("Gold held after each fight", [](const CampaignFight& f) { return double(f.goldAfter); })},
        {"upgrade-levels.png",
         alongFights("Upgrade levels held at each fight (nine items, 9 to 90)", [](const CampaignFight& f) { return double(f.levels); })},
    };
    return writeCharts(charts, dir);
}

}   // namespace balance
