/*
 * Runs a fight from its countdown to the result screen through scheduled callbacks that share the
 * time line, the outcome and the list of monsters. startFight sets the callbacks going; update321
 * counts down and moves the phase to Running, and updateWave spawns each wave when the time line
 * says it is due. checkOutcome decides a win or a loss, then waits for the outcome to call for the
 * screen before it runs the matching end event. A victory is stored in the profile and in the
 * outcome before its screen is built, because the screen reads the prize back from the outcome.
 */
#include "battle/VqGameScene.h"

#include <algorithm>
#include <cstdio>

#include "app/VqGameManager.h"
#include "app/VqSoundManager.h"
#include "battle/VqBattleLayers.h"
#include "battle/VqMap.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/rules/VqScoreTable.h"
#include "battle/screens/VqLoseUi.h"
#include "battle/screens/VqWinUi.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "profile/VqSaveFile.h"

namespace {

constexpr float kTimeLineEndX = 593;
constexpr float kPriorityTime = 1.8f;   // seconds the important sound keeps the others quiet
constexpr unsigned kThirdWave = 3;
// Upper bound on the entries read from a wave's mMonsterIds, whatever its mMonsterNum says.
constexpr unsigned kMaxSlots = 10;

// Compared directly with a wave's mType; a wave of any other value is spawned as a boss wave.
enum SpawnMode { kAlongRoads = 0, kFromAreas = 1 };

}   // namespace

// ---------------------------------------------------------------------------------------------
// Fight start and the countdown

void VqGameScene::startFight()
{
    VqGameManager* fight = VqGameManager::sharedGameManager();
    fight->reStartFight();

    // The marker crosses the gate's time line at constant speed over the sum of its wave times.
    if (monsterProgressBar) {
        const float total = fight->getTotalTime(fight->getGateId());
        const engine::Vec2 end{kTimeLineEndX, monsterProgressBar->getPositionY()};
        // With no time to cross, the marker is put at the end at once instead of being given a
        // move of zero length.
        if (total > 0)
            monsterProgressBar->runAction(engine::MoveTo::create(total, end));
        else
            monsterProgressBar->setPosition(end);
    }

    // The countdown ticks once a second; the callbacks below are scheduled without an interval.
    // update321, preloadNext and countFightFrame unschedule themselves when done, the others are
    // ended by stopAllUpdate.
    schedule(&VqGameScene::update321, 1.0f);
    m_preloader.plan(m_effectPool);
    schedule(&VqGameScene::preloadNext);
    schedule(&VqGameScene::updateWave);
    schedule(&VqGameScene::updateLayer);
    m_isBossGate = fight->isBossGate();
    // One of the two end checks runs, never both, so a boss gate is not won by checkOutcome's rule
    // of an empty monster list.
    if (m_isBossGate)
        schedule(&VqGameScene::checkBossOutcome);
    else
        schedule(&VqGameScene::checkOutcome);

    if (m_player) m_player->activate();
    startSkillButtons();
    m_stats.start(m_player ? m_player->getCurrentHP() : 0);
    schedule(&VqGameScene::countFightFrame);
}

void VqGameScene::countFightFrame(float)
{
    if (isFightOver()) {
        unschedule(&VqGameScene::countFightFrame);
        return;
    }
    // Firing frames are a subset of the frames counted here, so their ratio stays between 0 and 1:
    // 150 firing frames out of 600 mean the player fired for a quarter of the fight.
    ++m_stats.frames;
    if (m_player && m_player->isFiring()) ++m_stats.firingFrames;
}

void VqGameScene::update321(float)
{
    // The picture of the previous beat goes first, so two numbers never overlap and the go beat
    // leaves none behind.
    if (m_countdownSprite) {
        m_countdownSprite->removeFromParent();
        m_countdownSprite = nullptr;
    }
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    const VqTimeLine::CountdownBeat beat = m_timeLine.countdownBeat();
    if (beat.number > 0) {
        m_countdownSprite = engine::Sprite::create(VqResourcePaths::countdownPicture(beat.number));
        if (m_countdownSprite && pUINode) {
            m_countdownSprite->setPosition(400, 240);
            pUINode->addChild(m_countdownSprite);
            m_countdownSprite->runAction(engine::ScaleBy::create(0.5f, 0.5f));
        }
        sound->playEffById(VqSound::countdownNumber(beat.number));
    }
    // This is where the countdown hands over to the fight: the timer stops and the phase becomes
    // Running in the same call.
    if (beat.go) {
        unschedule(&VqGameScene::update321);
        sound->playEffById(VqSound::kCountdownGo);
        m_outcome.enter(VqFightPhase::Running);
    }
}

void VqGameScene::preloadNext(float)
{
    if (!m_preloader.loadNext()) unschedule(&VqGameScene::preloadNext);
}

// ---------------------------------------------------------------------------------------------
// Waves

void VqGameScene::updateWave(float dt)
{
    runFirstGateGuides();
    VqGameManager* fight = VqGameManager::sharedGameManager();
    // Until the time line reports a wave due, a frame does nothing here beyond the guides.
    if (!m_timeLine.waveDue(dt)) return;

    const unsigned waveNo = fight->getCurrentWaveNo();
    VqLocalWaveInfo* wave = fight->getCurrentWaveInfo(waveNo);
    // The cursor moves on before the wave is spawned, and also when it has no record, so a gap in
    // the data cannot hold up the gate. From here on waveNo + 1 is the new cursor: with waveNo 2
    // it becomes 3, which sounds the alarm and is the number handed to startFieldEvents.
    fight->setCurrentWaveNo(waveNo + 1);
    if (waveNo + 1 == kThirdWave) {
        switchPriorityOnFor(kPriorityTime);
        VqSoundManager::shareSoundManager()->playEffById(VqSound::kWaveAlarm);
    }
    if (wave) {
        setEnemyByWave(*wave->getLocalInfo());
        m_timeLine.waitForNextWave(wave->getLocalInfo()->mTime);
    }
    // Follows the cursor, not the last wave found: a gate whose last wave is missing still ends.
    m_timeLine.setAllWavesStarted(fight->getIsEnemyOver());
    startFieldEvents(waveNo + 1);
}

void VqGameScene::setEnemyByWave(const WAVE_LOCAL_INFO& wave)
{
    // A wave that asks for 12 monsters gets 10.
    const unsigned slots = std::min(wave.mMonsterNum, kMaxSlots);
    if (wave.mType != kAlongRoads && wave.mType != kFromAreas) {
        spawnBossWave(wave);
        return;
    }
    if (!m_map || !pGameNode) return;
    // Every route gets the full set of slots: a wave of 3 slots on a map with 2 roads makes up to
    // 6 monsters.
    const std::size_t routes = wave.mType == kAlongRoads ? m_map->getRoads().size() : m_map->getScales().size();
    for (std::size_t route = 0; route < routes; ++route)
        for (unsigned slot = 0; slot < slots; ++slot) {
            VqLocalMonsterInfo* record = VqDBManager::sharedDBManager()->getLocalMonsterInfoById(wave.mMonsterIds[slot]);
            VqMonster* monster = record ? VqMonster::getInstance(this) : nullptr;
            // A missing record or monster costs this slot alone; the remaining slots and routes
            // are still filled.
            if (!monster) continue;
            monster->setLocalInfo(record);
            monster->setRoadId(static_cast<unsigned>(route), static_cast<unsigned>(wave.mType));
            // A monster without a path must not reach m_monsters: checkOutcome wins only on an
            // empty list, and one that stays away could not be shot out of it. The flag keeps the
            // log to a single line however many slots are affected.
            if (!monster->hasRoute()) {
                if (!m_routeLogged)
                    engine::log("battle: wave %d: route %zu of mode %d has no path; its monsters stay away", wave.mId, route, wave.mType);
                m_routeLogged = true;
                continue;
            }
            m_monsters.add(monster);
            ++m_stats.spawned;
            pGameNode->addChild(monster);
            // On roads the monsters follow one another: with an interval of 1.5, slots 0, 1 and 2
            // start after 0, 1.5 and 3 seconds. In areas they all appear at once, with their
            // effect.
            if (wave.mType == kAlongRoads)
                monster->activateAfter(static_cast<float>(slot) * wave.mInterval);
            else
                monster->isSetShowMonsterEffect(true);
        }
}

// ---------------------------------------------------------------------------------------------
// The end checks and the outcome

void VqGameScene::checkOutcome(float dt)
{
    if (!isFightOver()) {
        // The loss is tested first, so a player who falls in the same frame as the last monster
        // loses.
        if (m_player && m_player->getCurrentHP() <= 0)
            decide(VqFightView::Result::Lose);
        else if (m_timeLine.allWavesStarted() && m_monsters.empty())
            decide(VqFightView::Result::Win);
    }
    // Not an else of the block above: the frame that decides the fight can already count its dt
    // towards the screen. The early return skips showGold, which showWinScreen calls for itself.
    if (m_outcome.phase() == VqFightPhase::Deciding && m_outcome.screenDue(dt)) {
        if (m_outcome.result() == VqFightView::Result::Win)
            onWinEvent();
        else
            onLoseEvent();
        return;
    }
    showGold();
}

void VqGameScene::showGold()
{
    if (pGoldNumLabel)
        if (VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo()) {
            // Room for any 32-bit int: the longest, -2147483648, takes 11 characters and the
            // terminator.
            char text[16];
            std::snprintf(text, sizeof text, "%d", profile->getGoldNum());
            pGoldNumLabel->setString(text);
        }
}

void VqGameScene::showHitPoints()
{
    if (!pHpLabel || !m_player) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", m_player->getCurrentHP());
    pHpLabel->setString(text);
}

// Unschedules both end checks, so callers need not know which one was started. Called first by
// both end events, it also keeps checkOutcome from running them a second time.
void VqGameScene::stopAllUpdate()
{
    unschedule(&VqGameScene::updateWave);
    unschedule(&VqGameScene::updateLayer);
    unschedule(&VqGameScene::checkOutcome);
    unschedule(&VqGameScene::checkBossOutcome);
}

void VqGameScene::stopFiring()
{
    unschedule(&VqGameScene::checkEndShot);
    m_trigger.forgetRelease();
    if (m_player) m_player->setFiring(false);
}

// The scheduled updates go on after the decision, because checkOutcome still has to count the
// delay to the screen; they stop in the end event.
void VqGameScene::decide(VqFightView::Result outcome)
{
    m_outcome.decide(outcome);
    letGoOfFinger();
    showHitPoints();   // the HUD routine may not run again: the label shows what decided
}

void VqGameScene::letGoOfFinger()
{
    // A finger still down belongs to a decided fight: it fires, casts and draws nothing more.
    stopFiring();
    cancelPull();
    disarmSkill();
    m_skillFinger.stopLine();
    m_skillFinger.clearLine();
}

// The order matters: showWinScreen shows the grade and gold that decideVictory puts into the
// outcome.
void VqGameScene::onWinEvent()
{
    decideVictory();
    showWinScreen();
}

void VqGameScene::decideVictory()
{
    stopAllUpdate();
    finishFirstGateGuides();

    // One write holds the whole victory, the grade, the next gate and the prize: a game killed
    // before the screen shows keeps all of it or, killed before the write, none of it.
    VqGameManager* fight = VqGameManager::sharedGameManager();
    // The share of hit points left sets both grade and gold; without a player the victory counts
    // as GATE_SCORE_F with no gold.
    const VqFightScore score =
        m_player ? vqScoreForHitPoints(m_player->getCurrentHP(), m_player->getTotalHP()) : VqFightScore{GATE_SCORE_F, 0};
    if (VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo()) {
        profile->updateGateInfo(fight->getGateId(), score.grade);
        profile->addGold(score.gold);
    }
    VqSaveFile::shareSaveFile()->writePlayerInfoSoon(VqSaveFile::kProfileName);   // the frame does not wait for the disk
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kWin);
    switchPriorityOnFor(kPriorityTime);

    // Kept in the outcome so that the win screen and view() read the same figures that went into
    // the profile.
    m_outcome.setPrize(score.grade, score.gold);
}

void VqGameScene::showWinScreen()
{
    m_outcome.enter(VqFightPhase::Result);
    // The grade and gold decided with the victory: what was saved is what the screen shows.
    VqWinUi* win = VqWinUi::getInstance();
    if (win) {
        win->setGateScore(m_outcome.grade());
        // m_killNum is signed: without the clamp a -1 would turn into 4294967295 in the cast.
        win->setGameResult(static_cast<unsigned>(std::max(0, VqGameManager::sharedGameManager()->m_killNum)),
                           static_cast<unsigned>(m_outcome.gold()));
        win->setFightSummary(m_stats);
    }
    // A boss's fall came seconds before: the gold of the monsters that fell with it is kept too,
    // handed over before the screen enters, which shows once it is on the disk.
    if (m_isBossGate) VqSaveFile::shareSaveFile()->writePlayerInfoSoon(VqSaveFile::kProfileName);
    if (win && pUINode) pUINode->addChild(win, VqBattleZ::kOverFight);
    showGold();
}

// A loss changes nothing in the profile and asks for no write.
void VqGameScene::onLoseEvent()
{
    stopAllUpdate();
    finishFirstGateGuides();
    m_outcome.enter(VqFightPhase::Result);
    if (VqLoseUi* lose = VqLoseUi::getInstance()) {
        if (pUINode) pUINode->addChild(lose, VqBattleZ::kOverFight);
        lose->setGameResult(static_cast<unsigned>(std::max(0, VqGameManager::sharedGameManager()->m_killNum)));
    }
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kLose);
    switchPriorityOnFor(kPriorityTime);
    // A win through checkOutcome needs an empty list, a loss does not, so the monsters still on
    // the field are halted here.
    for (const engine::Ptr<VqMonster>& monster : m_monsters.snapshot()) monster->stopMoveAndAttack();
}

void VqGameScene::switchPriorityOnFor(float seconds)
{
    // The flag belongs to the shared sound manager and stays on until updateResumeEff clears it.
    VqSoundManager::shareSoundManager()->mPriorityMode = true;
    scheduleOnce(&VqGameScene::updateResumeEff, seconds);
}

void VqGameScene::updateResumeEff(float)
{
    VqSoundManager::shareSoundManager()->mPriorityMode = false;
}
