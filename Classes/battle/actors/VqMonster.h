#pragma once
#include <vector>

#include "battle/actors/VqBuffEffect.h"
#include "battle/actors/VqBuff.h"
#include "data/VqLocalInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Action;
class Sprite;
}   // namespace engine
class VqBattleField;
class VqHitFlash;
class VqProp;
struct VqBossBarrage;

// Body direction and state of a monster; they pick its animation sheet.
enum MONSTER_STATE : unsigned { MONSTER_STATE_WALK = 0, MONSTER_STATE_ATTACK = 1 };
enum MONSTER_DIRECTION : unsigned {
    MONSTER_DIRECTION_NONE = 0,
    MONSTER_DIRECTION_DOWN = 1,
    MONSTER_DIRECTION_RIGHT = 2,
    MONSTER_DIRECTION_LEFT = 3
};

// One enemy: walks its route down a road to the post, strikes the player once a second in range,
// throws its skill, takes damage from bullets, skills, released buffs and exploding props, may
// carry a buff that it drops when it dies, and bears the buff conditions on it (VqMonsterBuffs.cpp);
// dies with its rewards. Owns its body, hit flash, health bar and buff holder (children) and its buff effects;
// points at the battle scene, whose monster list holds it and from which it removes itself when it
// dies. A record of mType 1 makes it a boss instead (VqMonsterBoss.cpp): it hovers in from above
// the field on a fixed cycle, fires barrages down at the post, and falls in a chain of explosions,
// its wreck staying on the field.
class VqMonster : public engine::Node {
public:
    static constexpr engine::Vec2 kBossHoverPoint{400, 300};   // where a boss stops on each visit to fire

    static VqMonster* getInstance(VqBattleField* scene);
    virtual bool init(VqBattleField* scene);

    void setLocalInfo(VqLocalMonsterInfo* info);     // hit points, sizes, speed, health bar; starts update
    void setRoadId(unsigned index, unsigned mode);   // 0: along road `index`; else from a point of area `index`
    bool hasRoute() const { return m_roadPoints.size() >= 2; }
    void isSetShowMonsterEffect(bool show);   // area spawns: the appearing effect, then activate
    void activate();                          // visible, active, body animation running
    void activateAfter(float delay);          // activate once, `delay` seconds from now

    void update(float dt) override;
    void attackPlayer(float dt);
    bool collide(engine::Vec2 point) const;    // in the square hit box of side mHitSize
    engine::Rect getHitBox() const;            // the small box a bullet must meet
    bool isInGrid(engine::Vec2 point) const;   // the monster stands within 2.5 points of it on both axes
    bool isInAttackRange() const;
    void setDirectionByVector(engine::Vec2 unit);
    void updateStateAndDirection();
    void destroy();   // death with every reward and count
    void stopMoveAndAttack();
    void resumeMoveAndAttack();

    // Buffs and props (VqMonsterBuffs.cpp): the carried buff, dropped at death; the conditions
    // buff effects put on the monster; the blasts of props.
    void initBuff();              // one monster in ten carries a random buff
    void carryBuff(int buffId);   // shown over the head, released where it dies
    VqBuff* getCarryBuff() const { return m_carryBuff; }
    void setInBuff(VqBuff* buff);         // a monster buff starts, or restarts, on it
    void setInPlayerBuff(VqBuff* buff);   // a player buff starts, or restarts, on the post
    void setInPro(VqProp* prop);          // an exploding prop's blast
    void turnCold();
    void resumeCold();
    void turnModerate();
    void resumeModerate();
    void turnInBoom();
    void removeBuff(VqBuffEffect* effect) { m_buffEffects.remove(effect); }
    const VqBuffEffectList& getBuffEffects() const { return m_buffEffects; }
    bool isFrozen() const;
    unsigned getSpeed() const { return m_speed; }

    // The boss's life (VqMonsterBoss.cpp)
    void updateBossState();          // the endless living animation
    void bossMove();                 // the endless visit cycle
    void bossAttackPlayer();         // one barrage (and the fly boss's missiles)
    void updateBullet(float dt);     // one volley of the barrage
    void updateSkill(float dt);      // the fly boss's two missiles
    void updateBoss(float dt);       // the damage tests, every frame while active
    void bossDestroy();              // the fall: frozen, exploding, counted
    void bossBombEffect(float dt);   // one explosion of the fall
    void bossBomb();                 // the wreck; the other monsters die with it
    bool isBoss() const;
    engine::Rect getBossHitBox() const;

    VqLocalMonsterInfo* getLocalInfo() const { return m_localInfo; }
    int getHeight() const { return int(m_height); }
    bool getIsAlive() const { return m_isAlive; }
    bool isActive() const { return m_isActive; }
    bool isAttacking() const { return m_state == MONSTER_STATE_ATTACK; }
    int getHp() const { return m_hp; }
    int getMaxHp() const { return m_maxHp; }
    engine::Vec2 getVelocity() const;   // points per second now (zero while standing or striking)
    const std::vector<engine::Vec2>& getRoute() const { return m_roadPoints; }
    MONSTER_DIRECTION getDirection() const { return m_direction; }
    bool isMirrored() const;   // the body faces left

private:
    VqMonster() = default;
    void initRoad();
    void collideLogic();
    void strikeSkillLogic(float dt);
    void takeDamage(int damage, bool critical = false);   // destroy at 0 or below, else the hit feedback
    void bloodAnimate();
    void tintForHit();   // with the white flash, when it is not resting
    // The damage figures rising from it: hits are summed and shown at most every few frames, so a
    // beam or a burning line reads as figures, not a smear. Cosmetic: nothing of the fight reads them.
    void noteDamageFigure(int damage, bool critical);
    void showDamageFigure(bool now);
    void leaveCorpse();   // the body falls and fades where it died
    void startActivity(float dt);
    void payGold(const MONSTER_LOCAL_INFO& record, engine::Vec2 at);   // coin, figure and the profile's gold
    void collideWithField();                                           // released buffs and exploding props
    void dropCarriedBuff(engine::Vec2 at);
    engine::Color3B restingColour() const;   // the body's colour between hit flashes

    void setBossInfo(const MONSTER_LOCAL_INFO& record);
    void doBossActivity();
    void collideLogicBoss();
    void bossTakeDamage(int damage, bool critical = false);
    void bossBeAttackedAnimate();
    void placeBossBar();   // its bar over its head, held inside the screen
    void fireVolley(const VqBossBarrage& barrage);
    void removeMuzzleFlashes();

    VqBattleField* m_gameScene = nullptr;
    engine::Ptr<engine::Sprite> m_bodySprite;
    engine::Ptr<VqHitFlash> m_hitFlash;   // over the body, after the bar and buff holder
    engine::Vec2 m_targetPoint;
    std::vector<engine::Vec2> m_roadPoints;
    unsigned m_routeMode = 0;
    unsigned m_routeIndex = 0;
    unsigned m_pointIndex = 0;
    bool m_isActive = false;
    bool m_isPaused = false;
    MONSTER_DIRECTION m_direction = MONSTER_DIRECTION_NONE;
    MONSTER_STATE m_state = MONSTER_STATE_WALK;
    unsigned m_height = 0;
    unsigned m_hitSize = 0;
    engine::Ptr<engine::Node> m_bloodNode;
    engine::Ptr<engine::Sprite> m_bloodBar;
    engine::Ptr<engine::Sprite> m_bloodBarBack;   // the dark slot the bar shows in
    unsigned m_bloodBarWidth = 0;
    int m_figureDamage = 0;   // shown by the next damage figure
    bool m_figureCritical = false;
    unsigned m_framesSinceFigure = ~0u / 2;   // the first hit shows at once
    // A hit's flashes of the health bar's slot and bar, kept to be played again from their start
    // by the next hit: a crowd under a skill is hit on every frame.
    engine::Ptr<engine::Action> m_barFlashes[2];
    engine::Ptr<engine::Node> m_buffNode;
    int m_hp = 0;
    int m_maxHp = 0;
    unsigned m_speed = 0;
    engine::Ptr<VqLocalMonsterInfo> m_localInfo;
    bool m_isAlive = true;
    float m_skillTimer = 0;
    engine::Ptr<VqBuff> m_carryBuff;
    VqBuffEffectList m_buffEffects;

    // Bosses only
    engine::Ptr<engine::Sprite> m_bossBloodBg;
    std::vector<engine::Ptr<engine::Sprite>> m_muzzleFlashes;
    unsigned m_volleyCount = 0;    // of the running barrage; each boss keeps its own
    engine::Vec2 m_lastPosition;   // where the last frame left it, for its velocity
    engine::Vec2 m_bossVelocity;
};
