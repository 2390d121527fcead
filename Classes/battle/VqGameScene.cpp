/*
 * Brings a fight up, keeps its display current and serves its actors. Loading the layout fills the
 * bound nodes and button handlers, and the loaded callback then runs setUpFight once. That builds
 * the map, covers, player, skill buttons and weapons in an order where later steps use what
 * earlier ones made, and starts the fight last. From then on updateLayer refreshes depth and hit
 * points, while actors call in for random points, tips, the shake and the monster freeze. Bound
 * nodes may be missing from a layout, so most uses test them first. Leaving the tree stops the
 * timers and empties the actor lists.
 */
#include "battle/VqGameScene.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/VqGameManager.h"
#include "app/VqSoundManager.h"
#include "battle/VqBattleLayers.h"
#include "battle/VqMap.h"
#include "battle/actors/VqBuff.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqGirl.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqProp.h"
#include "battle/actors/VqSkill.h"
#include "battle/actors/VqWeapon.h"
#include "battle/fx/VqPostAlarm.h"
#include "battle/rules/VqReach.h"
#include "battle/screens/VqPauseUi.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "menu/VqGuideUi.h"
#include "profile/VqSaveFile.h"
#include "ui/VqCreate.h"

namespace {

const char* const kSource = "Classes/battle/VqGameScene";

constexpr int kPlayerTag = 1027;
// The two tip tags must differ: showTip removes whatever child of pUINode carries the tag before
// it adds a new tip, so a shared tag would make one kind of tip wipe out the other.
constexpr int kDodgeTipTag = 12;
constexpr int kAntiInjuryTipTag = 11;
constexpr int kShakeTag = 0x5a4b;
// Width of the health bar's texture rectangle at full hit points; setPlayerScale multiplies it by
// the share that is left.
constexpr float kFullHealthWidth = 114;
constexpr int kPostAlarmZ = 1020;   // over the HUD, under the result screens

VqPlayerInfo* profile()
{
    return VqDBManager::sharedDBManager()->getPlayerInfo();
}

}   // namespace

engine::Scene* VqGameScene::getInstance()
{
    // The scene is returned even when the layout cannot be read; it is then empty, so callers get
    // a scene but not necessarily a battle layer in it.
    engine::Scene* scene = engine::Scene::create();
    if (VqGameScene* layer = vqReadScreen<VqGameScene, VqGameSceneLoader>("VqGameScene", VqResourcePaths::kBattleLayout))
        scene->addChild(layer);
    return scene;
}

VqGameScene::VqGameScene() : VqNodeStack(this)
{
}

VqGameScene* VqGameScene::create()
{
    return vqCreate(new VqGameScene());
}

bool VqGameScene::init()
{
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setTouchPriority(kVqScreenTouchPriority);
    setKeypadEnabled(true);
    return true;
}

void VqGameScene::onExit()
{
    // The phase changes before anything is torn down, so whatever asks allows() during the rest of
    // the exit already sees a fight that has been left.
    m_outcome.enter(VqFightPhase::Left);
    stopAllUpdate();
    unscheduleAllSelectors();
    // The actors point back at this layer without owning it; dropping the lists here leaves no
    // actor alive once the fight's tree is gone.
    m_monsters.clear();
    m_bullets.clear();
    m_skills.clear();
    m_buffs.clear();
    m_props.clear();
    m_girls.clear();
    m_effectPool.clear();
    Layer::onExit();
}

// ---------------------------------------------------------------------------------------------
// Layout

engine::MenuHandler VqGameScene::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    return vqFindHandler<VqGameScene>(handlerName, {
                                                       {"nextWeaponEvent", &VqGameScene::nextWeaponEvent},
                                                       {"previousWeaponEvent", &VqGameScene::previousWeaponEvent},
                                                       {"onBaoEvent", &VqGameScene::onBaoEvent},
                                                       {"onPauseEvent", &VqGameScene::onPauseEvent},
                                                   });
}

// The calls are tried in order and the chain ends at the first one that returns true, so a member
// name is matched at most once. A new layout member needs both a field in the header and a line
// here.
bool VqGameScene::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    return vqBindMember(name, "pUINode", node, pUINode, kSource, __LINE__) ||
           vqBindMember(name, "pGameNode", node, pGameNode, kSource, __LINE__) ||
           vqBindMember(name, "pCurWeaponIcon", node, pCurWeaponIcon, kSource, __LINE__) ||
           vqBindMember(name, "pSkillOne", node, pSkillOne, kSource, __LINE__) ||
           vqBindMember(name, "pSkillTwo", node, pSkillTwo, kSource, __LINE__) ||
           vqBindMember(name, "pSkillThree", node, pSkillThree, kSource, __LINE__) ||
           vqBindMember(name, "pProgressOne", node, pProgressOne, kSource, __LINE__) ||
           vqBindMember(name, "pProgressTwo", node, pProgressTwo, kSource, __LINE__) ||
           vqBindMember(name, "pProgressThree", node, pProgressThree, kSource, __LINE__) ||
           vqBindMember(name, "pPlayerBlood", node, pPlayerBlood, kSource, __LINE__) ||
           vqBindMember(name, "monsterProgressBar", node, monsterProgressBar, kSource, __LINE__) ||
           vqBindMember(name, "pBaoBar", node, pBaoBar, kSource, __LINE__) ||
           vqBindMember(name, "pBaoButton", node, pBaoButton, kSource, __LINE__) ||
           vqBindMember(name, "pGoldNumLabel", node, pGoldNumLabel, kSource, __LINE__) ||
           vqBindMember(name, "pHpLabel", node, pHpLabel, kSource, __LINE__) ||
           vqBindMember(name, "pHeDanCountLabel", node, pHeDanCountLabel, kSource, __LINE__) ||
           vqBindMember(name, "pBaoFx", node, pBaoFx, kSource, __LINE__) ||
           vqBindMember(name, "pSkillOneFx", node, pSkillOneFx, kSource, __LINE__) ||
           vqBindMember(name, "pSkillTwoFx", node, pSkillTwoFx, kSource, __LINE__) ||
           vqBindMember(name, "pSkillThreeFx", node, pSkillThreeFx, kSource, __LINE__);
}

void VqGameScene::onLayoutLoaded(engine::Node*)
{
    // The flag makes set-up run a single time: a second loaded callback would otherwise add
    // another map, player and set of covers to the same layer.
    if (m_fightSetUp) return;
    m_fightSetUp = true;
    setUpFight();
}

void VqGameScene::keyBackClicked()
{
    onPauseEvent(nullptr);   // a decided fight ignores it: its result screen has its own way out
}

void VqGameScene::enableBackKey(float)
{
    setKeypadEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void VqGameScene::setUpFight()
{
    // A layout without the two layers still gets a working battlefield and HUD.
    if (!pGameNode) {
        pGameNode = engine::Node::create();
        addChild(pGameNode);
    }
    if (!pUINode) {
        pUINode = engine::Node::create();
        addChild(pUINode);
    }

    // The parity of one random draw picks the track: an odd number plays B, an even one A.
    const bool secondMusic = engine::Random::shared().next() % 2 == 1;
    VqSoundManager::shareSoundManager()->playMusicById(secondMusic ? VqSound::kBattleMusicB : VqSound::kBattleMusicA);

    // Everything below depends on the gate record. Without it the method returns with the music
    // playing but no map, no player and startFight never called from here.
    VqLocalGateInfo* gate = VqGameManager::sharedGameManager()->getGateInfo();
    if (!gate) {
        engine::log("battle: gate %u has no record, no fight", VqGameManager::sharedGameManager()->getGateId());
        return;
    }
    m_map = VqMap::getInstance(VqResourcePaths::format(VqResourcePaths::kBattleMapPattern, gate->getLocalInfo()->mMapId).c_str());
    if (m_map) pGameNode->addChild(m_map);
    m_postAlarm = VqPostAlarm::create(m_map);
    pUINode->addChild(m_postAlarm, kPostAlarmZ);

    m_darkLayer = engine::LayerColor::create({0, 0, 0, 200}, 800, 480);
    m_darkLayer->setVisible(false);
    pGameNode->addChild(m_darkLayer);

    // Needs m_map, whose cover objects it reads, so it has to follow the map's creation.
    placeCovers();

    m_player = VqPlayer::create(this);
    if (m_player) {
        m_player->setPosition(400, 10);
        // The player hangs on the HUD node, not the battlefield, so shakeGameNode moves the field
        // behind the soldier without moving the soldier.
        pUINode->addChild(m_player, 0, kPlayerTag);
    }

    setUpSkillButtons();

    // The weapon owns the choice of label and may have none. The bubble goes on the battlefield
    // node, hidden at first, and therefore shakes with the field, unlike the player.
    if (m_player && m_player->getWeapon())
        if (engine::Label* bubble = m_player->getWeapon()->getDialogueLabel()) {
            bubble->setPosition(400, 130);
            bubble->setVisible(false);
            pGameNode->addChild(bubble);
        }

    // Comes after the player exists, because it changes that player's weapon, and before
    // startFight, so the fight begins with the chosen weapon and its fire interval in place.
    setUpFightWeapons();
    showHitPoints();

    startFight();

    for (engine::ParticleSystem* sparkles : {pBaoFx.get(), pSkillOneFx.get(), pSkillTwoFx.get(), pSkillThreeFx.get()})
        if (sparkles) sparkles->stopSystem();

    // The guide appears only on the first gate and only while the profile's step is still 0.
    VqPlayerInfo* player = profile();
    if (player && player->getStep() == 0 && VqGameManager::sharedGameManager()->getGateId() == VqPlayerInfo::kFirstGateId)
        if (VqGuideUi* guide = VqGuideUi::getInstance(VqResourcePaths::kBattleGuideLayout)) pUINode->addChild(guide);

    // The rage bar shows from the start, empty; its button and sparkles wait for a full bar.
    showRageBar();
    if (pBaoButton) pBaoButton->setVisible(false);
    if (pBaoFx) pBaoFx->setVisible(false);
}

void VqGameScene::placeCovers()
{
    if (!m_map) return;
    // The gate record is not tested here: setUpFight, which calls this, has already returned if
    // there was none.
    const int mapId = VqGameManager::sharedGameManager()->getGateInfo()->getLocalInfo()->mMapId;
    for (const VqMap::Object* cover : m_map->getCovers()) {
        // Map attributes are text. atoi yields 0 for text that does not start with a number, so
        // such an id looks up picture 0 and such a coordinate lands at 0.
        const int coverId = std::atoi(cover->get("coverId").c_str());
        engine::Sprite* sprite = engine::Sprite::create(VqResourcePaths::format(VqResourcePaths::kCoverPicturePattern, coverId));
        if (!sprite) {
            engine::log("%d.tmx err...coverId null", mapId);
            continue;
        }
        // The map's x and y name the picture's lower left corner, so the anchor is moved there
        // from the centre.
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(std::atoi(cover->get("x").c_str()), std::atoi(cover->get("y").c_str()));
        m_covers.emplace_back(sprite);
        pGameNode->addChild(sprite, VqBattleZ::kCover);
    }
}

void VqGameScene::setUpFightWeapons()
{
    VqPlayerInfo* player = profile();
    if (!player || !m_player || !m_player->getWeapon()) return;
    // A reference into the profile, not a copy: the assignment below replaces the fight list in
    // the profile itself and leaves the equipped list as it was.
    PLAYER_LOCAL_INFO& info = *player->getLocalInfo();
    info.mFightWeapons = info.mEquipWeapons;
    // The remembered index may point past a list that has since shrunk: the last weapon is taken.
    const int count = static_cast<int>(info.mFightWeapons.size());
    // With three weapons, a remembered index of 1 stays 1, while 5 or a negative one becomes 2.
    // With an empty list count - 1 gives -1, and the starting weapon is used below.
    m_weaponIndex = info.mCurWeaponIdx >= 0 && info.mCurWeaponIdx < count ? info.mCurWeaponIdx : count - 1;
    const unsigned weaponId =
        m_weaponIndex >= 0 ? info.mFightWeapons[static_cast<std::size_t>(m_weaponIndex)] : VqPlayerInfo::kStartingWeaponId;
    // An id of 0 marks an empty choice and leaves the player's current weapon alone. The dialogue,
    // interval and icon are set up afterwards so that they follow the weapon now held.
    if (weaponId != 0) m_player->getWeapon()->changeWeaponById(weaponId);
    setUpDialogue();
    updateFireInterval();
    updateCurWeaponSIcon();
}

// ---------------------------------------------------------------------------------------------
// The HUD routine

void VqGameScene::updateLayer(float dt)
{
    setMonsterZorder();
    showHitPoints();

    // Frame times add up here, and once they pass two seconds the shared headshot streak is
    // cleared and the count starts again from zero.
    m_headshotTimer += dt;
    if (m_headshotTimer > 2.0f) {
        m_headshotTimer = 0;
        VqGameManager::sharedGameManager()->m_headshotStreak = 0;
    }
}

// Sorts by the height of a monster's feet, so that those lower on the screen are drawn in front. A
// monster 80 high at y 200 gets 1000 - (200 - 40) = 840; at y 100 it gets 940 and covers the
// first. A monster without a record counts as an ordinary one of height 0.
void VqGameScene::setMonsterZorder()
{
    for (const engine::Ptr<VqMonster>& monster : m_monsters.items()) {
        VqLocalMonsterInfo* info = monster->getLocalInfo();
        if (info && info->getLocalInfo()->mType == 1) continue;   // bosses keep their place
        const int half = info ? info->getLocalInfo()->mHeight / 2 : 0;
        const int z = static_cast<int>(1000 - (monster->getPositionY() - static_cast<float>(half)));
        // The order is set only when it has changed, since this runs for the whole list every
        // frame.
        if (monster->getZOrder() != z) monster->setZOrder(z);
    }
    setFieldZorder();
}

void VqGameScene::setPlayerScale()
{
    if (!pPlayerBlood || !m_player) return;
    const int total = m_player->getTotalHP();
    // A total of 0 gives an empty bar instead of a division by zero. With 50 of 200 hit points the
    // share is 0.25 and the bar 28.5 wide.
    const float share = total > 0 ? static_cast<float>(static_cast<double>(m_player->getCurrentHP()) / total) : 0.0f;
    // The bar is shortened by cropping its texture rectangle, so the picture is cut off at the
    // right rather than squeezed. The same share goes to the post's alarm.
    engine::Rect rect = pPlayerBlood->getTextureRect();
    rect.size.width = kFullHealthWidth * share;
    pPlayerBlood->setTextureRect(rect);
    if (m_postAlarm) m_postAlarm->setHealthShare(share);
}

// ---------------------------------------------------------------------------------------------
// Services for the actors

engine::Vec2 VqGameScene::getRandomPointByRect(const engine::Rect& rect)
{
    // The two draws are separate statements because C++ does not fix the order in which call
    // arguments are evaluated; written inside the call, the same random sequence could give
    // different points on different builds.
    const uint32_t r1 = engine::Random::shared().next();
    const uint32_t r2 = engine::Random::shared().next();
    return vqPointInRect(rect, r1, r2);
}

engine::Vec2 VqGameScene::getRandomPointByCircle(engine::Vec2 center, int radius)
{
    const uint32_t r1 = engine::Random::shared().next();
    const uint32_t r2 = engine::Random::shared().next();
    return vqPointOnCircle(center, radius, r1, r2);
}

engine::Vec2 VqGameScene::getRandomPointByPlayer()
{
    // The centre is the middle of the bottom edge of the 800 wide field, just below the player,
    // who stands at (400, 10).
    return getRandomPointByCircle({400, 0}, 100);
}

bool VqGameScene::isPtInPolygon(engine::Vec2 point, const std::vector<engine::Vec2>& polygon) const
{
    return VqMap::isPtInPolygon(point, polygon);
}

void VqGameScene::shakeGameNode()
{
    if (!pGameNode) return;
    // A new shake replaces the one running, from the origin, so the battlefield always settles home.
    pGameNode->stopActionByTag(kShakeTag);
    pGameNode->setPosition(0, 0);
    // Five moves of 0.04 s make a shake of 0.2 s. The targets are absolute positions and the last
    // is the origin, so the offsets do not add up.
    engine::Action* shake = pGameNode->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.04f, {-8, 6}), engine::MoveTo::create(0.04f, {8, -6}), engine::MoveTo::create(0.04f, {-6, -4}),
        engine::MoveTo::create(0.04f, {6, 4}), engine::MoveTo::create(0.04f, {0, 0})));
    // This tag is what stopActionByTag looks for at the next shake; without it the old shake would
    // keep running against the new one.
    shake->setTag(kShakeTag);
}

void VqGameScene::showDodgeTip()
{
    showTip(kDodgeTipTag, VqResourcePaths::kDodgeTip, 100);
}

void VqGameScene::showAntiInjuryTip()
{
    // Shown 40 higher than the dodge tip, so the two can be on screen together without starting at
    // the same spot.
    showTip(kAntiInjuryTipTag, VqResourcePaths::kNoDamageTip, 140);
}

void VqGameScene::showTip(int tag, const char* picture, float height)
{
    if (!pUINode) return;
    if (pUINode->getChildByTag(tag)) pUINode->removeChildByTag(tag);   // the last tip may have faded already
    engine::Sprite* tip = engine::Sprite::create(picture);
    if (!tip) return;
    // Rises a little over the soldier's head, then fades: a blow that did no harm.
    tip->setPosition(400, height);
    pUINode->addChild(tip, 0, tag);
    // The steps last 0.1, 0.3 and 0.1 s, so a tip lives half a second and then takes itself off
    // the HUD. The last step uses the node it is handed, so nothing here has to keep a pointer to
    // the tip.
    tip->runAction(engine::Sequence::create(engine::MoveBy::create(0.1f, {0, 24}), engine::DelayTime::create(0.3f),
                                            engine::FadeOut::create(0.1f),
                                            engine::CallFuncN::create([](engine::Node* node) { node->removeFromParent(); })));
}

void VqGameScene::stopMonsterMoveAndAttack(bool sparesBosses)
{
    // Loops over a snapshot, so the list may change while monsters are being stopped.
    for (const engine::Ptr<VqMonster>& monster : m_monsters.snapshot()) {
        VqLocalMonsterInfo* info = monster->getLocalInfo();
        if (sparesBosses && info && info->getLocalInfo()->mType == 1) continue;
        monster->stopMoveAndAttack();
    }
    // No new waves come while the monsters are held. Stopping updateLayer also halts the depth
    // sort, the hit point display and the headshot timer until resumeMonsterMoveAndAttack
    // schedules them again.
    unschedule(&VqGameScene::updateWave);
    unschedule(&VqGameScene::updateLayer);
}

void VqGameScene::resumeMonsterMoveAndAttack()
{
    // Every listed monster is resumed, including bosses that the stop may have spared, as nothing
    // records which ones were stopped.
    for (const engine::Ptr<VqMonster>& monster : m_monsters.snapshot()) monster->resumeMoveAndAttack();
    schedule(&VqGameScene::updateWave);
    schedule(&VqGameScene::updateLayer);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void VqGameScene::onPauseEvent(engine::Ref*)
{
    if (!allows(VqFightAct::Pause)) return;               // decided: the result screen comes
    if (engine::Director::shared()->isPaused()) return;   // already paused: a guide or the dialog is open
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    sound->mPriorityMode = false;
    sound->playEffById(VqSound::kClick);
    // The profile is written before the game halts, so its present state is on disk even if the
    // player does not return from the dialog.
    VqSaveFile::shareSaveFile()->writePlayerInfo(VqSaveFile::kProfileName);
    engine::Director::shared()->pause();
    if (VqPauseUi* pause = VqPauseUi::getInstance()) pause->showDialog(this);
    // The back key that closes the dialog reaches this layer too: it listens again once the fight
    // runs on.
    setKeypadEnabled(false);
    // The zero delay still waits for the scheduler's next tick, and the scheduler stands still
    // while the director is paused.
    scheduleOnce(&VqGameScene::enableBackKey, 0);
}
