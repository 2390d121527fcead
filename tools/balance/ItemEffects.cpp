#include "balance/ItemEffects.h"

#include <cmath>

#include "engine/base/Ptr.h"

namespace balance {
namespace {

constexpr int kItems = 9;
constexpr int kMaxLevel = 10;
constexpr int kGateInArea = 16;   // the last ordinary gate of an area: the post is pressed, so what helps shows

double perSecond(double count, const Outcome& o)
{
    return o.fightFrames > 0 ? count * 60.0 / o.fightFrames : 0;
}

}   // namespace

double ItemFigure::figureOf(const Outcome& o) const
{
    switch (item) {
    case 1: return o.strikeDamage;
    case 3: return o.bombDamage;
    case 5: return o.blowsDodged;
    case 6: return o.blowsAbsorbed;
    case 7: return o.criticalShots;
    case 8: return perSecond(o.shots, o);
    case 9: return o.bonusGold;
    default: return o.hp;
    }
}

const std::vector<ItemFigure>& itemFigures()
{
    static const std::vector<ItemFigure> figures = {
        {1, "strike damage a fight"}, {2, "hit points left"},       {3, "bomb damage a fight"},
        {4, "hit points left"},       {5, "blows dodged a fight"},  {6, "blows absorbed a fight"},
        {7, "critical shots a fight"}, {8, "shots a second"},       {9, "bonus gold a fight"},
    };
    return figures;
}

double ItemEffect::change() const
{
    if (atOne == 0) return atTen == 0 ? 0 : 1;
    return (atTen - atOne) / std::fabs(atOne);
}

std::vector<std::size_t> itemGates(const std::vector<Gate>& gates)
{
    std::vector<std::size_t> chosen;
    int area = -1, inArea = 0;
    for (std::size_t i = 0; i < gates.size(); ++i) {
        if (gates[i].area != area) area = gates[i].area, inArea = 0;
        if (inArea++ == kGateInArea) chosen.push_back(i);
    }
    return chosen;
}

PLAYER_LOCAL_INFO itemProfile(const std::vector<Gate>& gates, std::size_t index, int item)
{
    PLAYER_LOCAL_INFO info = makeProfile(Profile::Earned, gates, index);
    for (int i = 0; i < kItems; ++i) info.mUpLevels[i] = i + 1 == item ? kMaxLevel : 1;
    engine::Ptr<VqPlayerInfo> player = VqPlayerInfo::create();
    *player->getLocalInfo() = info;
    player->updateInfo();
    return *player->getLocalInfo();
}

std::vector<ItemEffect> itemEffects(const std::vector<std::vector<Outcome>>& outcomes)
{
    std::vector<ItemEffect> effects;
    for (const ItemFigure& figure : itemFigures()) {
        ItemEffect effect{figure, 0, 0};
        if (std::size_t(figure.item) >= outcomes.size() || outcomes.empty()) continue;
        auto mean = [&](const std::vector<Outcome>& runs) {
            double sum = 0;
            int counted = 0;
            for (const Outcome& o : runs)
                if (o.result != Outcome::Result::Failed) sum += figure.figureOf(o), ++counted;
            return counted ? sum / counted : 0;
        };
        effect.atOne = mean(outcomes[0]);
        effect.atTen = mean(outcomes[std::size_t(figure.item)]);
        effects.push_back(effect);
    }
    return effects;
}

}   // namespace balance
