#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "balance/CampaignPlay.h"
#include "balance/ItemEffects.h"
#include "balance/WeaponComparison.h"

// The campaign report: the players' paths summed up, the goals the tables are tuned to and which
// of them the paths miss, one JSON line a path, and the report's Markdown and plots. Plain values
// in, text and pictures out.
namespace balance {

struct CampaignResults {
    std::vector<Gate> gates;           // in play order
    std::vector<Campaign> campaigns;   // policy by policy, seed by seed
    std::vector<ItemEffect> items;     // empty when not measured
    std::vector<WeaponAtGate> weapons; // each weapon alone at the comparison gates; empty when not measured
    std::string player;                // the built-in player's style
    std::string date;
};

struct Goal {
    std::string text;       // the goal, as the report states it
    std::string measured;   // what the paths show
    bool met = false;
};
std::vector<Goal> campaignGoals(const CampaignResults& results);

// {"policy","seed","fights","farming","finished","stalledAt"}: stalledAt is the gate id, or null.
std::string campaignJsonLine(const Campaign& campaign, const std::vector<Gate>& gates);

// The fights a campaign took to finish each area (to its last fight there), -1 for an area not finished.
std::vector<int> fightsToFinishAreas(const Campaign& campaign, const std::vector<Gate>& gates);

std::string campaignMarkdown(const CampaignResults& results, const std::vector<std::string>& plots);
// fights-per-gate.png, gold-held.png, upgrade-levels.png into `dir`; the names written, empty on a failure.
std::vector<std::string> writeCampaignPlots(const CampaignResults& results, const std::filesystem::path& dir);

}   // namespace balance
