// The first gate's tutorial in the battle: the guides that follow the first guide of the set-up,
// shown by the wave number and by the first full rage bar, each freezing the fight until a tap
// that advances (and saves) the profile's guide step. A fight on the first gate that ends closes
// whatever of its guides it did not reach, so that no later fight shows them.
#include "battle/VqGameScene.h"

#include "app/VqGameManager.h"
#include "battle/actors/VqPlayer.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "engine/scene/Director.h"
#include "menu/VqGuideUi.h"
#include "profile/VqSaveFile.h"

namespace {

constexpr int kFirstBattleStep = 1;   // the step the set-up's guide leaves
constexpr int kTutorialDone = 5;      // from here on no guide of the chain is due

// The wave timer's guides: at the wave number given, the guide due at the step given.
struct WaveGuide {
    unsigned waveNo;
    int step;
    const char* layout;
};
constexpr WaveGuide kWaveGuides[] = {
    {3, 1, VqResourcePaths::kStrikeGuideLayout},
    {3, 2, VqResourcePaths::kLineGuideLayout},
    {3, 3, VqResourcePaths::kBombGuideLayout},
    {4, 4, VqResourcePaths::kWeaponSwitchGuideLayout},
};
constexpr int kRageGuideStep = 4;

VqPlayerInfo* firstGateProfile()
{
    if (VqGameManager::sharedGameManager()->getGateId() != VqPlayerInfo::kFirstGateId) return nullptr;
    return VqDBManager::sharedDBManager()->getPlayerInfo();
}

}   // namespace

void VqGameScene::runFirstGateGuides()
{
    VqPlayerInfo* player = firstGateProfile();
    if (!player || engine::Director::shared()->isPaused()) return;   // one guide at a time
    const unsigned waveNo = VqGameManager::sharedGameManager()->getCurrentWaveNo();
    for (const WaveGuide& guide : kWaveGuides) {
        if (guide.waveNo != waveNo || guide.step != player->getStep()) continue;
        if (guide.step == kFirstBattleStep && m_player) {
            // The skills guide explains the three buttons: all three are ready at once for it.
            m_player->setCDZero();
            refreshSkillButtons();
        }
        showGuide(guide.layout);
        return;
    }
}

void VqGameScene::showRageGuide()
{
    VqPlayerInfo* player = firstGateProfile();
    if (player && player->getStep() == kRageGuideStep) showGuide(VqResourcePaths::kRageGuideLayout);
}

void VqGameScene::finishFirstGateGuides()
{
    VqPlayerInfo* player = firstGateProfile();
    if (!player || player->getStep() < kFirstBattleStep || player->getStep() >= kTutorialDone) return;
    player->setStep(kTutorialDone);
    VqSaveFile::shareSaveFile()->writePlayerInfo(VqSaveFile::kProfileName);
}

void VqGameScene::showGuide(const char* layout)
{
    if (!pUINode) return;
    VqGuideUi* guide = VqGuideUi::getInstance(layout);
    if (!guide) return;
    pUINode->addChild(guide);
    holdBannersForGuide();
}
