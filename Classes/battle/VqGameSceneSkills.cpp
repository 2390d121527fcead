// The three skill buttons of the HUD: which one a touch hits, their looks (cooling or ready), the
// aiming marks of the strike and the bomb, the line the finger draws, and the bombs held.
#include "battle/VqGameScene.h"

#include <cstdio>

#include "app/VqSoundManager.h"
#include "battle/VqBattleLayers.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqSkill.h"
#include "battle/fx/VqLineUi.h"
#include "battle/rules/VqLineTrail.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqSkillIds.h"
#include "data/VqSoundIds.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "profile/VqSaveFile.h"

namespace {

enum SkillButton { kStrikeButton = 0, kLineButton = 1, kBombButton = 2 };
constexpr int kSkillIds[3] = {VqSkillId::kStrike, VqSkillId::kLine, VqSkillId::kBomb};
constexpr float kCastFloor = 80;   // a skill let go over the bottom strip is cancelled
const engine::Color3B kCoolingTint{80, 80, 80};

VqPlayerInfo* profile()
{
    return VqDBManager::sharedDBManager()->getPlayerInfo();
}

int reachOf(int skillId)
{
    VqLocalSkillInfo* skill = VqDBManager::sharedDBManager()->getLocalSkillInfoById(skillId);
    return skill ? skill->getLocalInfo()->mRange : 0;
}

// A mark as wide as the circle its skill hurts.
void fitToReach(engine::Sprite* mark, int skillId)
{
    const float width = mark->getContentSize().width;
    if (width > 0 && reachOf(skillId) > 0) mark->setScale(2.0f * float(reachOf(skillId)) / width);
}

void saveProfile()
{
    VqSaveFile::shareSaveFile()->writePlayerInfo(VqSaveFile::kProfileName);
}

}   // namespace

// ---------------------------------------------------------------------------------------------
// Set-up and the per-frame routine

void VqGameScene::setUpSkillButtons()
{
    m_strikeMark = engine::Sprite::create(VqResourcePaths::kSmallAimMark);
    m_bombMark = engine::Sprite::create(VqResourcePaths::kLargeAimMark);
    m_bombHint = engine::Sprite::create(VqResourcePaths::kTapHint);
    for (engine::Sprite* mark : {m_strikeMark.get(), m_bombMark.get(), m_bombHint.get()}) {
        if (!mark) continue;
        mark->setVisible(false);
        pUINode->addChild(mark);
    }
    if (m_strikeMark) fitToReach(m_strikeMark, kSkillIds[kStrikeButton]);
    if (m_bombMark) fitToReach(m_bombMark, kSkillIds[kBombButton]);
    if (m_bombHint) {
        // Small enough that the bomb button still shows around it.
        m_bombHint->setScale(0.6f);
        if (pSkillThree) m_bombHint->setPosition(pSkillThree->getPosition());
        engine::ScaleBy* pulse = engine::ScaleBy::create(1.0f, 0.8f);
        m_bombHint->runAction(engine::RepeatForever::create(engine::Sequence::create(pulse, pulse->reverse())));
    }

    engine::Sprite* buttons[3] = {pSkillOne, pSkillTwo, pSkillThree};
    engine::Sprite* pictures[3] = {pProgressOne, pProgressTwo, pProgressThree};
    for (int k = 0; k < 3; ++k) {
        if (buttons[k]) {
            const engine::Size size = buttons[k]->getContentSize();
            const engine::Vec2 at = buttons[k]->getPosition();
            m_skillFinger.setButtonArea(k, engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height));
        }
        if (!pictures[k]) continue;
        // The bar takes the picture's place in the HUD and fills from the left.
        engine::ProgressTimer* bar = engine::ProgressTimer::create(pictures[k]);
        engine::Node* parent = pictures[k]->getParent();
        const engine::Vec2 world = parent ? parent->convertToWorldSpace(pictures[k]->getPosition()) : pictures[k]->getPosition();
        bar->setPosition(pUINode->convertToNodeSpace(world));
        bar->setMidpoint({0, 0});
        bar->setBarChangeRate({1, 0});
        pictures[k]->setVisible(false);
        pUINode->addChild(bar);
        m_skillBars[k] = bar;
    }

    pUINode->addChild(VqLineUi::instance(this));
}

void VqGameScene::startSkillButtons()
{
    refreshSkillButtons();
    schedule(&VqGameScene::updateSkillButtons);
}

void VqGameScene::updateSkillButtons(float)
{
    if (isFightOver() || !m_player) return;
    if (m_skillFinger.isDrawingLine() && m_player->getLineSkillTime() <= 0) m_skillFinger.stopLine();
    burnMonstersOnLine();
    refreshSkillButtons();
}

void VqGameScene::refreshSkillButtons()
{
    if (isFightOver() || !m_player) return;
    updateBombs();   // first: a bomb that comes back readies its button
    for (int button = 0; button < 3; ++button) showSkillButton(button);
}

void VqGameScene::showSkillButton(int button)
{
    if (button < 0 || button > 2 || !m_player) return;
    // Each frame the look follows the player's cooldown, so a button never looks ready while it
    // cools and a restarted cooldown simply shows from its new start.
    const bool ready = m_player->analysisSkillCondition(button);
    engine::Sprite* buttons[3] = {pSkillOne, pSkillTwo, pSkillThree};
    engine::ParticleSystem* sparkles[3] = {pSkillOneFx, pSkillTwoFx, pSkillThreeFx};
    if (buttons[button]) buttons[button]->setColor(ready ? engine::Color3B::white() : kCoolingTint);
    if (engine::ProgressTimer* bar = m_skillBars[button]) {
        bar->setVisible(!ready);
        bar->setPercentage(100 * (1 - m_player->getSkillCoolingShare(button)));
    }
    if (engine::ParticleSystem* fx = sparkles[button]) {
        if (ready && !fx->isActive()) fx->resetSystem();
        if (!ready && fx->isActive()) fx->stopSystem();
    }
}

void VqGameScene::updateBombs()
{
    VqPlayerInfo* player = profile();
    if (!player) return;
    PLAYER_LOCAL_INFO& info = *player->getLocalInfo();
    // With no bomb left, one comes back each time the empty bomb button has cooled down; it is
    // kept at once, like a thrown one.
    if (info.mNBombNum < 1 && m_player->getSkillCD(kBombButton) == 0) {
        info.mNBombNum = 1;
        saveProfile();
    }
    if (m_bombHint) m_bombHint->setVisible(info.mNBombNum < 1);
    if (pHeDanCountLabel) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", info.mNBombNum);
        pHeDanCountLabel->setString(text);
    }
}

// ---------------------------------------------------------------------------------------------
// Touches on the buttons

void VqGameScene::beginSkillTouch(engine::Vec2 point)
{
    if (!allows(VqFightAct::UseSkill)) return;
    m_touchPoint = point;
    m_player->setFiring(false);
    const int button = m_skillFinger.pressed();
    if (button == VqSkillFinger::kNoButton) {
        // The line runs: a new stroke goes on drawing it.
        m_skillFinger.extendLine({point});
        return;
    }
    if (!m_player->analysisSkillCondition(button)) {
        // A cooling button only answers; in particular the wait for a bomb goes on undisturbed.
        VqSoundManager::shareSoundManager()->playEffById(VqSound::kSkillNotReady);
        return;
    }
    m_skillFinger.arm();
    if (button == kLineButton) {
        startLine(point);
        return;
    }
    engine::Sprite* mark = button == kStrikeButton ? m_strikeMark : m_bombMark;
    if (mark) {
        mark->setPosition(point);
        mark->setVisible(true);
    }
}

void VqGameScene::moveSkillTouch(engine::Vec2 point, engine::Vec2 previous)
{
    const int button = m_skillFinger.pressed();
    if (m_skillFinger.isArmed() && button != kLineButton)
        if (engine::Sprite* mark = button == kStrikeButton ? m_strikeMark : m_bombMark) mark->setPosition(point);
    if (!m_skillFinger.isDrawingLine()) return;
    m_touchPoint = point;
    m_skillFinger.extendLine(vqTrailStep(previous, point));
}

void VqGameScene::disarmSkill()
{
    m_skillFinger.disarm();
    if (m_strikeMark) m_strikeMark->setVisible(false);
    if (m_bombMark) m_bombMark->setVisible(false);
}

void VqGameScene::endSkillTouch(engine::Vec2 point)
{
    disarmSkill();
    if (!allows(VqFightAct::UseSkill)) return;
    // The line and its cooldown began with the press; letting go casts nothing more.
    const int button = m_skillFinger.pressed();
    if (button == kLineButton || point.y < kCastFloor) return;
    if (!m_player->strikeSkillLogic(button, point)) return;
    ++(button == kBombButton ? m_stats.bombs : m_stats.strikes);
    if (button == kBombButton) saveProfile();   // a thrown bomb is gone for good
    showSkillButton(button);
    m_skillFinger.clearLine();
}

// ---------------------------------------------------------------------------------------------
// The line

void VqGameScene::startLine(engine::Vec2 point)
{
    m_skillFinger.startLine(point);
    ++m_stats.lines;
    m_player->resetSkillCD(kLineButton);
    if (VqPlayerInfo* player = profile()) m_player->setLineSkillTime(player->getLocalInfo()->mUpValue1);
    showSkillButton(kLineButton);
}

void VqGameScene::burnMonstersOnLine()
{
    bool burnt = false;
    if (m_skillFinger.isDrawingLine()) {
        // Every frame the finger stays on a monster a short burn starts at the finger; its damage
        // comes with the monster's own skill checks of the frames after.
        for (const engine::Ptr<VqMonster>& monster : m_monsters.snapshot()) {
            if (!m_monsters.contains(monster) || !monster->getIsAlive() || !monster->isActive() || monster->isBoss()) continue;
            if (!monster->collide(m_touchPoint)) continue;
            VqSkill* burn = VqSkill::createSkill(this, VqSkillId::kLineBurn);
            if (!burn) continue;
            burn->setPosition(m_touchPoint);
            m_skills.add(burn);
            pGameNode->addChild(burn, VqBattleZ::kSkill);
            burnt = true;
        }
    }
    if (m_skillFinger.cracklesThisFrame(burnt)) VqSoundManager::shareSoundManager()->playEffById(VqSound::kBlast);
}

// ---------------------------------------------------------------------------------------------
// What the bot sees

void VqGameScene::describeSkills(VqFightView& view) const
{
    for (int k = 0; k < 3; ++k) {
        VqFightView::SkillButton& button = view.skills[k];
        button.position = m_skillFinger.buttonCentre(k);
        button.ready = m_player && m_player->analysisSkillCondition(k) && !m_rage.isRunning();
        button.reach = k == kLineButton ? 0.0f : float(reachOf(kSkillIds[k]));
    }
    if (VqPlayerInfo* player = profile()) view.bombs = player->getLocalInfo()->mNBombNum;
    view.drawingLine = m_skillFinger.isDrawingLine();
}
