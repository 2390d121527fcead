/*
 * Picks the gates and weapons to compare, builds the profile that fights with one weapon alone,
 * condenses the outcomes of those fights to one row per weapon and gate, and ranks the rows into a
 * markdown section. No fight is run here: profiles go out, and outcomes come back through
 * summarizeWeapon. Gates travel as indices, so the rows must be printed with the same gates vector
 * they were made from. Both tables of the section rank through bestFirstByGate and so name the
 * same best weapon for a gate.
 */
#include "balance/WeaponComparison.h"

#include <algorithm>
#include <limits>

#include "balance/BalanceReport.h"

namespace balance {
namespace {

constexpr int kGatesPerChapter = 3;
constexpr double kLowestStep = 0.01;

}   // namespace

std::vector<std::size_t> comparisonGates(const std::vector<Gate>& gates)
{
    std::vector<std::size_t> chosen;
    // The place in the chapter is counted from the first gate's id: with a first id of 101, ids
    // 103 and 106 leave remainder 2 and are taken. A boss gate is taken wherever it stands, and
    // only once when it also ends its chapter.
    for (std::size_t i = 0; i < gates.size(); ++i)
        if ((gates[i].id - gates.front().id) % kGatesPerChapter == kGatesPerChapter - 1 || gates[i].boss) chosen.push_back(i);
    return chosen;
}

std::vector<unsigned> weaponsAt(const std::vector<Gate>& gates, std::size_t index)
{
    std::vector<unsigned> ids;
    // The filter below decides: a weapon stays when its area ranks no higher than the gate's, or
    // when it has a price, whatever its area.
    for (const WEAPON_LOCAL_INFO* weapon : weaponsUpTo(std::numeric_limits<int>::max()))
        if (VqPlayerInfo::areaRank(unsigned(weapon->mOpenSceneId)) <= gates.at(index).area || weapon->mPrice != 0)
            ids.push_back(unsigned(weapon->mId));
    return ids;
}

PLAYER_LOCAL_INFO weaponProfile(const std::vector<Gate>& gates, std::size_t index, unsigned weapon)
{
    PLAYER_LOCAL_INFO info = makeProfile(Profile::Earned, gates, index);
    // Added only when absent, so a weapon the earned profile already owns is not listed twice.
    if (std::find(info.mBuyWeapons.begin(), info.mBuyWeapons.end(), weapon) == info.mBuyWeapons.end()) info.mBuyWeapons.push_back(weapon);
    // This replaces the whole loadout, which leaves 0 as the only valid index.
    info.mEquipWeapons = {weapon};
    info.mCurWeaponIdx = 0;
    info.mGold += kComparisonPurse;
    return info;
}

WeaponAtGate summarizeWeapon(unsigned weapon, std::size_t gate, const std::vector<Outcome>& outcomes)
{
    WeaponAtGate row;
    row.weapon = weapon;
    row.gate = gate;
    for (const Outcome& o : outcomes) {
        // A failed run counts neither in the sums nor in the divisor.
        if (o.result == Outcome::Result::Failed) continue;
        ++row.fights;
        const bool won = o.result == Outcome::Result::Win;
        row.winRate += won;
        // A loss adds 0 but still counts as a fight: one win with a low of 50 out of 100 and one
        // loss give (0.5 + 0) / 2 = 0.25.
        row.lowest += won && o.hpTotal > 0 ? double(o.lowestHp) / o.hpTotal : 0;
        row.seconds += o.fightFrames / 60.0;
        row.shotGold += o.shotGold;
    }
    // Up to here the four fields hold sums. Without a counted fight they stay 0 instead of being
    // divided by zero.
    if (row.fights)
        for (double* mean : {&row.winRate, &row.lowest, &row.seconds, &row.shotGold}) *mean /= row.fights;
    return row;
}

bool betterAtGate(const WeaponAtGate& a, const WeaponAtGate& b)
{
    if (a.winRate != b.winRate) return a.winRate > b.winRate;
    if (std::abs(a.lowest - b.lowest) >= kLowestStep) return a.lowest > b.lowest;
    return a.seconds < b.seconds;
}

namespace {

std::map<std::size_t, std::vector<WeaponAtGate>> bestFirstByGate(const std::vector<WeaponAtGate>& rows)
{
    std::map<std::size_t, std::vector<WeaponAtGate>> byGate;
    for (const WeaponAtGate& row : rows) byGate[row.gate].push_back(row);
    for (auto& entry : byGate) std::stable_sort(entry.second.begin(), entry.second.end(), betterAtGate);
    return byGate;
}

std::string gateName(const Gate& gate)
{
    return std::to_string(gate.id) + (gate.boss ? " boss" : "");
}

}   // namespace

std::map<unsigned, std::vector<std::size_t>> bestAtGates(const std::vector<WeaponAtGate>& rows)
{
    std::map<unsigned, std::vector<std::size_t>> best;
    // Gives each weapon an entry first, so that one that is best nowhere still gets its line in
    // the report.
    for (const WeaponAtGate& row : rows) best[row.weapon];
    // A gate is in the map only because a row was pushed to it, so front() exists.
    for (const auto& [gate, list] : bestFirstByGate(rows)) best[list.front().weapon].push_back(gate);
    return best;
}

std::string weaponMarkdown(const std::vector<Gate>& gates, const std::vector<WeaponAtGate>& rows)
{
    std::string md = "\n## Weapons\n\nThe earned profile fights the last gate of each chapter with one weapon alone in hand (and " +
                     std::to_string(kComparisonPurse) +
                     " gold more, so that a weapon that costs gold a pull never runs dry), each weapon of the areas reached in turn, the "
                     "same seeds. A gate's best wins most, then keeps the post highest (its lowest hit points), then ends soonest.\n\n"
                     "| Weapon | Best at |\n|---|---|\n";
    for (const auto& [weapon, won] : bestAtGates(rows)) {
        std::string text;
        for (std::size_t gate : won) text += (text.empty() ? "" : ", ") + gateName(gates[gate]);
        md += "| " + std::to_string(weapon) + " | " + (text.empty() ? "nowhere" : text) + " |\n";
    }
    md += "\nEach gate, best first: the weapon, fights won, the post's lowest hit points, seconds, and the gold its shots cost a "
          "fight.\n\n| Gate | Weapons |\n|---|---|\n";
    for (const auto& [gate, list] : bestFirstByGate(rows)) {
        md += "| " + gateName(gates[gate]) + " |";
        for (std::size_t r = 0; r < list.size(); ++r) {
            const WeaponAtGate& row = list[r];
            md += std::string(r ? ";" : "") + " " + std::to_string(row.weapon) + " " + percent(row.winRate) + " " + percent(row.lowest) +
                  " " + printed("%.0f", row.seconds) + " s" + (row.shotGold > 0 ? " " + printed("%.0f", row.shotGold) + " g" : "");
        }
        md += " |\n";
    }
    return md;
}

}   // namespace balance
