#pragma once
#include <string>
#include <vector>

#include "app/VqNodeStack.h"
#include "battle/VqActorList.h"
#include "battle/VqFightView.h"
#include "data/VqRecords.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "profile/VqPlayerInfo.h"
#include "ui/VqLayoutBinding.h"

namespace engine {
class Label;
class LayerColor;
class MenuItemSprite;
class ParticleSystem;
class ProgressTimer;
class Scene;
class Sprite;
}
class VqBullet;
class VqMap;
class VqMonster;
class VqPlayer;
class VqSkill;

// The battle layer, root of the battle scene: sets the battlefield up for the gate held by the fight
// state, runs the fight's time line and the player's firing, and refreshes the HUD every frame.
// Owns its actor lists (one reference each; emptied when it leaves the running tree), the map, the
// player and every HUD node; actors only point back at it. Built anew for every fight.
//
// Split by concern: VqGameScene.cpp (set-up, HUD, services for the actors), VqGameSceneWaves.cpp
// (countdown, waves, end checks, outcome), VqGameSceneFiring.cpp (touches, trigger, volleys, weapon
// switching).
class VqGameScene : public engine::Layer,
                    public VqNodeStack,
                    public engine::LayoutHandlerResolver,
                    public engine::LayoutMemberBinder,
                    public engine::LayoutLoadedListener {
public:
    static engine::Scene* getInstance();   // a new scene holding a new battle layer from "ccb/vq_game_scene.ccbi"
    static VqGameScene* create();
    bool init() override;
    void onExit() override;                // leaving the tree ends the fight: lists emptied, timers stopped

    // Layout
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;
    void keyBackClicked() override;        // the back key opens the pause dialog

    // What the actors use
    VqMap* getMap() const { return m_map; }
    engine::Node* getGameNode() const { return pGameNode; }
    engine::Node* getUINode() const { return pUINode; }
    VqPlayer* getPlayer() const { return m_player; }
    VqActorList<VqMonster>& getMonsterArray() { return m_monsters; }
    VqActorList<VqBullet>& getBulletArray() { return m_bullets; }
    VqActorList<VqSkill>& getSkillArray() { return m_skills; }
    engine::Vec2 getTouchPoint() const { return m_touchPoint; }
    bool isDrawingLine() const { return m_isDrawingLine; }

    void setPlayerScale();                                     // health bar after a change of hit points
    engine::Vec2 getRandomPointByRect(const engine::Rect& rect);
    engine::Vec2 getRandomPointByCircle(engine::Vec2 center, int radius);
    engine::Vec2 getRandomPointByPlayer();
    void setMonsterZorder();
    bool isPtInPolygon(engine::Vec2 point, const std::vector<engine::Vec2>& polygon) const;
    void shakeGameNode();                                      // a landing skill shakes the battlefield from its origin
    void showDodgeTip();                                       // a monster's blow was dodged
    void showAntiInjuryTip();                                  // a monster's blow was absorbed
    void stopMonsterMoveAndAttack(bool sparesBosses);
    void resumeMonsterMoveAndAttack();

    // The fight as the bot and the exit line read it
    VqFightView view() const;

    // Timers (public: the player schedules the shot routine)
    void updateLayer(float dt);        // HUD and depth sort, every frame
    void updateBullet(float dt);       // one trigger pull
    void updateNextBullet(float dt);   // one volley
    void checkEndShot(float dt);       // the stop timer after a release
    void updateWave(float dt);         // the wave timer, every frame
    void updateSorF(float dt);         // the end checks, every frame
    void update321(float dt);          // the countdown, every second
    void updateResumeEff(float dt);    // ends the sound manager's priority mode
    void enableBackKey(float dt);      // the back key opens the pause dialog again

    // Handlers
    void nextWeaponEvent(engine::Ref* sender);
    void previousWeaponEvent(engine::Ref* sender);
    void onPauseEvent(engine::Ref* sender);
    void onBaoEvent(engine::Ref* sender);   // the rage button (hidden until rage lands)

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
    void setUpSkillBars();
    void setUpFightWeapons();
    int getSkillIdByTouch(engine::Vec2 point) const;   // 0, 1, 2 on a skill button, else -1
    void resetProgressAnimate(int button);
    void skillBarFullCb(engine::Node* bar, void* button);   // the ready look of a cooled-down button
    void showTip(int tag, const char* picture, float height);
    bool hasOverlay() const;                           // a guide, dialog or result screen lies over the fight

    // Waves and outcome (VqGameSceneWaves.cpp)
    void startFight();
    void setEnemyByWave(const WAVE_LOCAL_INFO& wave);
    void stopAllUpdate();
    void stopFiring();
    void onWinEvent();
    void onLoseEvent();
    void showGold();
    void switchPriorityOnFor(float seconds);

    // Firing (VqGameSceneFiring.cpp)
    void addFanBullets(unsigned count, float stepDegrees);
    void addParallelBullets(unsigned count, float spacing);
    void addBullet(double sin, double cos, engine::Vec2 start);
    void updateWeaponAnimate();
    void changeWeaponTo(int index);
    void switchToFreeWeapon();                         // the gold for a shot is missing
    void showGoldCost(int cost);
    void addVolley();
    void setUpDialogue();
    void updateFireInterval();
    void updateCurWeaponSIcon();
    void popDialogueUpdate(engine::Node* node, void* data);

    // Bound from the layout
    engine::Ptr<engine::Node> pUINode, pGameNode, pCurWeaponIcon;
    engine::Ptr<engine::Sprite> pSkillOne, pSkillTwo, pSkillThree;
    engine::Ptr<engine::Sprite> pProgressOne, pProgressTwo, pProgressThree;
    engine::Ptr<engine::Sprite> pPlayerBlood, monsterProgressBar, pBaoBar;
    engine::Ptr<engine::MenuItemSprite> pBaoButton;
    engine::Ptr<engine::Label> pGoldNumLabel, pHpLabel, pHeDanCountLabel;
    engine::Ptr<engine::ParticleSystem> pBaoFx, pSkillOneFx, pSkillTwoFx, pSkillThreeFx;

    // The fight
    engine::Ptr<VqMap> m_map;
    engine::Ptr<VqPlayer> m_player;
    VqActorList<VqMonster> m_monsters;
    VqActorList<VqBullet> m_bullets;
    VqActorList<VqSkill> m_skills;
    std::vector<engine::Ptr<engine::Sprite>> m_covers;
    engine::Ptr<engine::LayerColor> m_darkLayer;
    engine::Ptr<engine::Sprite> m_strikeMark, m_bombMark, m_bombHint, m_countdownSprite;
    engine::Ptr<engine::ProgressTimer> m_skillBars[3];
    engine::Rect m_skillRects[3];
    engine::Vec2 m_touchPoint;
    bool m_isDrawingLine = false;
    bool m_isRageMode = false;
    int m_touchedSkill = -1;
    bool m_isSkillArmed = false;
    float m_waveTimer = 0;
    bool m_allWavesStarted = false;
    int m_countdown = 3;
    float m_endDelay = 0;
    float m_headshotTimer = 0;
    float m_stopTimer = 0;
    unsigned m_volleysLeft = 0;
    int m_weaponIndex = -1;                            // in the profile's fight list; -1 when it is empty
    bool m_fightSetUp = false;
    bool m_routeLogged = false;                        // a route without a path was reported once

    // The outcome, once decided
    VqFightView::Result m_result = VqFightView::Result::Running;
    GATE_SCORE m_resultGrade = GATE_SCORE_F;
    int m_resultGold = 0;
};

VQ_SCREEN_LOADER(VqGameScene);
