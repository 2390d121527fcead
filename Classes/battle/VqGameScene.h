#pragma once
#include <string>
#include <vector>

#include "app/VqNodeStack.h"
#include "battle/VqActorList.h"
#include "battle/VqBattleField.h"
#include "battle/VqFightPhase.h"
#include "battle/VqFightStats.h"
#include "battle/VqFightPreloader.h"
#include "battle/VqFightView.h"
#include "battle/fx/VqEffectPool.h"
#include "battle/parts/VqFieldEvents.h"
#include "battle/parts/VqFightOutcome.h"
#include "battle/parts/VqRage.h"
#include "battle/parts/VqSkillFinger.h"
#include "battle/parts/VqTimeLine.h"
#include "battle/parts/VqTrigger.h"
#include "data/VqRecords.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "profile/VqPlayerInfo.h"
#include "ui/VqLayoutBinding.h"

namespace engine {
class Label;
class LayerColor;
class MenuItem;
class MenuItemSprite;
class ParticleSystem;
class ProgressTimer;
class Scene;
class Sprite;
}   // namespace engine
class VqPostAlarm;

// The battle layer, root of the battle scene: sets the battlefield up for the gate held by the fight
// state, runs the fight's time line and the player's firing, and refreshes the HUD every frame.
// Owns its actor lists (one reference each; emptied when it leaves the running tree), the map, the
// player and every HUD node; actors only point back at it, as the VqBattleField they reach the
// fight through. Built anew for every fight.
//
// The state of each concern lives in a part of its own (battle/parts: the outcome and phase, the
// time line, the trigger, the finger on the skill buttons, rage, the field's events); the scene
// keeps the actor lists, the layers and the scheduled routines, shows the parts and forwards to
// them. Its code is split by concern: VqGameScene.cpp (set-up, HUD, services for the actors),
// VqGameSceneView.cpp (the fight as the bots and the exit line read it), VqGameSceneWaves.cpp
// (countdown, waves, end checks, outcome), VqGameSceneFiring.cpp (touches, trigger, volleys, weapon
// switching), VqGameSceneSkills.cpp (the skill buttons, bombs and the line), VqGameSceneBoss.cpp
// (the boss wave, the boss gate's end check and its victory), VqGameSceneRage.cpp (the rage bar,
// rage mode and its strikes), VqGameSceneGuides.cpp (the first gate's tutorial guides),
// VqGameSceneField.cpp (the map's props, the ally, their banners).
class VqGameScene : public engine::Layer,
                    public VqBattleField,
                    public VqNodeStack,
                    public engine::LayoutHandlerResolver,
                    public engine::LayoutMemberBinder,
                    public engine::LayoutLoadedListener {
public:
    static engine::Scene* getInstance();   // a new scene holding a new battle layer from "ccb/vq_game_scene.ccbi"
    static VqGameScene* create();
    bool init() override;
    void onExit() override;   // leaving the tree ends the fight: lists emptied, timers stopped

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;
    void keyBackClicked() override;   // the back key opens the pause dialog while the fight takes input

    // The field as the actors reach it (VqBattleField)
    VqMap* getMap() const override { return m_map; }
    engine::Node* getGameNode() const override { return pGameNode; }
    engine::Node* getUINode() const override { return pUINode; }
    VqPlayer* getPlayer() const override { return m_player; }
    VqActorList<VqMonster>& getMonsterArray() override { return m_monsters; }
    VqBulletList& getBulletArray() override { return m_bullets; }
    VqActorList<VqSkill>& getSkillArray() override { return m_skills; }
    VqActorList<VqBuff>& getBuffArray() override { return m_buffs; }
    VqActorList<VqProp>& getPropArray() override { return m_props; }
    VqActorList<VqGirl>& getGirlArray() override { return m_girls; }
    VqEffectPool& getEffectPool() override { return m_effectPool; }
    engine::Vec2 getTouchPoint() const override { return m_touchPoint; }
    bool isDrawingLine() const override { return m_skillFinger.isDrawingLine(); }
    std::vector<engine::Vec2>& getLinePoints() override { return m_skillFinger.linePoints(); }   // the line's trail, oldest first
    void refreshSkillButtons() override;   // after a change of cooldowns: the bombs, then the buttons' looks
    void pullTrigger() override;
    void setPlayerScale() override;   // health bar after a change of hit points
    engine::Vec2 getRandomPointByRect(const engine::Rect& rect) override;
    engine::Vec2 getRandomPointByCircle(engine::Vec2 center, int radius);
    engine::Vec2 getRandomPointByPlayer() override;
    void setMonsterZorder();
    bool isPtInPolygon(engine::Vec2 point, const std::vector<engine::Vec2>& polygon) const override;
    void shakeGameNode() override;   // from its origin, replacing a shake under way
    void showDodgeTip() override;
    void showAntiInjuryTip() override;
    void stopMonsterMoveAndAttack(bool sparesBosses) override;
    void resumeMonsterMoveAndAttack();
    void DestroyAllMonsters() override;
    void onPlayerHurt() override;   // on a boss gate the last hit point loses at once
    void addRageForKill(bool headshot) override;
    void onRageCutInEnded() override;
    // The fight's phase decides what every touch, button, key, routine and actor may do.
    VqFightPhase getPhase() const { return m_outcome.phase(); }
    bool allows(VqFightAct act) const override { return m_outcome.allows(act); }
    bool isFightOver() const { return m_outcome.isDecided(); }
    VqFightStats& getStats() override { return m_stats; }   // the actors count kills' gold and hits here

    // The fight as the bot and the exit line read it
    VqFightView view() const;

    // Timers (public: the player schedules the shot routine)
    void updateLayer(float dt);        // HUD and depth sort, every frame
    void updateBullet(float dt);       // one trigger pull
    void updateNextBullet(float dt);   // one volley
    void checkEndShot(float dt);       // the stop timer after a release
    void updateWave(float dt);         // the wave timer, every frame
    void checkOutcome(float dt);       // the end checks, every frame
    void checkBossOutcome(float dt);   // the end checks of a boss gate, every frame
    void update321(float dt);          // the countdown, every second
    void preloadNext(float dt);        // one of the fight's pictures, every frame until all are loaded
    void updateResumeEff(float dt);    // ends the sound manager's priority mode
    void enableBackKey(float dt);      // the back key opens the pause dialog again
    void rainRageStrikes(float dt);    // the rage strikes, every 0.3 s
    void countFightFrame(float dt);    // the fight's clock for its statistics, every frame

    // Handlers, by the names the battle's layout gives its buttons (so they stay as it spells them)
    void nextWeaponEvent(engine::Ref* sender);
    void previousWeaponEvent(engine::Ref* sender);
    void onPauseEvent(engine::Ref* sender);
    void onBaoEvent(engine::Ref* sender);   // the rage button, shown while the rage bar is full

    // Touches on the battlefield and the skill buttons
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

protected:
    VqGameScene();   // its node stack holds the dialogs shown over the fight

private:
    // Set-up and HUD (VqGameScene.cpp)
    void setUpFight();
    void placeCovers();
    void setUpFightWeapons();
    void showTip(int tag, const char* picture, float height);
    bool hasOverlay() const;   // a guide, dialog or result screen lies over the fight

    // Waves and outcome (VqGameSceneWaves.cpp)
    void startFight();
    void setEnemyByWave(const WAVE_LOCAL_INFO& wave);
    void stopAllUpdate();
    void stopFiring();
    void decide(VqFightView::Result outcome);   // the outcome is known: deciding, the finger let go
    void letGoOfFinger();                       // no trigger held, no skill armed, no line burning
    void onWinEvent();
    void decideVictory();   // graded, paid, recorded and saved in one write
    void showWinScreen();   // the victory screen with the decided grade and gold
    void onLoseEvent();
    void showGold();
    void showHitPoints();
    void switchPriorityOnFor(float seconds);

    // The field: props, the ally and their banners (VqGameSceneField.cpp)
    void startFieldEvents(unsigned waveNo);   // the wave number has risen: props, the ally
    void placeProps();
    void placeGirls();
    void onShowYouZha();      // the props banner
    void onShowTianJiang();   // the ally banner
    void showBanner(int tag, const char* picture, engine::Vec2 at);
    void playBanner(engine::Node& banner);   // its slam, hold and fade from the start
    void holdBannersForGuide();              // the banners playing wait, unseen, for the guide shown
    void setFieldZorder();   // props and allies in the depth sort
    void addFieldToView(VqFightView& view) const;

    // Bosses (VqGameSceneBoss.cpp)
    void spawnBossWave(const WAVE_LOCAL_INFO& wave);
    void onBossFallen();

    // Rage (VqGameSceneRage.cpp): the state is m_rage's, the looks and the strikes the scene's
    void showRageBar();
    void showRageButton();   // the bar has just filled: its button, sound, sparkles, guide
    void backTurnBlack();    // the dark look of rage mode, the post shielded
    void backTurnWhite();
    void endRageMode();

    // The first gate's guides (VqGameSceneGuides.cpp)
    void runFirstGateGuides();      // with the wave timer, every frame
    void showRageGuide();           // the rage bar is full for the first time
    void finishFirstGateGuides();   // the fight has ended: its guides are over
    void showGuide(const char* layout);

    // Skill buttons (VqGameSceneSkills.cpp). The player's cooldowns alone decide when a button is
    // ready; the buttons, their bars and sparkles show it every frame, and at once after a change
    // (refreshSkillButtons).
    void setUpSkillButtons();            // marks, bomb hint, touch areas, bars, the line's trail
    void startSkillButtons();            // fight start: every button cooling, its routine running
    void updateSkillButtons(float dt);   // every frame: bombs, the line, the buttons' looks
    void showSkillButton(int button);
    void beginSkillTouch(engine::Vec2 point);   // a press on a button, or anywhere while the line runs
    void disarmSkill();                         // a skill waiting for its target is let go uncast
    void moveSkillTouch(engine::Vec2 point, engine::Vec2 previous);
    void endSkillTouch(engine::Vec2 point);
    void startLine(engine::Vec2 point);
    void burnMonstersOnLine();
    void updateBombs();
    void describeSkills(VqFightView& view) const;
    void describeWeaponArrows(VqFightView& view) const;
    const engine::MenuItem* findHudButton(const std::string& handler) const;   // visible and enabled

    // Firing (VqGameSceneFiring.cpp)
    void addFanBullets(unsigned count, float stepDegrees);
    void addParallelBullets(unsigned count, float spacing);
    void addBullet(double sin, double cos, engine::Vec2 start);
    void updateWeaponAnimate();
    void cancelPull();                                 // the volleys still due of the pull under way are dropped
    void changeWeaponTo(int index);
    void switchToFreeWeapon();   // the gold for a shot is missing
    void showGoldCost(int cost);
    void addVolley();
    void setUpDialogue();
    void updateFireInterval();
    void updateCurWeaponSIcon();
    void popDialogueUpdate(engine::Node* node, void* data);

    // Bound from the layout, by its member names (so they stay as it spells them)
    engine::Ptr<engine::Node> pUINode, pGameNode, pCurWeaponIcon;
    engine::Ptr<engine::Sprite> pSkillOne, pSkillTwo, pSkillThree;
    engine::Ptr<engine::Sprite> pProgressOne, pProgressTwo, pProgressThree;
    engine::Ptr<engine::Sprite> pPlayerBlood, monsterProgressBar, pBaoBar;
    engine::Ptr<engine::MenuItemSprite> pBaoButton;
    engine::Ptr<engine::Label> pGoldNumLabel, pHpLabel, pHeDanCountLabel;
    engine::Ptr<engine::ParticleSystem> pBaoFx, pSkillOneFx, pSkillTwoFx, pSkillThreeFx;

    // The fight
    engine::Ptr<VqMap> m_map;
    engine::Ptr<VqPostAlarm> m_postAlarm;   // the post's hits and low hit points, on the HUD
    engine::Ptr<VqPlayer> m_player;
    VqActorList<VqMonster> m_monsters;
    VqBulletList m_bullets;
    VqActorList<VqSkill> m_skills;
    VqActorList<VqBuff> m_buffs;
    VqActorList<VqProp> m_props;
    VqActorList<VqGirl> m_girls;
    VqFieldEvents m_fieldEvents;
    VqEffectPool m_effectPool;
    VqFightPreloader m_preloader;
    std::vector<engine::Ptr<engine::Sprite>> m_covers;
    engine::Ptr<engine::LayerColor> m_darkLayer;
    engine::Ptr<engine::Sprite> m_strikeMark, m_bombMark, m_bombHint, m_countdownSprite;
    engine::Ptr<engine::ProgressTimer> m_skillBars[3];
    engine::Vec2 m_touchPoint;
    VqRage m_rage;
    VqSkillFinger m_skillFinger;
    VqTimeLine m_timeLine;
    bool m_isBossGate = false;
    float m_headshotTimer = 0;
    VqTrigger m_trigger;
    int m_weaponIndex = -1;   // in the profile's fight list; -1 when it is empty
    bool m_fightSetUp = false;
    bool m_routeLogged = false;   // a route without a path was reported once

    VqFightOutcome m_outcome;   // the phase, and the outcome once decided
    VqFightStats m_stats;
};

VQ_SCREEN_LOADER(VqGameScene);
