#pragma once
#include <list>
#include <string>

#include "battle/VqFightView.h"
#include "data/VqRecords.h"
#include "support/GameFixture.h"

class VqGameScene;
class VqMonster;
class VqPlayer;
class VqPlayerInfo;

// A fixture that fights a real battle scene. With the default resources it plays the built
// campaign; `withBattleTables()` gives the small battle tables of tests/fixtures/battle (gates
// 19201-19206, 19211, 19212 and 19221 in chapter 19101) over the campaign's art, layouts and maps,
// plus two maps of tests/fixtures/battlemap: 901, the two roads with no prop or ally, and 902, the
// same roads with three props and the ally's place (field.tmx):
//   19201  map 1, one wave of two walkers along the roads
//   19202  map 901, one wave along the roads: slots 12001, 12001, 12002, interval 1.5 s
//   19203  map 901, one wave of one walker per road (wave time 5 s)
//   19204  map 901, one wave from the spawn areas: 12001 and 12002
//   19205  map 901, one boss wave (spawn mode 2): the fly boss 12017
//   19206  map 901, the wave of 19203, then a wave id missing from the table
//   19211  map 901, one boss wave of two bosses: the fly boss 12017 and the tank 12019
//   19212  map 901, the wave of 19203, then the tank 12019 (its boss wave 5 s later)
//   19221  map 902, six waves of 19203, 5 s apart: the props drop at the third (10 s), the ally at
//          the fourth (15 s)
//
//   class BattleMonsterTest : public BattleFixture {
//   protected:
//       BattleMonsterTest() : BattleFixture(withBattleTables()) {}
//   };
//   TEST_F(BattleMonsterTest, WalksItsRoad) { startFight(19202); tickSeconds(2); ... scene()->getMonsterArray() ... }
class BattleFixture : public GameFixture {
protected:
    explicit BattleFixture(std::string resourceDirectory = OUTPOST_RESOURCES);

    static std::string withBattleTables();

    // Sets the fight state's gate, runs a new battle scene as the only scene and ticks once (the
    // scene has entered and the fight's first frame has run).
    VqGameScene* startFight(unsigned gateId);
    // The same, with a player who neither dodges nor absorbs a blow and the sounds of the start
    // forgotten: what a test then hears and sees comes from what it does.
    VqGameScene* startSteadyFight(unsigned gateId);
    VqGameScene* scene() const;   // the running battle layer; null when none runs
    VqPlayer* player() const;
    VqPlayerInfo* profile() const;
    VqFightView view() const;   // of the running battle (an empty view when none runs)

    void tickSeconds(float seconds);   // whole ticks of 1/60 s covering the time

    // A monster of that record (kept as long as the fixture) on the running field at `at`, active,
    // carrying the buff when one is named; it follows no road unless given one.
    VqMonster* placeMonster(const MONSTER_LOCAL_INFO& record, engine::Vec2 at, int buffId = 0);

private:
    std::list<MONSTER_LOCAL_INFO> m_monsterRecords;   // the placed monsters' wrappers point at them
};
