/*
 * Turns the outcomes of the bot's fights into means, flags and a Markdown text. Everything rests
 * on summarize, which folds the runs of one gate and profile into counts and means. findFlags and
 * reportMarkdown both call it on what Results::of hands back, and findFlags also compares
 * neighbouring gates through a map of such summaries. reportMarkdown takes its flags from
 * findFlags first, then writes its sections from top to bottom. No results are kept between calls,
 * so summaries are worked out afresh where they are needed.
 */
#include "balance/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace balance {
namespace {

// Fight lengths arrive in frames: 5400 of them make 90 seconds.
constexpr double kFramesPerSecond = 60;
// Indexed by the grade number, 1 for S up to 5 for F; index 0 only fills the place before them.
const char kGradeLetters[] = "?SABCF";

// Gives null when there is nothing to compare: no entry for the pair, or as many failed runs as
// runs, which also covers an entry with no runs (0 == 0). The pointer leads into `summaries` and
// is good only as long as that map.
const Summary* summaryOf(const std::map<std::pair<unsigned, Profile>, Summary>& summaries, unsigned gate, Profile profile)
{
    const auto found = summaries.find({gate, profile});
    return found == summaries.end() || found->second.runs == found->second.failed ? nullptr : &found->second;
}

std::map<std::pair<unsigned, Profile>, Summary> summarizeAll(const Results& results)
{
    std::map<std::pair<unsigned, Profile>, Summary> summaries;
    for (const auto& [key, outcomes] : results.outcomes) summaries[key] = summarize(outcomes);
    return summaries;
}

// Names only the measures that crossed their threshold, by the same tests findFlags uses to raise
// the flag; the two must change together, or a step could be listed without its reason. A win rate
// from 1 to 0.4 with hp left from 0.9 to 0.7 gives the win rate part alone, since 0.2 is below
// kHpLeftStep.
std::string stepText(Profile profile, const Gate& from, const Gate& to, const Summary& before, const Summary& after)
{
    std::string text = std::string(profileName(profile)) + ": " + std::to_string(from.id) + " → " + std::to_string(to.id);
    if (std::fabs(after.winRate - before.winRate) >= kWinRateStep)
        text += ", win rate " + percent(before.winRate) + " → " + percent(after.winRate);
    if (std::fabs(after.hpLeft - before.hpLeft) >= kHpLeftStep)
        text += ", hp left " + percent(before.hpLeft) + " → " + percent(after.hpLeft);
    return text;
}

}   // namespace

// `format` must take exactly one double. snprintf cuts the text at 63 characters, so a longer one
// is shortened and does not overrun the buffer.
std::string printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string percent(double share)
{
    return printed("%.0f%%", 100 * share);
}

// A pair without outcomes yields one shared empty list, static so that the returned reference
// outlives the call. Callers can loop over it or summarize it without a check.
const std::vector<Outcome>& Results::of(unsigned gate, Profile profile) const
{
    static const std::vector<Outcome> kNone;
    const auto found = outcomes.find({gate, profile});
    return found == outcomes.end() ? kNone : found->second;
}

// Sums first and divides at the end. `runs` counts every outcome, `fought` only those that gave a
// fight: 3 wins, 1 loss and 1 failed run make 5 runs but 4 fought, so the win rate is 0.75.
Summary summarize(const std::vector<Outcome>& outcomes)
{
    Summary s;
    int fought = 0;
    for (const Outcome& o : outcomes) {
        ++s.runs;
        switch (o.result) {
        case Outcome::Result::Win:
            ++s.wins;
            // A win with a grade outside 1 to 5 still counts as won but shows "?"; the range check
            // also keeps the index inside kGradeLetters.
            s.grades += o.grade >= 1 && o.grade <= 5 ? kGradeLetters[o.grade] : '?';
            break;
        case Outcome::Result::Lose:
            ++s.losses;
            s.grades += '-';
            break;
        case Outcome::Result::Unfinished:
            ++s.unfinished;
            s.grades += '?';
            break;
        case Outcome::Result::Failed:
            ++s.failed;
            s.grades += '!';
            // This continues the loop, not just the switch: a failed run gets its letter but skips
            // `fought` and the sums, so its zeros do not pull the means down.
            continue;
        }
        ++fought;
        // A total of 0 is replaced by 1 to avoid dividing by zero. Shares are taken fight by fight
        // before averaging, so each fight weighs the same whatever its total.
        const double total = o.hpTotal > 0 ? o.hpTotal : 1;
        s.hpLeft += o.hp / total;
        s.lowest += o.lowestHp / total;
        s.hp += o.hp;
        s.lowestHp += o.lowestHp;
        s.hpTotal += o.hpTotal;
        s.seconds += o.fightFrames / kFramesPerSecond;
        s.kills += o.kills;
        s.spawned += o.spawned;
        s.killGold += o.killGold;
        s.bonusGold += o.bonusGold;
        s.gradeGold += o.gradeGold;
        s.shotGold += o.shotGold;
        s.shots += o.shots;
        s.hits += o.hits;
        s.strikes += o.strikes;
        s.lines += o.lines;
        s.bombs += o.bombs;
        s.rageUses += o.rageUses;
    }
    // With no runs, or failed ones only, the means stay 0 and the division is skipped.
    if (fought == 0) return s;
    s.winRate = double(s.wins) / fought;
    // Each field summed in the loop must also stand in this list, or it would stay a total among
    // means.
    for (double* mean : {&s.hpLeft, &s.lowest, &s.hp, &s.lowestHp, &s.hpTotal, &s.seconds, &s.kills, &s.spawned, &s.killGold, &s.bonusGold,
                         &s.gradeGold, &s.shotGold, &s.shots, &s.hits, &s.strikes, &s.lines, &s.bombs, &s.rageUses})
        *mean /= fought;
    return s;
}

// Fills one list a kind and joins them at the end, so a single walk over gates and profiles can
// collect four kinds while the result stays ordered by kind. Steps need a second walk, as they
// compare two gates.
std::vector<Flag> findFlags(const Results& results)
{
    const auto summaries = summarizeAll(results);
    std::vector<Flag> maxedLost, newGradeS, steps, unfinished, failed;
    for (const Gate& gate : results.gates) {
        for (Profile profile : results.profiles) {
            const auto& outcomes = results.of(gate.id, profile);
            const Summary s = summarize(outcomes);
            const std::string run = std::to_string(gate.id) + " " + profileName(profile);
            if (profile == Profile::Maxed && s.losses > 0)
                maxedLost.push_back({Flag::Kind::MaxedLost, gate.id, profile,
                                     std::to_string(gate.id) + " (" + std::to_string(s.losses) + " of " + std::to_string(s.runs) + ")"});
            const int gradesS = int(std::count(s.grades.begin(), s.grades.end(), 'S'));
            // Areas count from 0, so this leaves out the first one.
            if (profile == Profile::New && gate.area > 0 && gradesS > 0)
                newGradeS.push_back({Flag::Kind::NewGradeS, gate.id, profile,
                                     std::to_string(gate.id) + " (" + std::to_string(gradesS) + " of " + std::to_string(s.runs) + ")"});
            for (std::size_t i = 0; i < outcomes.size(); ++i) {
                // Outcomes stand in seed order, so the index finds the seed; past the end of the
                // seed list the position, counted from 1, is shown instead.
                const std::string seed = " seed " + std::to_string(i < results.seeds.size() ? results.seeds[i] : unsigned(i + 1));
                if (outcomes[i].result == Outcome::Result::Unfinished)
                    unfinished.push_back({Flag::Kind::Unfinished, gate.id, profile, run + seed});
                if (outcomes[i].result == Outcome::Result::Failed)
                    failed.push_back({Flag::Kind::Failed, gate.id, profile, run + seed + ": " + outcomes[i].failure});
            }
        }
    }
    // The profile is the outer loop here, so each profile's curve is followed gate by gate and its
    // steps stay together in the list.
    for (Profile profile : results.profiles)
        for (std::size_t i = 1; i < results.gates.size(); ++i) {
            const Summary* before = summaryOf(summaries, results.gates[i - 1].id, profile);
            const Summary* after = summaryOf(summaries, results.gates[i].id, profile);
            // A gate without a fight breaks the chain: if the middle one of three has only failed
            // runs, neither pair is compared, nor are the outer two with each other.
            if (!before || !after) continue;
            if (std::fabs(after->winRate - before->winRate) >= kWinRateStep || std::fabs(after->hpLeft - before->hpLeft) >= kHpLeftStep)
                steps.push_back({Flag::Kind::Step, results.gates[i].id, profile,
                                 stepText(profile, results.gates[i - 1], results.gates[i], *before, *after)});
        }
    std::vector<Flag> flags;
    for (auto* kind : {&maxedLost, &newGradeS, &steps, &unfinished, &failed}) flags.insert(flags.end(), kind->begin(), kind->end());
    return flags;
}

std::string reportMarkdown(const Results& results, const ReportSettings& settings)
{
    const std::vector<Flag> flags = findFlags(results);
    auto flagsOf = [&](Flag::Kind kind) {
        std::vector<std::string> texts;
        for (const Flag& flag : flags)
            if (flag.kind == kind) texts.push_back(flag.text);
        return texts;
    };
    // Puts the separator before every text but the first, and turns an empty list into "none" so
    // that a summary line never ends bare.
    auto joined = [](const std::vector<std::string>& texts, const char* separator) {
        std::string text;
        for (const std::string& t : texts) text += (text.empty() ? "" : separator) + t;
        return text.empty() ? std::string("none") : text;
    };

    std::string md = "# Balance report\n\n";
    md += "The built-in player (`--autoplay`) fought " + std::to_string(results.gates.size()) + " gates × " +
          std::to_string(results.profiles.size()) + " profiles × " + std::to_string(results.seeds.size()) + " seeds, headless, on " +
          settings.date + ", " + settings.frameCap + ".\n\n";

    md += "## Summary\n\n";
    for (Profile profile : results.profiles) {
        // Failed runs count in `runs` here, unlike in Summary::winRate: 6 wins, 2 losses and 2
        // failed runs print as 60%, where winRate would be 0.75.
        int wins = 0, runs = 0;
        for (const Gate& gate : results.gates) {
            const Summary s = summarize(results.of(gate.id, profile));
            wins += s.wins;
            runs += s.runs;
        }
        md += std::string("- Won by the ") + profileName(profile) + " player: " + std::to_string(wins) + " of " + std::to_string(runs) +
              " fights (" + percent(runs ? double(wins) / runs : 0) + ")\n";
    }
    md += "- **Gates lost by the maxed player:** " + joined(flagsOf(Flag::Kind::MaxedLost), ", ") + "\n";
    md += "- **Gates won with grade S by the new player after the first area:** " + joined(flagsOf(Flag::Kind::NewGradeS), ", ") + "\n";
    const std::vector<std::string> steps = flagsOf(Flag::Kind::Step);
    md += "- **Steps in the curve** (win rate " + percent(kWinRateStep) + " or hp left " + percent(kHpLeftStep) +
          " apart between neighbouring gates): " + (steps.empty() ? "none" : std::to_string(steps.size())) + "\n";
    for (const std::string& step : steps) md += "  - " + step + "\n";
    md += "- Still fighting at the frame cap: " + joined(flagsOf(Flag::Kind::Unfinished), ", ") + "\n";
    md += "- Runs that gave no fight: " + joined(flagsOf(Flag::Kind::Failed), "; ") + "\n\n";
    // The names go in as links unchanged, so they must resolve from the report's own folder.
    for (const std::string& plot : settings.plots) md += "![" + plot + "](" + plot + ")\n";
    if (!settings.plots.empty()) md += "\n";

    md += "## Profiles\n\n";
    md += "- **new**: the game's new player: 2 000 gold, the two starting weapons, every upgrade at level 1, no bomb.\n";
    md += "- **earned**: the new player who won the gates before as its own fights there did, seed by seed: it fights the gates "
          "in play order and starts each holding the grade it won at every gate before (F for one it lost) and the gold those "
          "fights took home (a gate this report did not play counts as won with B: its kills and the prize of " +
          std::to_string(kMiddlingPrize) +
          "), spent level by level on the cheapest next level of hit points, line, air strike and critical hit (ties in that "
          "order); the weapons of every area reached, the rifle and the four others with the most damage a second on one "
          "monster (volleys × damage ÷ interval) carried, the strongest of them that costs no gold a pull in hand; no bomb "
          "(bombs cost diamonds).\n";
    md += "- **maxed**: every upgrade at level 10, every weapon, the five strongest carried and the strongest in hand, " +
          std::to_string(kMaxedGold) + " gold, " + std::to_string(kMaxedBombs) + " bombs.\n\n";

    md += "## Gates\n\n";
    md += "Means over the seeds. Grades: one letter a seed (S A B C F; - lost, ? still fighting at the cap, ! no fight). Hp as "
          "shares of the post's total. Time: seconds from the countdown to the decision. Gold: paid by the kills' records, "
          "added by the extra-gold upgrade, the grade's prize, and spent on weapons that cost gold a pull. Hits: shots that "
          "struck a monster. Skills and rage: times used.\n";
    // No area is numbered -1, so the first gate opens a heading and a table. A new table starts
    // whenever the area differs from the gate before, so gates of one area must stand together or
    // their area is split over several tables.
    int area = -1;
    for (const Gate& gate : results.gates) {
        if (gate.area != area) {
            area = gate.area;
            md += "\n### Area " + std::to_string(area + 1) + "\n\n";
            md += "| Gate | Profile | Won | Grades | Hp left | Lowest | Time | Kills / spawned | Kill gold | Bonus gold | Grade gold "
                  "| Shot gold | Shots | Hits | Strike / line / bomb | Rage |\n";
            md += "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
        }
        for (Profile profile : results.profiles) {
            const Summary s = summarize(results.of(gate.id, profile));
            // The cells must keep the order of the sixteen header columns. The hit share divides
            // two means over the same fights, which equals total hits over total shots: means of
            // 40 shots and 30 hits give 75%. A pair with no fight still gets its row, filled with
            // zeros.
            md += "| " + std::to_string(gate.id) + (gate.boss ? " boss" : "") + " | " + profileName(profile) + " | " +
                  std::to_string(s.wins) + "/" + std::to_string(s.runs) + " | " + s.grades + " | " + percent(s.hpLeft) + " | " +
                  percent(s.lowest) + " | " + printed("%.1f s", s.seconds) + " | " + printed("%.1f", s.kills) + " / " +
                  printed("%.1f", s.spawned) + " | " + printed("%.0f", s.killGold) + " | " + printed("%.0f", s.bonusGold) + " | " +
                  printed("%.0f", s.gradeGold) + " | " + printed("%.0f", s.shotGold) + " | " + printed("%.0f", s.shots) + " | " +
                  printed("%.0f", s.hits) + " (" + percent(s.shots > 0 ? s.hits / s.shots : 0) + ") | " + printed("%.1f", s.strikes) +
                  " / " + printed("%.1f", s.lines) + " / " + printed("%.1f", s.bombs) + " | " + printed("%.1f", s.rageUses) + " |\n";
        }
    }

    md += "\n## Replaying a run\n\n";
    // The folder pattern repeats what Run::name builds, so a change there must be carried over to
    // this text.
    md += "Each run's folder `runs/GATE-PROFILE-sSEED/` holds `start.sys` (the profile it started with), `input.txt` (its "
          "recorded input, seed and date included) and `game.out` (its exit line). It replays with\n\n"
          "    mkdir save && cp runs/19201-new-s1/start.sys save/user.sys\n"
          "    outpost --headless --frames CAP --gate 19201 --save-dir save --input runs/19201-new-s1/input.txt\n\n"
          "with the run's frame cap (`frames` in its exit line).\n";
    return md;
}

}   // namespace balance
