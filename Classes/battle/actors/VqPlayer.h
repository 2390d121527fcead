#pragma once
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class VqGameScene;
class VqPlayerInfo;
class VqWeapon;

// Body directions of the player's animation sheets; the soldier always shows the middle one.
enum PLAYER_DIRCTION : unsigned { PLAYER_LEFT = 0, PLAYER_RIGHT = 1, PLAYER_LEFT_MIDDLE = 2, PLAYER_RIGHT_MIDDLE = 3, PLAYER_MIDDLE = 4 };

// The soldier at the post: holds the weapon, turns to the aim, keeps the fight's hit points and the
// three skill cooldowns, drives the trigger rhythm while the screen is held, rolls dodge and
// anti-injury, and takes monster skills and bullets with its hurt feedback. Owns its body and
// weapon (children); points at the scene (which holds it in its HUD) and the profile.
class VqPlayer : public engine::Node {
public:
    static constexpr engine::Vec2 kAimOrigin{400, 10};

    static VqPlayer* create(VqGameScene* scene);
    virtual bool init(VqGameScene* scene);

    void doactivity();                             // fight start: routines run, buttons on full cooldown
    bool lockTarget(engine::Vec2 point);           // aims at the point; false at the aim origin itself
    float updatePtDir();
    void setSinCos(float sin, float cos);
    float getSin() const { return m_sin; }
    float getCos() const { return m_cos; }

    bool analysisSkillCondition(int button) const; // cooldown below 1
    void resetSkillCD(int button);
    void setCDZero();
    int getSkillCD(int button) const;
    bool isDodge();
    bool isAntiInjury();
    void hurt(int damage);                         // hit points down (not below 0), hurt period, health bar

    int getCurrentHP() const { return m_currentHP; }
    void setCurrentHP(int hp) { m_currentHP = hp; }
    int getTotleHP() const;
    VqPlayerInfo* getInfo() const { return m_info; }
    VqGameScene* getGameScene() const { return m_gameScene; }
    VqWeapon* getWeapon() const { return m_weapon; }
    float getFireIntervalNow() const;              // the weapon's interval with the upgrades and the speed-up
    bool isFiring() const { return m_isFiring; }
    void setFiring(bool firing) { m_isFiring = firing; }
    bool isShield() const { return m_isShield; }
    bool isSpeedUp() const { return m_isSpeedUp; }
    float getLineSkillTime() const { return m_lineSkillTime; }

    // Timers
    void updateSkillHurtPlayer(float dt);
    void updateSkillCD(float dt);
    void updateSprayBlood(float dt);
    void updateResumeEff(float dt);

private:
    VqPlayer() = default;

    engine::Ptr<VqWeapon> m_weapon;
    int m_currentHP = 100;
    float m_lineSkillTime = 0;
    int m_skillCD[3] = {};
    bool m_isShield = false;
    bool m_isSpeedUp = false;
    bool m_isFiring = false;
    bool m_isHurt = false;
    float m_sin = 1;
    float m_cos = 0;
    VqPlayerInfo* m_info = nullptr;
    VqGameScene* m_gameScene = nullptr;
    engine::Ptr<engine::Sprite> m_bodySprite;
    PLAYER_DIRCTION m_dirction = PLAYER_MIDDLE;
    // The per-frame routine's timers: one player per fight, so they start afresh with it.
    float m_triggerTimer = -1;                     // negative: not used yet in this fight
    float m_hurtTimer = 0;
    float m_warningTimer = 0;
};
