/*
 * Plays a whole campaign by running the game once a fight on a save that carries over from one
 * fight to the next. playCampaign decides which gate comes next and when to farm or give up;
 * CampaignPlayer prepares the save, runs the game, and stores the outcome in the Campaign and in
 * its weapon records. Those records feed prepareForFight before the next fight, so fights of one
 * campaign must run one after another. Campaigns on different threads share only the profile lock,
 * and each needs a directory of its own.
 */
#include "balance/CampaignPlay.h"

#include <fstream>
#include <mutex>
#include <numeric>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "profile/VqSaveFile.h"
#include "profile/VqSaveStorage.h"

namespace fs = std::filesystem;

namespace balance {
namespace {

// The registry and the profile code are shared by the campaigns that play side by side.
std::mutex g_profileLock;

// A file that cannot be opened gives an empty vector, which is left to the decoder to judge.
std::vector<uint8_t> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Holds references to the campaign, gates and settings, which must outlive it. start() must
// succeed before the first fight(), since each fight begins by reading the save.
class CampaignPlayer {
public:
    CampaignPlayer(Campaign& campaign, const std::vector<Gate>& gates, const CampaignSettings& settings, const fs::path& dir)
        : m_campaign(campaign), m_gates(gates), m_settings(settings), m_dir(dir), m_save(dir / "save" / VqSaveFile::kProfileName)
    {
    }

    bool start()
    {
        std::error_code error;
        // Clears what an earlier campaign left here; note() appends to fights.jsonl, so old lines
        // would otherwise mix with new ones.
        fs::remove_all(m_dir, error);
        fs::create_directories(m_save.parent_path(), error);
        std::lock_guard<std::mutex> guard(g_profileLock);
        return !error && VqSaveStorage::replaceAtomically(m_save.string(), VqSaveFile::encode(makeProfile(Profile::New, m_gates, 0)));
    }

    // One fight at gates[index]; false when the game gave no fight.
    bool fight(std::size_t index, bool farming)
    {
        CampaignFight fight;
        fight.gateIndex = index;
        fight.farming = farming;
        // insert() reports true only the first time an index goes in. Farming fights stop at the
        // first test and do not mark the gate as tried.
        fight.firstTry = !farming && m_tried.insert(index).second;
        PLAYER_LOCAL_INFO info;
        {
            // The lock covers decoding, spending and writing but is released before the game runs;
            // otherwise campaigns side by side would wait for each other's fights.
            std::lock_guard<std::mutex> guard(g_profileLock);
            if (!VqSaveFile::decode(readBytes(m_save), info)) return fail("cannot read its save " + m_save.string());
            prepareForFight(m_campaign.policy, info, m_gates, index, m_records);
            if (!VqSaveStorage::replaceAtomically(m_save.string(), VqSaveFile::encode(info))) return fail("cannot write its save");
        }
        // The modulo keeps the index within the carried weapons, and an empty list counts as the
        // rifle. It is read after prepareForFight, so it is the weapon this fight really starts
        // with.
        fight.weapon =
            info.mEquipWeapons.empty() ? kRifle : info.mEquipWeapons[std::size_t(info.mCurWeaponIdx) % info.mEquipWeapons.size()];
        fight.levels = std::accumulate(std::begin(info.mUpLevels), std::end(info.mUpLevels), 0);

        // Counted from 1; the fight joins the list only further down, so the size is still that of
        // the fights before.
        const unsigned number = unsigned(m_campaign.fights.size()) + 1;
        const fs::path log = m_dir / "fights" / (std::to_string(number) + "-" + std::to_string(m_gates[index].id));
        std::error_code error;
        fs::create_directories(log.parent_path(), error);
        // The wide factor keeps the seeds of different campaigns apart: campaign 1 uses 100004,
        // 100005 and on, campaign 2 starts at 200007.
        const unsigned seed = m_campaign.seed * 100003u + number;   // each try of a gate plays out otherwise
        const int code =
            runGame(m_settings.game,
                    {"--headless", "--frames", std::to_string(frameCapOf(m_gates[index])), "--mute", "--seed", std::to_string(seed),
                     "--date", m_settings.date, "--resources", m_settings.resources.string(), "--save-dir", m_save.parent_path().string(),
                     "--gate", std::to_string(m_gates[index].id), "--autoplay", m_settings.player},
                    log);
        fight.outcome = parseOutcome(readText(log.string() + ".out"), code);
        // A run without a fight is neither listed nor recorded, so `fights` holds real fights only
        // and the weapon's mean is not spoilt.
        if (fight.outcome.result == Outcome::Result::Failed) return fail(log.string() + ": " + fight.outcome.failure);
        {
            std::lock_guard<std::mutex> guard(g_profileLock);
            if (VqSaveFile::decode(readBytes(m_save), info)) fight.goldAfter = info.mGold;
        }
        const Outcome& o = fight.outcome;
        // A first use creates an empty record. Farming fights count too, under the area of the
        // gate they were fought at.
        WeaponRecord& record = m_records[{m_gates[index].area, fight.weapon}];
        ++record.fights;
        record.score += fightScore(o.result == Outcome::Result::Win, o.hpTotal > 0 ? double(o.hp) / o.hpTotal : 0,
                                   o.spawned > 0 ? double(o.kills) / o.spawned : 0);
        // The fight must be in the list before note(), which takes the list's size as the fight's
        // number.
        m_campaign.fights.push_back(fight);
        note(fight);
        return true;
    }

    // The won gate whose wins paid the most gold a second.
    std::size_t bestFarm() const
    {
        // Rates each single win by net gold a frame, which ranks like gold a second: 300 gold in
        // 1800 frames beats 500 in 4000. Ties keep the earlier fight. Index 0 comes back if
        // nothing was won, so the caller asks only after a win.
        std::size_t best = 0;
        double bestRate = -1;
        for (const CampaignFight& f : m_campaign.fights) {
            if (f.outcome.result != Outcome::Result::Win || f.outcome.fightFrames <= 0) continue;
            const double rate =
                double(f.outcome.killGold + f.outcome.bonusGold + f.outcome.gradeGold - f.outcome.shotGold) / f.outcome.fightFrames;
            if (rate > bestRate) bestRate = rate, best = f.gateIndex;
        }
        return best;
    }

private:
    // One line a fight in the path's fights.jsonl, for a designer who follows the path.
    void note(const CampaignFight& fight) const
    {
        nlohmann::ordered_json line;
        line["fight"] = m_campaign.fights.size();
        line["gate"] = m_gates[fight.gateIndex].id;
        line["farming"] = fight.farming;
        line["weapon"] = fight.weapon;
        line["levels"] = fight.levels;
        // A fight stopped at the frame cap is written as "lose" too, in line with playCampaign,
        // which counts it as a loss.
        line["result"] = fight.outcome.result == Outcome::Result::Win ? "win" : "lose";
        line["hp"] = fight.outcome.hp;
        line["hpTotal"] = fight.outcome.hpTotal;
        // Whole seconds, rounded down: 119 frames give 1.
        line["seconds"] = fight.outcome.fightFrames / 60;
        line["goldAfter"] = fight.goldAfter;
        std::ofstream(m_dir / "fights.jsonl", std::ios::app | std::ios::binary) << line.dump() << "\n";
    }

    // Returns false so that a caller can store the reason and leave in one statement.
    bool fail(const std::string& why)
    {
        m_campaign.failure = why;
        return false;
    }

    Campaign& m_campaign;
    const std::vector<Gate>& m_gates;
    const CampaignSettings& m_settings;
    fs::path m_dir, m_save;
    WeaponRecords m_records;
    std::set<std::size_t> m_tried;
};

}   // namespace

int Campaign::farming() const
{
    int count = 0;
    for (const CampaignFight& fight : fights) count += fight.farming;
    return count;
}

Campaign playCampaign(Policy policy, unsigned seed, const std::vector<Gate>& gates, const CampaignSettings& settings, const fs::path& dir)
{
    Campaign campaign;
    campaign.policy = policy;
    campaign.seed = seed;
    CampaignPlayer player(campaign, gates, settings, dir);
    if (!player.start()) {
        campaign.failure = "cannot write a new profile under " + dir.string();
        return campaign;
    }
    const bool farms = policy == Policy::Sensible;
    std::size_t next = 0;
    int losses = 0, rounds = 0;
    // A gate that is never won costs a farming player 12 tries and 9 farming fights: three losses,
    // a round, and so on until the third round is used up and three more are lost. Other policies
    // stop after the first three losses.
    while (next < gates.size() && int(campaign.fights.size()) < kMostFights) {
        if (losses >= kLossesBeforeFarming) {
            // With next at 0 no gate has been won yet, so there is none to farm.
            if (!farms || rounds >= kFarmingRounds || next == 0) break;
            const std::size_t farm = player.bestFarm();
            for (int k = 0; k < kFarmingFights; ++k)
                if (!player.fight(farm, true)) return campaign;
            ++rounds;
            losses = 0;
            continue;
        }
        if (!player.fight(next, false)) return campaign;
        if (campaign.fights.back().outcome.result == Outcome::Result::Win) {
            ++next;
            // A win clears both counters, so each gate starts with its full number of tries and
            // rounds.
            losses = rounds = 0;
        } else {
            ++losses;
        }
    }
    // A failed run has returned before this point, with neither `finished` nor `stalledAt` set;
    // stopping at the fight limit does set `stalledAt`.
    campaign.finished = next == gates.size();
    if (!campaign.finished) campaign.stalledAt = next;
    return campaign;
}

}   // namespace balance
