#pragma once
#include <utility>
#include <vector>

#include "battle/VqFightView.h"

// Hand-made views of a fight for the built-in player's tests: a monster on the field, and gate
// 19201 with a full post at (400, 10) firing bullets of 600 points a second.
namespace fight_views {

inline VqFightView::Monster monsterAt(engine::Vec2 position, engine::Vec2 velocity = {0, 0}, bool active = true)
{
    VqFightView::Monster monster;
    monster.position = position;
    monster.velocity = velocity;
    monster.height = 60;
    monster.active = active;
    return monster;
}

inline VqFightView fightWith(std::vector<VqFightView::Monster> monsters)
{
    VqFightView view;
    view.gateId = 19201;
    view.hp = view.hpTotal = 100;
    view.playerPosition = {400, 10};
    view.bulletSpeed = 600;
    view.monsters = std::move(monsters);
    return view;
}

}   // namespace fight_views
