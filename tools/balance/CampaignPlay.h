#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "balance/BalanceCampaign.h"
#include "balance/BalanceRun.h"
#include "balance/CampaignPolicy.h"

// A player's path through the campaign: a new profile plays gate after gate with the built-in
// player, keeps its save, spends by its policy before each fight and, at a gate lost three times
// in a row, replays a gate it won to farm gold before it tries again.
namespace balance {

struct CampaignFight {
    std::size_t gateIndex = 0;   // in the campaign's play order
    bool farming = false;        // a replay of a won gate for its gold
    bool firstTry = false;       // the first fight at this gate
    unsigned weapon = 0;         // in hand at the start
    Outcome outcome;
    int goldAfter = 0;   // held when the fight was over (what the save says)
    int levels = 0;      // the nine upgrade items' levels added up, as the fight began
};

struct Campaign {
    Policy policy = Policy::Sensible;
    unsigned seed = 1;
    std::vector<CampaignFight> fights;
    bool finished = false;                  // every gate won
    std::optional<std::size_t> stalledAt;   // the gate (index) it gave up at
    std::string failure;                    // why a run gave no fight, when one did not
    int farming() const;
};

struct CampaignSettings {
    std::filesystem::path game, resources;
    std::string date;                // the day every fight believes
    std::string player = "casual";   // --autoplay's style
};

// Losses in a row at a gate before the player farms, farming fights a round, and rounds of farming
// at one gate before it stalls there; a player who buys nothing gains nothing by farming and stalls
// at once. No campaign plays more than kMostFights.
constexpr int kLossesBeforeFarming = 3, kFarmingFights = 3, kFarmingRounds = 3, kMostFights = 400;

// Plays the campaign over `gates` (in play order) in `dir` (its save and one folder a fight).
// The registry must hold the tables; calls from several threads at once are safe.
Campaign playCampaign(Policy policy, unsigned seed, const std::vector<Gate>& gates, const CampaignSettings& settings,
                      const std::filesystem::path& dir);

}   // namespace balance
