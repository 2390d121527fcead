#pragma once
#include <vector>

#include "battle/VqFightPhase.h"
#include "battle/VqFightStats.h"
#include "engine/base/Geometry.h"

// A read-only picture of the running fight, taken once per frame: what the built-in player aims
// with and what the headless run reports at exit. Plain values; holds no pointer into the battle.
struct VqFightView {
    enum class Result { Running, Win, Lose };

    struct Monster {
        engine::Vec2 position;
        engine::Vec2 velocity;   // points per second along its route; zero while it stands or strikes
        float height = 0;
        bool active = false;       // walking or striking (an inactive monster is not yet on the field)
        bool boss = false;         // hovers in from above the field; hit anywhere in its hit box
        bool onScreen = true;      // shots can reach it (a boss above the field cannot be hit)
        engine::Rect hitBox;       // where a bullet strikes it
        int hp = 0, hpTotal = 0;   // hit points left, and at the start
        bool throws = false;       // throws its skill at the post from afar
    };

    struct Prop {
        engine::Vec2 position;
        float blastRadius = 0;   // monsters this near it are hurt when it explodes
        bool standing = false;   // landed and whole: bullets wear it down
    };

    struct SkillButton {
        engine::Vec2 position;   // the centre of its touch area
        bool ready = false;      // a press arms it now
        float reach = 0;         // how far from its point the skill hurts (0 for the line)
    };

    unsigned gateId = 0;
    VqFightPhase phase = VqFightPhase::Countdown;
    Result result = Result::Running;   // the outcome, from the moment it is decided
    int grade = 0;                     // 1 (S) to 5 (F) once won, else 0
    int kills = 0;
    int hp = 0;
    int hpTotal = 0;
    int goldReward = 0;                                  // gold paid by the result (the grade's gold)
    int rageFills = 0;                                   // times the rage bar was full in this fight
    VqFightStats stats;                                  // what the fight has done so far: time, lowest hit points, gold, shots, skills
    bool rageButtonShown = false;                        // the full rage bar's button waits for a press
    engine::Vec2 rageButton;                             // where that button is on the canvas
    bool weaponArrowsShown = false;                      // the arrows beside the weapon icon can be pressed
    engine::Vec2 previousWeaponArrow, nextWeaponArrow;   // their centres on the canvas
    bool overlayShown = false;                           // a guide, dialog or result screen takes the touches
    engine::Vec2 playerPosition;                         // where the aim is measured from
    unsigned weaponInHand = 0;                           // the id of the weapon the soldier holds
    float bulletSpeed = 0;                               // points per second of the weapon in hand's bullet
    std::vector<Monster> monsters;
    std::vector<Prop> props;
    unsigned allies = 0;        // allies on the field, arriving, shooting or saying farewell
    SkillButton skills[3];      // the strike, the line and the bomb
    int bombs = 0;              // bombs held
    bool drawingLine = false;   // the line skill runs: the finger burns what it touches
};
