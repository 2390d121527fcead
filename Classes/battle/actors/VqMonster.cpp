#include "battle/actors/VqMonster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <vector>

#include "app/VqGameManager.h"
#include "app/VqSoundManager.h"
#include "battle/VqBattleField.h"
#include "battle/VqBattleLayers.h"
#include "battle/VqFightStats.h"
#include "battle/VqMap.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqSkill.h"
#include "battle/fx/VqDamageFigure.h"
#include "battle/fx/VqEffect.h"
#include "battle/fx/VqGoldFigure.h"
#include "battle/fx/VqHitFlash.h"
#include "battle/fx/VqMsgTip.h"
#include "battle/rules/VqReach.h"
#include "battle/rules/VqUpgradeRules.h"
#include "data/VqDBManager.h"
#include "data/VqEffectIds.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "profile/VqPlayerInfo.h"
#include "ui/VqAnimateFactory.h"
#include "ui/VqCreate.h"

namespace {

void setTreePaused(engine::Node* node, bool paused)
{
    if (paused)
        node->pauseSchedulerAndActions();
    else
        node->resumeSchedulerAndActions();
    for (engine::Node* child : node->getChildren()) setTreePaused(child, paused);
}

constexpr engine::Vec2 kPost{400, 0};
constexpr engine::Vec2 kGoldCounter{768, 32};
constexpr float kAttackInterval = 1.0f;
constexpr float kFramesPerSecond = 60.0f;
constexpr float kGridHalfSide = 2.5f;
constexpr int kHitSparkTag = 257;
constexpr int kAntiInjuryBackLash = 5;
constexpr unsigned kFramesBetweenFigures = 8;
constexpr float kFigureSpacing = 14;       // points between the places of a monster's damage figures
constexpr float kBossFigureSpacing = 48;   // a boss's: about a figure's width, across its broad head
constexpr float kCriticalLift = 28;        // a critical figure starts this far over the others
constexpr float kBossCriticalLift = 56;
constexpr float kBarShownSeconds = 0.6f;
// The body's tint of a hit comes with each white flash, so under steady fire it shows its colours
// between; a big body or a boss only blushes, its art showing through.
constexpr engine::Color3B kHitTint{255, 0, 0};
constexpr engine::Color3B kBigBodyHitTint{255, 170, 170};
constexpr float kHitTintSeconds = 0.1f;
constexpr unsigned kBigBodyHeight = 90;   // the brutes and the bosses
constexpr float kStrickenSeconds = 0.08f;
constexpr float kStrickenTilt = 14;   // degrees it reels back in its last living frame
constexpr float kCorpseRestSeconds = 0.45f;
constexpr float kCorpseFadeSeconds = 0.6f;
constexpr engine::Color3B kCorpseColour{170, 170, 170};   // the dead sit back behind the living
constexpr int kCorpseZOrder = 1;   // under the living, over the map
constexpr float kGoldFigureRise = 64;
constexpr float kGoldFigureLeastRise = 24;
constexpr float kGoldFigureHighest = 434;   // a kill's gold figure's centre at its highest: under the time line

engine::Vec2 normalised(engine::Vec2 v)
{
    const float length = v.length();
    return length > 0 ? engine::Vec2{v.x / length, v.y / length} : engine::Vec2{};
}

}   // namespace

VqMonster* VqMonster::getInstance(VqBattleField* scene)
{
    return vqCreate(new VqMonster(), scene);
}

bool VqMonster::init(VqBattleField* scene)
{
    m_gameScene = scene;
    m_bodySprite = engine::Sprite::create();
    addChild(m_bodySprite);
    m_bloodNode = engine::Node::create();
    addChild(m_bloodNode);
    m_buffNode = engine::Node::create();
    addChild(m_buffNode);
    m_hitFlash = VqHitFlash::create();   // over the body; the bar and the buffs stand clear of it
    addChild(m_hitFlash);
    setVisible(false);
    return true;
}

void VqMonster::setLocalInfo(VqLocalMonsterInfo* info)
{
    m_localInfo = info;
    const MONSTER_LOCAL_INFO* record = info ? info->getLocalInfo() : nullptr;
    if (!record) return;
    m_hp = m_maxHp = record->mHp;
    m_height = unsigned(std::max(0, record->mHeight));
    m_hitSize = unsigned(std::max(0, record->mHitSize));
    m_speed = unsigned(std::max(0, record->mSpeed));
    m_bloodNode->setPosition(0, float(record->mHeight / 2 + 20));
    m_buffNode->setPosition(0, float(record->mHeight / 2 + 10));
    if (isBoss()) {
        setBossInfo(*record);
        return;
    }
    initBuff();   // a boss's fall drops nothing: only the others carry buffs

    m_bloodBar = engine::Sprite::create(VqResourcePaths::kMonsterHealthBar);
    if (m_bloodBar) {
        // The bar shows only for a moment after each hit, in its dark slot.
        m_bloodBarBack = engine::Sprite::create(VqResourcePaths::kMonsterHealthBack);
        if (m_bloodBarBack) {
            m_bloodBarBack->setOpacity(0);
            m_bloodNode->addChild(m_bloodBarBack);
        }
        m_bloodBar->setAnchorPoint({0, 0.5f});
        m_bloodBarWidth = unsigned(m_bloodBar->getContentSize().width);
        m_bloodBar->setPosition(-float(m_bloodBarWidth) / 2, 0);
        m_bloodBar->setOpacity(0);
        m_bloodNode->addChild(m_bloodBar);
    }
    scheduleUpdate();
}

void VqMonster::setRoadId(unsigned index, unsigned mode)
{
    m_routeIndex = index;
    m_routeMode = mode;
    initRoad();
    if (!hasRoute()) return;   // an empty road: the scene leaves the monster out and says so once
    setPosition(m_roadPoints[0]);
    m_pointIndex = 1;
    m_targetPoint = m_roadPoints[1];
    setDirectionByVector(normalised(m_targetPoint - getPosition()));
}

void VqMonster::initRoad()
{
    m_roadPoints.clear();
    VqMap* map = m_gameScene ? m_gameScene->getMap() : nullptr;
    if (!map) return;
    // Every route ends with an L-shaped approach: a corner, then a point near the post.
    engine::Vec2 start;
    if (m_routeMode == 0) {
        m_roadPoints = map->getRoadById(int(m_routeIndex));
        if (m_roadPoints.empty()) return;
        start = m_roadPoints.back();
    } else {
        start = m_gameScene->getRandomPointByRect(map->getScaleById(int(m_routeIndex)));
        m_roadPoints.push_back(start);
    }
    const engine::Vec2 end = m_gameScene->getRandomPointByPlayer();
    const bool verticalFirst = engine::Random::shared().next() % 2 == 0;
    m_roadPoints.push_back(verticalFirst ? engine::Vec2{start.x, end.y} : engine::Vec2{end.x, start.y});
    m_roadPoints.push_back(end);
}

void VqMonster::isSetShowMonsterEffect(bool show)
{
    if (!show) return;
    setVisible(true);
    engine::ActionInterval* appear = VqAnimateFactory::sharedAnimateFactory()->getEffectById(VqEffectId::kMonsterAppears);
    if (!appear) {
        activate();
        return;
    }
    m_bodySprite->runAction(engine::Sequence::create(appear, engine::CallFunc::create(this, &VqMonster::activate)));
}

void VqMonster::activate()
{
    if (!m_isAlive) return;
    if (isBoss()) {
        doBossActivity();
        return;
    }
    setVisible(true);
    m_isActive = true;
    updateStateAndDirection();
}

void VqMonster::activateAfter(float delay)
{
    scheduleOnce(&VqMonster::startActivity, delay);
}

void VqMonster::startActivity(float)
{
    activate();
}

void VqMonster::update(float dt)
{
    if (!m_isActive || !m_isAlive || !m_localInfo) return;
    showDamageFigure(false);
    collideLogic();
    if (!m_isAlive) return;
    strikeSkillLogic(dt);
    if (isAttacking()) return;
    if (isInAttackRange()) {
        m_state = MONSTER_STATE_ATTACK;
        updateStateAndDirection();
        schedule(&VqMonster::attackPlayer, kAttackInterval);
        return;
    }
    if (m_pointIndex >= m_roadPoints.size()) return;   // the route is used up out of reach: the monster stands
    if (isInGrid(m_targetPoint)) {
        setPosition(m_targetPoint);
        ++m_pointIndex;
        if (m_pointIndex < m_roadPoints.size()) {
            m_targetPoint = m_roadPoints[m_pointIndex];
            setDirectionByVector(normalised(m_targetPoint - getPosition()));
            updateStateAndDirection();
        }
        return;
    }
    // Walking is counted in frames: speeds are points per second at 60 frames per second.
    const engine::Vec2 toTarget = m_targetPoint - getPosition();
    const float step = float(m_speed) / kFramesPerSecond;
    if (step >= toTarget.length())
        setPosition(m_targetPoint);   // a long step would overshoot the waypoint
    else
        setPosition(getPosition() + normalised(toTarget) * step);
}

void VqMonster::attackPlayer(float)
{
    VqPlayer* player = m_gameScene ? m_gameScene->getPlayer() : nullptr;
    if (!player || !m_isAlive || player->isShield() || isFrozen()) return;
    if (player->isDodge()) {
        ++m_gameScene->getStats().blowsDodged;
        m_gameScene->showDodgeTip();
    } else if (player->isAntiInjury()) {
        ++m_gameScene->getStats().blowsAbsorbed;
        m_gameScene->showAntiInjuryTip();
        m_hp -= kAntiInjuryBackLash;   // never kills by itself: the next hit does
    } else {
        player->hurt(m_localInfo->getLocalInfo()->mAttack);
    }
}

bool VqMonster::collide(engine::Vec2 point) const
{
    const float half = float(m_hitSize) / 2;
    const engine::Vec2 at = getPosition();
    return point.x >= at.x - half && point.x <= at.x + half && point.y >= at.y - half && point.y <= at.y + half;
}

engine::Rect VqMonster::getHitBox() const
{
    return {getPositionX() - 5, getPositionY() - 10, 10, 20};
}

bool VqMonster::isInGrid(engine::Vec2 point) const
{
    const engine::Vec2 at = getPosition();
    return std::fabs(at.x - point.x) <= kGridHalfSide && std::fabs(at.y - point.y) <= kGridHalfSide;
}

bool VqMonster::isInAttackRange() const
{
    if (!m_localInfo) return false;
    const uint32_t range = m_localInfo->getLocalInfo()->mAttackRange;
    return vqWithinReach(getPosition(), kPost, int(std::min<uint32_t>(range, INT_MAX)));
}

void VqMonster::setDirectionByVector(engine::Vec2 unit)
{
    const double x = unit.x;
    const double y = unit.y;
    if (x > 0.6 && x < 1.4) {
        m_direction = MONSTER_DIRECTION_RIGHT;
        m_bodySprite->setFlipX(false);
    } else if (x > -1.4 && x < -0.6) {
        m_direction = MONSTER_DIRECTION_LEFT;
        m_bodySprite->setFlipX(true);
    } else if (y > -1.4 && y < -0.6) {
        m_direction = MONSTER_DIRECTION_DOWN;
    }
    // Mostly upwards or diagonal: the monster keeps the look it had.
}

bool VqMonster::isMirrored() const
{
    return m_bodySprite->isFlipX();
}

void VqMonster::updateStateAndDirection()
{
    if (!m_localInfo || isFrozen()) return;   // a frozen body stands still until it thaws
    m_bodySprite->stopActionByTag(VqAnimateFactory::kMonsterTag);
    engine::ActionInterval* animation = VqAnimateFactory::sharedAnimateFactory()->getAnimateByIDStateDirection(
        unsigned(m_localInfo->getLocalInfo()->mResId), m_state, m_direction);
    if (animation) m_bodySprite->runAction(animation);
}

void VqMonster::collideLogic()
{
    const engine::Vec2 at = getPosition();
    const engine::Rect hitBox = getHitBox();
    m_gameScene->getBulletArray().walkNear(hitBox, [&](VqBullet* bullet) {
        if (bullet->isGone() || bullet->getOwner() == VqBullet::kOwnerMonster) return true;
        if (bullet->isBeam()) {
            // The beam passes through: it hurts every monster on its line, every frame.
            if (bullet->collide(at, m_hitSize)) {
                bullet->noteHit();
                takeDamage(bullet->getAttackValue());
            }
        } else if (bullet->collide(hitBox)) {
            bullet->noteHit();
            const int damage = bullet->getAttackValue();
            const bool critical = bullet->isCritical();
            bullet->addSpecilEff();
            bullet->destroy();
            takeDamage(damage, critical);
        }
        return m_isAlive;
    });
    if (!m_isAlive) return;
    m_gameScene->getSkillArray().walk([&](VqSkill* skill) {
        if (skill->isGone() || !skill->hurtsMonstersAt(at)) return true;
        m_gameScene->getStats().noteSkillDamage(skill->getSkillId(), skill->getAttack(), m_hp);
        takeDamage(skill->getAttack());
        return m_isAlive;
    });
    if (!m_isAlive) return;
    collideWithField();
    if (!m_isAlive) return;
}

void VqMonster::strikeSkillLogic(float dt)
{
    const int skillId = m_localInfo->getLocalInfo()->mSkillId;
    if (skillId == -1 || isFrozen()) return;
    VqLocalSkillInfo* skillInfo = VqDBManager::sharedDBManager()->getLocalSkillInfoById(skillId);
    if (!skillInfo) return;
    m_skillTimer += dt;
    // A cooldown under a second would have the monster throw on every frame.
    if (!VqSkill::analysisSkillCondition(m_skillTimer, unsigned(std::max(1, skillInfo->getLocalInfo()->mCd)))) return;
    m_skillTimer = 0;
    VqSkill* skill = VqSkill::createSkill(m_gameScene, skillId);
    if (!skill) return;
    skill->setPosition(getPosition());
    skill->moveToTarget(VqPlayer::kAimOrigin, 1.0f);
    m_gameScene->getSkillArray().add(skill);
    m_gameScene->getGameNode()->addChild(skill, VqBattleZ::kSkill);
}

void VqMonster::takeDamage(int damage, bool critical)
{
    noteDamageFigure(damage, critical);
    m_hp -= damage;
    if (m_hp <= 0)
        destroy();
    else
        bloodAnimate();
}

void VqMonster::bloodAnimate()
{
    tintForHit();
    if (m_bloodBar) {
        engine::Rect rect = m_bloodBar->getTextureRect();
        const unsigned hp = unsigned(std::max(0, m_hp));
        rect.size.width = m_maxHp > 0 ? float(m_bloodBarWidth * hp) / float(m_maxHp) : 0;
        m_bloodBar->setTextureRect(rect);
        engine::Sprite* parts[] = {m_bloodBarBack.get(), m_bloodBar.get()};
        for (std::size_t i = 0; i < 2; ++i) {
            if (!parts[i]) continue;
            if (!m_barFlashes[i])
                m_barFlashes[i] = engine::Sequence::create(engine::FadeIn::create(0.01f), engine::DelayTime::create(kBarShownSeconds),
                                                           engine::FadeOut::create(1.0f));
            parts[i]->restartAction(m_barFlashes[i]);
        }
    }

    // One spark at a time: a hit while it plays lets it play on. A monster hit on every frame (a
    // crowd under a skill) would otherwise carry a dozen, each a node with its own animation.
    if (getChildByTag(kHitSparkTag)) return;
    if (VqEffect* spark = VqEffect::createEffect(m_gameScene, {30, 30}, VqEffectId::kHitSpark)) {
        spark->setRotation(45);
        addChild(spark, VqBattleZ::kSkill, kHitSparkTag);
    }
}

void VqMonster::tintForHit()
{
    if (!m_hitFlash->show(*m_bodySprite)) return;
    const bool big = isBoss() || m_height >= kBigBodyHeight;
    const engine::Color3B hit = big ? kBigBodyHitTint : kHitTint;
    const engine::Color3B rest = restingColour();
    m_bodySprite->stopActionByTag(kVqTintActionTag);
    m_bodySprite->setColor(hit);
    engine::Action* tint = m_bodySprite->runAction(
        engine::Sequence::create(engine::DelayTime::create(kHitTintSeconds), engine::TintTo::create(0, rest.r, rest.g, rest.b)));
    tint->setTag(kVqTintActionTag);
}

void VqMonster::destroy()
{
    if (!m_isAlive) return;
    const engine::Ptr<VqMonster> keepAlive(this);   // the list and the layer let go of it below
    const MONSTER_LOCAL_INFO* record = m_localInfo->getLocalInfo();
    const engine::Vec2 at = getPosition();
    m_isAlive = false;
    m_isActive = false;
    unscheduleUpdate();
    unschedule(&VqMonster::attackPlayer);

    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    if (record->mId > 12010 && record->mId <= 12016)
        sound->playEffById(VqSound::kBigMonsterDies);
    else if (record->mId <= 12010)
        sound->playEffById(VqSound::kWalkerDies);

    dropCarriedBuff(at);
    showDamageFigure(true);
    leaveCorpse();
    engine::Node* gameNode = m_gameScene->getGameNode();
    if (VqEffect* death = VqEffect::createEffect(m_gameScene, at, unsigned(record->mDieEffId), true))
        gameNode->addChild(death, VqBattleZ::kSkill);

    payGold(*record, at);
    VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo();
    if (record->mMissionType == 1)
        profile->addMissionDog();
    else if (record->mMissionType == 0)
        profile->addMissionWalker();

    m_gameScene->getMonsterArray().remove(this);
    removeFromParentAndCleanup(true);

    VqGameManager* fight = VqGameManager::sharedGameManager();
    ++fight->m_killNum;
    const bool headshot = engine::Random::shared().next() % 3 == 0;
    m_gameScene->addRageForKill(headshot);
    if (headshot) {
        ++fight->m_headshotStreak;
        ++m_gameScene->getStats().headshots;
        if (engine::Sprite* picture = engine::Sprite::create(VqResourcePaths::kHeadshotTip)) {
            VqMsgTip* tip = VqMsgTip::createMsgTip(m_gameScene, at, picture);
            if (tip) {
                tip->setNumsShow(fight->m_headshotStreak);
                gameNode->addChild(tip, VqBattleZ::kSkill);
            }
        }
    }
}

void VqMonster::noteDamageFigure(int damage, bool critical)
{
    if (critical)
        flyDamageFigure(damage, true);   // a critical hit rises on its own, never summed into the others
    else
        m_figureDamage += std::max(0, damage);
}

void VqMonster::showDamageFigure(bool now)
{
    ++m_framesSinceFigure;
    if (m_figureDamage <= 0 || (!now && m_framesSinceFigure < kFramesBetweenFigures)) return;
    flyDamageFigure(m_figureDamage, false);
    m_figureDamage = 0;
    m_framesSinceFigure = 0;
}

void VqMonster::flyDamageFigure(int damage, bool critical)
{
    // Each ordinary figure rises from the next place across the head, in an order that keeps the
    // ones that follow each other apart: under steady fire they rise side by side, not in one
    // stack. A critical one rises alone, higher, over their middle.
    constexpr int kPlaces[] = {0, 2, -1, 1, -2};
    const bool boss = isBoss();
    engine::Vec2 at = getPosition() + engine::Vec2{0, boss ? 60.0f : float(m_height) / 2};
    if (critical)
        at.y += boss ? kBossCriticalLift : kCriticalLift;
    else
        at.x += (boss ? kBossFigureSpacing : kFigureSpacing) * float(kPlaces[m_figuresShown++ % std::size(kPlaces)]);
    vqFlyDamageFigure(m_gameScene->getGameNode(), at, damage, critical);
}

void VqMonster::leaveCorpse()
{
    engine::SpriteFrame* frame = m_bodySprite->displayFrame();
    engine::Sprite* corpse = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
    if (!corpse) return;
    // Stricken in its last living frame it reels back, then falls on its back away from the way it
    // faced (either way, a cosmetic draw, when it walked down) and lies still a moment.
    const bool facedLeft = m_direction == MONSTER_DIRECTION_DOWN ? engine::Random::cosmetic().below(2) == 0 : m_bodySprite->isFlipX();
    corpse->setFlipX(m_bodySprite->isFlipX());
    corpse->setPosition(getPosition());
    m_gameScene->getGameNode()->addChild(corpse, kCorpseZOrder);
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::RotateBy::create(kStrickenSeconds, facedLeft ? kStrickenTilt : -kStrickenTilt));
    if (engine::ActionInterval* fall = VqAnimateFactory::sharedAnimateFactory()->getMonsterDeath(unsigned(m_localInfo->getLocalInfo()->mResId))) {
        steps.push_back(engine::CallFuncN::create([facedLeft](engine::Node* node) {
            auto* body = static_cast<engine::Sprite*>(node);
            body->setRotation(0);
            body->setFlipX(facedLeft);   // the drawn fall faces right
        }));
        steps.push_back(fall);
    }
    steps.push_back(engine::TintTo::create(0, kCorpseColour.r, kCorpseColour.g, kCorpseColour.b));
    steps.push_back(engine::DelayTime::create(kCorpseRestSeconds));
    steps.push_back(engine::FadeOut::create(kCorpseFadeSeconds));
    steps.push_back(engine::CallFuncN::create([](engine::Node* node) { node->removeFromParent(); }));
    corpse->runAction(engine::Sequence::create(steps));
}

void VqMonster::payGold(const MONSTER_LOCAL_INFO& record, engine::Vec2 at)
{
    engine::Node* uiNode = m_gameScene->getUINode();
    if (VqEffect* coin = VqEffect::createEffect(m_gameScene, at, VqEffectId::kCoin)) {
        uiNode->addChild(coin, VqBattleZ::kSkill);
        coin->moveToTarget(kGoldCounter, 1.5f);
    }
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kCoin);
    // The extra-gold upgrade may pay the kill twice.
    VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo();
    const int gold = vqKillGold(record.mGold, engine::Random::shared().next(), profile->getLocalInfo()->mUpValue8);
    m_gameScene->getStats().addKillGold(record.mGold, gold);
    // It rises from the body, but never over the time line: one killed near the top rises less.
    const engine::Vec2 from{at.x, std::min(at.y, kGoldFigureHighest - kGoldFigureLeastRise)};
    vqFlyGoldFigure(uiNode, from, gold, engine::MoveBy::create(0.8f, {0, std::min(kGoldFigureRise, kGoldFigureHighest - from.y)}));
    profile->addGold(gold);
}

void VqMonster::stopMoveAndAttack()
{
    m_isPaused = true;
    // Everything of it waits: the body, the health bar and buff icons, the sparks of the last hits,
    // a walker's start and a boss's visit, barrage and fall.
    setTreePaused(this, true);
    if (isBoss()) return;
    unscheduleUpdate();
    unschedule(&VqMonster::attackPlayer);
}

void VqMonster::resumeMoveAndAttack()
{
    if (!m_isAlive) return;
    m_isPaused = false;
    setTreePaused(this, false);
    if (isBoss()) return;
    scheduleUpdate();
    if (isAttacking()) schedule(&VqMonster::attackPlayer, kAttackInterval);
}

engine::Vec2 VqMonster::getVelocity() const
{
    if (isBoss()) return m_isActive && !m_isPaused ? m_bossVelocity : engine::Vec2{};
    if (!m_isActive || !m_isAlive || m_isPaused || isAttacking() || m_pointIndex >= m_roadPoints.size()) return {};
    return normalised(m_targetPoint - getPosition()) * float(m_speed);
}
