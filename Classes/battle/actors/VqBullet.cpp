/*
 * Moves projectiles and decides when they leave the field. init() loads the record and picks the
 * timer: pellets run updateSanDan(), the others update(). Both advance by speed times dt along the
 * heading, cosine for x and sine for y, and report the move to the scene's bullet list; the
 * creator has to set the heading and position. Obstacles and props are tested here, while the
 * collide() overloads answer callers that test other targets. Every removal ends in sanDestroy(),
 * which takes the bullet out of the list and the layer once.
 */
#include "battle/actors/VqBullet.h"

#include <cmath>
#include <cstdlib>

#include "app/VqSoundManager.h"
#include "battle/VqBattleField.h"
#include "battle/VqBattleLayers.h"
#include "battle/VqFightStats.h"
#include "battle/VqMap.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqProp.h"
#include "battle/actors/VqSkill.h"
#include "battle/actors/VqWeapon.h"
#include "battle/fx/VqEffectPool.h"
#include "battle/fx/VqHuoXingFx.h"
#include "battle/rules/VqBeam.h"
#include "battle/rules/VqHeadings.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "ui/VqAnimateFactory.h"
#include "ui/VqCreate.h"

namespace {

constexpr const char* kSource = "Classes/battle/actors/VqBullet";
constexpr int kBeamBullet = 10114;
constexpr int kScatterBullets[] = {10103, 10111};
constexpr int kExplosiveWeapons[] = {10006, 10009, 10015};
constexpr int kBlastSkill = 13016;
constexpr float kScreenWidth = 800, kScreenHeight = 480;
// A pellet shows itself this far beyond the muzzle flash point, and stays that long.
constexpr double kPelletReach = 60;
constexpr float kPelletFlashSeconds = 0.1f;
// The pellet's flash point lies this far beyond the weapon's height in the player.
constexpr double kPelletMuzzle = 50;
// Bullets are drawn half as large again as they collide, so the eye can follow them.
constexpr float kShownScale = 1.5f;

template <std::size_t N>
bool isOneOf(int id, const int (&ids)[N])
{
    for (int candidate : ids)
        if (candidate == id) return true;
    return false;
}

bool isOffScreen(engine::Vec2 p)
{
    // The edges themselves still count as on screen: x = 800 stays, anything beyond it leaves.
    return p.x < 0 || p.x > kScreenWidth || p.y > kScreenHeight || p.y < 0;
}

int weaponAttack(VqBattleField* scene)
{
    // Any missing link, from the scene down to the weapon's record, gives an attack of 0.
    VqPlayer* player = scene ? scene->getPlayer() : nullptr;
    VqWeapon* weapon = player ? player->getWeapon() : nullptr;
    VqLocalWeaponInfo* info = weapon ? weapon->getLocalInfo() : nullptr;
    return info && info->getLocalInfo() ? info->getLocalInfo()->mAttack : 0;
}

}   // namespace

VqBullet* VqBullet::createBullet(VqBattleField* scene, int bulletId)
{
    return vqCreate(new VqBullet(), scene, bulletId);
}

bool VqBullet::init(VqBattleField* scene, int bulletId)
{
    m_gameScene = scene;
    m_localInfo = VqDBManager::sharedDBManager()->getLocalBulletInfoById(bulletId);
    // Without a record the bullet id itself serves as the picture's id.
    const int resId = m_localInfo && m_localInfo->getLocalInfo() ? m_localInfo->getLocalInfo()->mResId : bulletId;
    m_bulletRes =
        VqAnimateFactory::sharedAnimateFactory()->addSpriteFromPlist(VqResourcePaths::bulletFrame(resId), VqResourcePaths::kBulletSheet);
    // A frame missing from the sheet still leaves a bullet that flies and collides, unseen.
    if (!m_bulletRes) m_bulletRes = engine::Sprite::create();
    addChild(m_bulletRes);
    // isScatter() and isBeam() read the record, so it has to be loaded before this choice. A
    // pellet starts hidden and is shown by updateSanDan().
    if (isScatter()) {
        m_bulletRes->setVisible(false);
        schedule(&VqBullet::updateSanDan);
    } else {
        scheduleUpdate();
        if (!isBeam()) addTracer();
    }
    // Read once at creation: a weapon change while the bullet is in flight does not alter its
    // damage. Callers can replace it with setAttackValue().
    m_attackValue = weaponAttack(scene);
    return true;
}

void VqBullet::addTracer()
{
    // Hits are tested on the picture's own size, which scaling leaves alone.
    m_bulletRes->setScale(kShownScale);
    m_tracer = engine::Sprite::create(VqResourcePaths::kBulletTracer);
    if (!m_tracer) return;
    // Anchored at the middle of its top edge, the streak hangs down from its position and so
    // trails the bullet when the node is turned.
    m_tracer->setAnchorPoint({0.5f, 1});
    // For a picture 20 high this is -20 * 1.5 * 0.3 = -9. The enlarged picture reaches down to
    // -15, so the streak's top lies hidden behind its lower end and no gap shows.
    m_tracer->setPosition(0, -m_bulletRes->getContentSize().height * kShownScale * 0.3f);
    addChild(m_tracer, -1);
}

void VqBullet::showCritical()
{
    m_isCritical = true;
    m_bulletRes->setColor({255, 90, 60});
    if (m_tracer) m_tracer->setColor({255, 110, 70});
}

bool VqBullet::isBeam() const
{
    return m_localInfo && m_localInfo->getLocalInfo() && m_localInfo->getLocalInfo()->mId == kBeamBullet;
}

bool VqBullet::isScatter() const
{
    return m_localInfo && m_localInfo->getLocalInfo() && isOneOf(m_localInfo->getLocalInfo()->mId, kScatterBullets);
}

bool VqBullet::isExplosive() const
{
    // Compares the record's weapon id, not the bullet's own id as the two tests above do.
    return m_localInfo && m_localInfo->getLocalInfo() && isOneOf(m_localInfo->getLocalInfo()->mWeaponId, kExplosiveWeapons);
}

void VqBullet::setSinCos(double sin, double cos)
{
    m_sin = sin;
    m_cos = cos;
}

float VqBullet::updatePtDir()
{
    const float degrees = vqDegreesFromSinCos(m_sin, m_cos);
    setRotation(degrees);
    return degrees;
}

void VqBullet::update(float dt)
{
    if (m_gone || !m_localInfo) return;
    const double step = double(m_localInfo->getLocalInfo()->mSpeed) * dt;
    setPosition(float(getPositionX() + step * m_cos), float(getPositionY() + step * m_sin));
    if (m_gameScene) m_gameScene->getBulletArray().moved(this);
    // The order matters: isCollideWithObstacle() also shows the impact, so a bullet that is
    // already off screen leaves without a spark or a blast.
    if (isOffScreen(getPosition()) || isCollideWithObstacle()) {
        destroy();
        return;
    }
    if (hitProps()) destroy();
}

bool VqBullet::hitProps()
{
    if (!m_gameScene) return false;
    bool hit = false;
    VqActorList<VqProp>& props = m_gameScene->getPropArray();
    // Walks a snapshot because an attack may take props out of the live list; the check against
    // that list then skips those already gone. Each prop containing the bullet's position takes
    // the full attack value.
    for (const engine::Ptr<VqProp>& prop : props.snapshot()) {
        if (!props.contains(prop) || !prop->collide(getPosition())) continue;   // only a standing prop is hit
        prop->beAttacked(m_attackValue);
        hit = true;
    }
    return hit;
}

void VqBullet::updateSanDan(float dt)
{
    if (m_gone || !m_localInfo) return;
    engine::Vec2 flashPoint = getPosition();
    if (VqPlayer* player = m_gameScene ? m_gameScene->getPlayer() : nullptr) {
        // The flash point is recomputed at each step, so it follows a moving player. With the
        // weapon at 70, or with none, it lies 70 + 50 = 120 points from the player along the
        // pellet's heading.
        const double weaponHeight = player->getWeapon() ? player->getWeapon()->getPositionY() : 70;
        const double reach = weaponHeight + kPelletMuzzle;
        flashPoint = {float(player->getPositionX() + reach * m_cos), float(player->getPositionY() + reach * m_sin)};
    }
    const double step = double(m_localInfo->getLocalInfo()->mSpeed) * dt;
    setPosition(float(getPositionX() + step * m_cos), float(getPositionY() + step * m_sin));
    if (m_gameScene) m_gameScene->getBulletArray().moved(this);
    hitProps();   // a pellet wears props down and flies on
    const double dx = double(getPositionX()) - flashPoint.x, dy = double(getPositionY()) - flashPoint.y;
    // Up to and including 60 points from the flash point the pellet stays hidden and flies on.
    if (std::sqrt(dx * dx + dy * dy) <= kPelletReach) return;
    m_bulletRes->setVisible(true);
    showSpark();
    // Calls sanDestroy() directly, since destroy() ignores pellets.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kPelletFlashSeconds), engine::CallFunc::create(this, &VqBullet::sanDestroy)));
    // Ends the flight: the pellet stands still for its 0.1 s flash and wears down no more props,
    // yet remains in the bullet list until sanDestroy().
    unschedule(&VqBullet::updateSanDan);
}

bool VqBullet::collide(const engine::Rect& rect) const
{
    if (!m_bulletRes) {
        engine::logAssertion("m_bulletRes = null", "collide", kSource, __LINE__);
        return false;
    }
    return getHitRect().intersectsRect(rect);
}

engine::Rect VqBullet::getHitRect() const
{
    // The rectangle is centred on the position and uses the unscaled picture size.
    const engine::Size size = m_bulletRes ? m_bulletRes->getContentSize() : engine::Size{};
    return {getPositionX() - size.width / 2, getPositionY() - size.height / 2, size.width, size.height};
}

bool VqBullet::collide(engine::Vec2 point, unsigned width) const
{
    // Whole-number arithmetic: a picture 33 high gives a half length of 16.
    const int halfLength = (m_bulletRes ? int(m_bulletRes->getContentSize().height) : 0) / 2;
    return vqBeamHits(getPosition(), m_sin, m_cos, halfLength, point, width);
}

bool VqBullet::isCollideWithObstacle()
{
    // Beams skip the test and so pass through obstacles.
    if (!m_gameScene || isBeam() || !m_gameScene->getMap()) return false;
    const VqMap* map = m_gameScene->getMap();
    for (const VqMap::Object* obstacle : map->getObstalces()) {
        const std::vector<engine::Vec2>& polygon = map->getObstacleById(std::atoi(obstacle->get("obstacleId").c_str()));
        // Tests only the bullet's position, not its rectangle. The first polygon that contains it
        // ends the search, so overlapping obstacles give a single impact.
        if (!m_gameScene->isPtInPolygon(getPosition(), polygon)) continue;
        if (isExplosive())
            addSpecilEff();
        else
            showSpark();
        return true;
    }
    return false;
}

// The spark of an impact: its layout is centred on the screen, so it is shifted to show just
// above the bullet.
void VqBullet::showSpark()
{
    if (!m_gameScene || !m_gameScene->getGameNode()) return;
    VqEffectPool& pool = m_gameScene->getEffectPool();
    VqHuoXingFx* spark = pool.takeSpark();
    if (!spark) return;
    // For a bullet at (500, 300) this gives (100, 85): the layout's centre, (400, 240), then
    // appears at (500, 325), 25 points above the bullet.
    spark->setPosition(getPositionX() - kScreenWidth / 2, getPositionY() - kScreenHeight / 2 + 25);
    spark->showFx(m_gameScene->getGameNode(), &pool);
}

void VqBullet::addSpecilEff()
{
    if (!isExplosive() || !m_gameScene || !m_gameScene->getGameNode()) return;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kBlast);
    VqSkill* skill = VqSkill::createSkill(m_gameScene, kBlastSkill);
    skill->setPosition(getPosition());
    m_gameScene->getSkillArray().add(skill);
    m_gameScene->getGameNode()->addChild(skill, VqBattleZ::kSkill);
}

void VqBullet::noteHit()
{
    // Counts at most one hit for each bullet marked as shot, so a beam that strikes three monsters
    // adds 1 to the statistics.
    if (!m_isShot || m_hasHit || !m_gameScene) return;
    m_hasHit = true;
    ++m_gameScene->getStats().hits;
}

void VqBullet::destroy()
{
    // A pellet is not used up by what it strikes; it goes when its flash ends, through
    // sanDestroy().
    if (isScatter()) return;
    sanDestroy();
}

void VqBullet::sanDestroy()
{
    // A second call must do nothing, or the bullet would be taken out of its list and layer twice.
    if (m_gone) return;
    m_gone = true;
    // Kept to the end of the tick: the caller may be this bullet's own timer or a walk over it.
    retain();
    autorelease();
    if (m_gameScene) m_gameScene->getBulletArray().remove(this);
    removeFromParent();
}
