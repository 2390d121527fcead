#pragma once
#include "battle/actors/VqBuffEffect.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class VqBattleField;
class VqPlayerInfo;
class VqWeapon;

// Body directions of the player's animation sheets; the soldier always shows the middle one.
enum PLAYER_DIRECTION : unsigned { PLAYER_LEFT = 0, PLAYER_RIGHT = 1, PLAYER_LEFT_MIDDLE = 2, PLAYER_RIGHT_MIDDLE = 3, PLAYER_MIDDLE = 4 };

// The soldier at the post: holds the weapon, turns to the aim, keeps the fight's hit points and the
// three skill cooldowns, drives the trigger rhythm while the screen is held, rolls dodge and
// anti-injury, and takes monster skills and bullets with its hurt feedback. Owns its body and
// weapon (children); points at the scene (which holds it in its HUD) and the profile.
class VqPlayer : public engine::Node {
public:
    static constexpr engine::Vec2 kAimOrigin{400, 10};

    static VqPlayer* create(VqBattleField* scene);
    virtual bool init(VqBattleField* scene);

    void activate();                       // fight start: routines run, buttons on full cooldown
    bool lockTarget(engine::Vec2 point);   // aims at the point; false at the aim origin itself
    float updatePtDir();
    void setSinCos(float sin, float cos);
    float getSin() const { return m_sin; }
    float getCos() const { return m_cos; }

    // The skill buttons (VqPlayerSkills.cpp): whole seconds of cooldown, counted down by the
    // one-second tick; they alone decide when a button is ready.
    bool analysisSkillCondition(int button) const;   // cooldown below 1 (and a bomb held, for the bomb)
    void resetSkillCD(int button);
    void setCDZero();
    int getSkillCD(int button) const;
    float getSkillCoolingShare(int button) const;            // share of the cooldown still to run: 1 just reset, 0 ready
    bool strikeSkillLogic(int button, engine::Vec2 point);   // casts a ready button's skill there; false if not ready
    void strikeAtRandomPoint();                              // one rage strike at a random point (VqPlayerRage.cpp)
    bool isDodge();
    bool isAntiInjury();
    void hurt(int damage);   // hit points down (not below 0), hurt period, health bar

    int getCurrentHP() const { return m_currentHP; }
    void setCurrentHP(int hp) { m_currentHP = hp; }
    int getTotalHP() const;
    VqPlayerInfo* getInfo() const { return m_info; }
    VqBattleField* getGameScene() const { return m_gameScene; }
    VqWeapon* getWeapon() const { return m_weapon; }
    float getFireIntervalNow() const;   // the weapon's interval with the upgrades and the speed-up
    bool isFiring() const { return m_isFiring; }
    void setFiring(bool firing) { m_isFiring = firing; }
    // Buffs on the post, through which its buff effects act. The shield is counted: a shield buff
    // and rage mode may cover the post at once, and each one's end lowers only its own.
    void raiseShield() { ++m_shieldSources; }
    void lowerShield()
    {
        if (m_shieldSources > 0) --m_shieldSources;
    }
    bool isShield() const { return m_shieldSources > 0; }
    void setSpeedUp(bool speedUp) { m_isSpeedUp = speedUp; }
    VqBuffEffectList& getBuffEffects() { return m_buffEffects; }
    void removeBuff(VqBuffEffect* effect) { m_buffEffects.remove(effect); }
    bool isSpeedUp() const { return m_isSpeedUp; }
    float getLineSkillTime() const { return m_lineSkillTime; }
    void setLineSkillTime(float seconds) { m_lineSkillTime = seconds; }   // counted down frame by frame

    // Timers
    void updateSkillHurtPlayer(float dt);
    void updateSkillCD(float dt);
    void updateSprayBlood(float dt);
    void updateResumeEff(float dt);

private:
    VqPlayer() = default;
    void switchPriorityOnFor(float seconds);   // only the important sounds play for a while
    // The per-frame routine's three parts
    void runTrigger(float dt);       // the held trigger pulls once every interval
    bool runHurtPeriod(float dt);    // the hurt period's feedback; false the frame it ends
    void takeWhatReachesThePost();   // thrown skills and monsters' bullets at the post

    engine::Ptr<VqWeapon> m_weapon;
    int m_currentHP = 100;
    float m_lineSkillTime = 0;
    int m_skillCD[3] = {};
    float m_skillCDSpan[3] = {};   // seconds from the last reset to the tick that readies the button
    float m_cooldownPhase = 0;     // seconds since the last one-second tick
    int m_shieldSources = 0;
    bool m_isSpeedUp = false;
    VqBuffEffectList m_buffEffects;
    bool m_isFiring = false;
    bool m_isHurt = false;
    float m_sin = 1;
    float m_cos = 0;
    VqPlayerInfo* m_info = nullptr;
    VqBattleField* m_gameScene = nullptr;
    engine::Ptr<engine::Sprite> m_bodySprite;
    PLAYER_DIRECTION m_direction = PLAYER_MIDDLE;
    // The per-frame routine's timers: one player per fight, so they start afresh with it.
    float m_triggerTimer = 0;   // until the next pull of the trigger (0 or less: at once)
    float m_hurtTimer = 0;
    float m_warningTimer = 0;
};
