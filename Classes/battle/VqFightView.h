#pragma once
#include <vector>

#include "engine/base/Geometry.h"

// A read-only picture of the running fight, taken once per frame: what the built-in player aims
// with and what the headless run reports at exit. Plain values; holds no pointer into the battle.
struct VqFightView {
    enum class Result { Running, Win, Lose };

    struct Monster {
        engine::Vec2 position;
        engine::Vec2 velocity;     // points per second along its route; zero while it stands or strikes
        float height = 0;
        bool active = false;       // walking or striking (an inactive monster is not yet on the field)
    };

    unsigned gateId = 0;
    Result result = Result::Running;
    int grade = 0;                 // 1 (S) to 5 (F) once won, else 0
    int kills = 0;
    int hp = 0;
    int hpTotal = 0;
    int goldReward = 0;            // gold paid by the result (the grade's gold)
    bool overlayShown = false;     // a guide, dialog or result screen takes the touches
    engine::Vec2 playerPosition;   // where the aim is measured from
    float bulletSpeed = 0;         // points per second of the weapon in hand's bullet
    std::vector<Monster> monsters;
};
