// The player's side of the three skill buttons: their cooldowns and the skills they cast.
#include <algorithm>

#include "app/VqSoundManager.h"

#include "battle/VqBattleField.h"
#include "battle/VqBattleLayers.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqSkill.h"
#include "data/VqDBManager.h"
#include "data/VqSkillIds.h"
#include "data/VqSoundIds.h"
#include "profile/VqPlayerInfo.h"

namespace {

constexpr int kBombCooldownWithBombs = 2;
constexpr float kSkillPriorityTime = 3.6f;
constexpr float kBombArmTime = 1.0f;
constexpr float kBombFallTime = 4.0f / 7;
constexpr float kTopEdge = 480;

// At least a second: a button ready again on the very next frame would cast on every frame.
int skillCooldown(int skillId)
{
    VqLocalSkillInfo* info = VqDBManager::sharedDBManager()->getLocalSkillInfoById(skillId);
    return info ? std::max(1, info->getLocalInfo()->mCd) : 1;
}

}   // namespace

bool VqPlayer::analysisSkillCondition(int button) const
{
    if (button < 0 || button > 2 || m_skillCD[button] >= 1) return false;
    return button != 2 || (m_info && m_info->getLocalInfo()->mNBombNum >= 1);
}

void VqPlayer::resetSkillCD(int button)
{
    switch (button) {
    case 0: m_skillCD[0] = skillCooldown(VqSkillId::kStrike); break;
    case 1: m_skillCD[1] = skillCooldown(VqSkillId::kLine); break;
    case 2:
        // With bombs in stock the bomb button comes back quickly; without, after the bomb's cooldown.
        m_skillCD[2] = (m_info && m_info->getLocalInfo()->mNBombNum != 0) ? kBombCooldownWithBombs : skillCooldown(VqSkillId::kBomb);
        break;
    default: return;
    }
    // The tick that takes the last second away comes sooner than a whole number of seconds from
    // now by the part of a second already gone since the last tick.
    m_skillCDSpan[button] = float(m_skillCD[button]) - std::min(m_cooldownPhase, 1.0f);
}

void VqPlayer::setCDZero()
{
    std::fill(std::begin(m_skillCD), std::end(m_skillCD), 0);
    std::fill(std::begin(m_skillCDSpan), std::end(m_skillCDSpan), 0.0f);
}

int VqPlayer::getSkillCD(int button) const
{
    return button >= 0 && button < 3 ? m_skillCD[button] : 0;
}

float VqPlayer::getSkillCoolingShare(int button) const
{
    if (button < 0 || button > 2 || m_skillCD[button] < 1 || m_skillCDSpan[button] <= 0) return 0;
    const float left = float(m_skillCD[button]) - std::min(m_cooldownPhase, 1.0f);
    return std::clamp(left / m_skillCDSpan[button], 0.0f, 1.0f);
}

void VqPlayer::updateSkillCD(float)
{
    for (int& cooldown : m_skillCD) cooldown = std::max(0, cooldown - 1);
    m_cooldownPhase = 0;
    if (m_gameScene) m_gameScene->refreshSkillButtons();   // a button that is ready now looks it now
}

bool VqPlayer::strikeSkillLogic(int button, engine::Vec2 point)
{
    if (!analysisSkillCondition(button) || !m_gameScene) return false;
    PLAYER_LOCAL_INFO* info = m_info ? m_info->getLocalInfo() : nullptr;

    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    auto place = [&](VqSkill* skill) {
        m_gameScene->getSkillArray().add(skill);
        m_gameScene->getGameNode()->addChild(skill, VqBattleZ::kSkill);
    };
    if (button == 0) {
        VqSkill* strike = VqSkill::createSkill(m_gameScene, VqSkillId::kStrike);
        strike->setPosition(point);
        // Upgrade item 1 lengthens the strike to its derived value in seconds.
        if (info && info->mUpValue0 > 0) strike->setLifetime(info->mUpValue0);
        place(strike);
        sound->playEffById(VqSound::kStrike);
        switchPriorityOnFor(kSkillPriorityTime);
    } else if (button == 2) {
        VqSkill* bomb = VqSkill::createSkill(m_gameScene, VqSkillId::kBomb);
        bomb->setPosition(point.x, kTopEdge);
        bomb->setArmTime(kBombArmTime);
        // Upgrade item 3 adds its derived value to the blast's damage per frame.
        bomb->setAttack(bomb->getAttack() + info->mUpValue2);
        bomb->moveToTarget(point, kBombFallTime);
        place(bomb);
        switchPriorityOnFor(kSkillPriorityTime);
        sound->playEffById(VqSound::kBombDrop);
        m_info->addNBomb(-1);
    }
    resetSkillCD(button);
    return true;
}

void VqPlayer::switchPriorityOnFor(float seconds)
{
    VqSoundManager::shareSoundManager()->mPriorityMode = true;
    unschedule(&VqPlayer::updateResumeEff);
    scheduleOnce(&VqPlayer::updateResumeEff, seconds);
}
