// The campaign's data read back through the game's own registry from the built resources: every id
// a record names resolves, the progression tree is complete, the maps carry what the waves use, and
// the difficulty curve keeps its promises to a new player and to one who upgrades.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/VqDBManager.h"
#include "data/VqTextHelper.h"
#include "profile/VqPlayerInfo.h"
#include "engine/content/TileMapInfo.h"
#include "support/HeadlessFixture.h"

namespace {

// Areas in play order, which is not the order of their ids. An index into this array is the `rank`
// used by the tests below, and rank 0 is where a new player starts.
const int kAreaOrder[] = {19003, 19002, 19001, 19004};
// 72 gates: four areas of 18, each made of six chapters of three.
const int kFirstGate = 19201, kLastGate = 19272;
// The last gate of each area, 19200 plus a multiple of 18.
const std::set<int> kBossGates = {19218, 19236, 19254, 19272};

// Map pixels with y growing upwards: roads start at a high y and end at a low one.
struct Point {
    double x, y;
};

// The battle's even-odd test on an obstacle's corners.
bool insidePolygon(const Point& p, const std::vector<Point>& corners)
{
    // Counts the edges that a horizontal ray from p to the right crosses; an odd count means p is
    // inside.
    int crossings = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point& a = corners[i];
        // The modulo joins the last corner to the first, so the outline needs no repeated closing
        // point.
        const Point& b = corners[(i + 1) % corners.size()];
        // Skipping level edges avoids a division by zero below. The lower end counts and the upper
        // end doesn't, so a corner shared by two rising edges is crossed once: at y 10, an edge
        // from 0 to 10 is skipped and one from 10 to 20 is counted.
        if (a.y == b.y || p.y < std::min(a.y, b.y) || p.y >= std::max(a.y, b.y)) continue;
        // The left side is the x at which the edge reaches p's height; only a crossing to the
        // right of p counts.
        if ((p.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x > p.x) ++crossings;
    }
    return crossings % 2 == 1;
}

std::vector<Point> roadPoints(const engine::TileMapObject& road)
{
    // The points are text pairs such as "0,0 10,-20". With the commas turned into spaces, the
    // stream reads them as plain numbers, two at a time, until none are left.
    std::string text = road.get("polylinePoints");
    for (char& c : text)
        if (c == ',') c = ' ';
    std::istringstream in(text);
    // Offsets are relative to the object's own position, and their y grows downwards, so it is
    // subtracted: an object at 100,440 with the offset 10,-20 gives the point 110,460.
    const double x0 = std::atoi(road.get("x").c_str()), y0 = std::atoi(road.get("y").c_str());
    std::vector<Point> points;
    double dx, dy;
    while (in >> dx >> dy) points.push_back({x0 + dx, y0 - dy});
    return points;
}

std::vector<Point> obstacleCorners(const engine::TileMapObject& obstacle)
{
    // Same flip as in roadPoints: corner offsets are relative to the object and their y is
    // subtracted, so roads and obstacles can be compared in one coordinate system.
    const double x0 = std::atoi(obstacle.get("x").c_str()), y0 = std::atoi(obstacle.get("y").c_str());
    std::vector<Point> corners;
    for (const auto& corner : obstacle.points)
        corners.push_back({x0 + std::atof(corner.at("x").c_str()), y0 - std::atof(corner.at("y").c_str())});
    return corners;
}

// Damage per second of a weapon whose every bullet lands.
double perfectDps(const WEAPON_LOCAL_INFO& w)
{
    // A bullet count of 0 is taken as one bullet. Attack 10, two bursts and an interval of 0.5
    // give 10 * 1 * 2 / 0.5 = 40.
    return w.mAttack * std::max(1, w.mBulletNum) * double(w.mBurstNum) / w.mFireInterval;
}

// Upgrade prices: raising an item from level L costs L * L * 300 + 800.
int priceToReach(int level)
{
    // Sums the steps below the wanted level: level 3 costs 1100 + 2000 = 3100, and level 1 costs
    // nothing.
    int total = 0;
    for (int l = 1; l < level; ++l) total += l * l * 300 + 800;
    return total;
}

// Gives each test a freshly requested database and helpers that follow ids from gate to waves,
// monsters and map. The helpers report a missing record as null or an empty optional, so the tests
// can fail with the id instead of crashing.
class CampaignTest : public HeadlessFixture {
protected:
    CampaignTest() : HeadlessFixture(OUTPOST_RESOURCES)
    {
        // The manager is shared by the whole process. Resetting it before asking for it keeps a
        // test from working on what an earlier one left behind, and the base class has already
        // been given the resource folder by then.
        VqDBManager::reset();
        db = VqDBManager::sharedDBManager();
    }
    // Drops the shared manager again, so nothing that runs later in the same process inherits this
    // one.
    ~CampaignTest() override { VqDBManager::reset(); }

    // Null when no record has the id; callers check before they dereference.
    const GATE_LOCAL_INFO* gate(int id) const
    {
        const VqLocalGateInfo* info = db->getLocalGateInfoById(id);
        return info ? info->getLocalInfo() : nullptr;
    }

    // An id that doesn't resolve stays in the list as null, in its place, so that a test can
    // notice it. Leaving it out would hide the broken reference.
    std::vector<const WAVE_LOCAL_INFO*> wavesOf(const GATE_LOCAL_INFO& g) const
    {
        std::vector<const WAVE_LOCAL_INFO*> waves;
        // Reads ten ids at most, even if a record claims more waves; the wave count itself is
        // tested separately.
        for (uint32_t i = 0; i < g.mWaveNum && i < 10; ++i) {
            const VqLocalWaveInfo* wave = db->getLocalWaveInfoById(g.mWaveIds[i]);
            waves.push_back(wave ? wave->getLocalInfo() : nullptr);
        }
        return waves;
    }

    const MONSTER_LOCAL_INFO* monster(int id) const
    {
        const VqLocalMonsterInfo* info = db->getLocalMonsterInfoById(id);
        return info ? info->getLocalInfo() : nullptr;
    }

    // Empty when the map can't be loaded, which the map test asserts on and totalsOf tolerates.
    std::optional<engine::TileMapInfo> mapOf(const GATE_LOCAL_INFO& g) const
    {
        return engine::TileMapInfo::load("res/map/" + std::to_string(g.mMapId) + ".tmx");
    }

    // What a gate sends: every slot walks each road (mode 0) or rises in each spawn area (mode 1);
    // boss waves place their slots once.
    struct GateTotals {
        // Sums over every monster a gate places, not over the slots of its records; `time` adds up
        // the waves' own times.
        double hp = 0, gold = 0, time = 0;
        std::set<int> missionTypes;
    };
    // Multiplies each slot by the number of places it appears at. On a map with three roads, a
    // walker slot of 100 hp adds 300, while the same slot in a boss wave adds 100.
    GateTotals totalsOf(const GATE_LOCAL_INFO& g) const
    {
        GateTotals totals;
        std::optional<engine::TileMapInfo> map = mapOf(g);
        // Without a map or its "objects" group both counts stay 0, so waves of modes 0 and 1 add
        // time but no hp or gold.
        int roads = 0, scales = 0;
        if (map && map->objectGroup("objects"))
            for (const auto& object : map->objectGroup("objects")->objects) {
                roads += object.get("name") == "road";
                scales += object.get("name") == "scale";
            }
        for (const WAVE_LOCAL_INFO* wave : wavesOf(g)) {
            // Broken references are skipped here, since EveryGateHasThreeToTenWavesOfKnownMonsters
            // reports them.
            if (!wave) continue;
            totals.time += wave->mTime;
            const int copies = wave->mType == 0 ? roads : wave->mType == 1 ? scales : 1;
            for (uint32_t k = 0; k < wave->mMonsterNum && k < 10; ++k)
                if (const MONSTER_LOCAL_INFO* m = monster(wave->mMonsterIds[k])) {
                    totals.hp += double(m->mHp) * copies;
                    totals.gold += double(m->mGold) * copies;
                    // Recorded whatever the number of copies, so a type is listed even if the map
                    // has no road or spawn area for it.
                    totals.missionTypes.insert(m->mMissionType);
                }
        }
        return totals;
    }

    // Borrowed from the shared manager, never deleted here.
    VqDBManager* db = nullptr;
};

TEST_F(CampaignTest, AreasRunThroughConsecutiveChaptersAndGatesInPlayOrder)
{
    // Both counters run on across the areas and are never set back, so a gap, an overlap or a
    // wrong order in the records shows as a mismatch at the first chapter or gate after it.
    int chapter = 19101, gateId = kFirstGate;
    for (int area : kAreaOrder) {
        SCOPED_TRACE("area " + std::to_string(area));
        const VqLocalSceneInfo* scene = db->getLocalSceneInfoById(area);
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(VqTextHelper::gb2312ToUtf8(scene->getLocalInfo()->mName).empty());
        EXPECT_EQ(scene->getLocalInfo()->mFirstCopyId, chapter);
        // Six chapters to an area, both ends included.
        EXPECT_EQ(scene->getLocalInfo()->mLastCopyId, chapter + 5);
        for (const auto& copy : db->getCopysByMapId(area)) {
            const COPY_LOCAL_INFO* c = copy->getLocalInfo();
            EXPECT_EQ(c->mId, chapter);
            EXPECT_EQ(c->mSceneId, area);
            EXPECT_EQ(c->mFirstGateId, gateId);
            EXPECT_EQ(c->mLastGateId, gateId + 2);
            // The loop follows the record's own range while `gateId` counts what was really
            // visited; a range of the wrong length therefore also disturbs the chapters that
            // follow.
            for (int g = c->mFirstGateId; g <= c->mLastGateId; ++g, ++gateId) {
                ASSERT_NE(gate(g), nullptr) << "gate " << g;
                EXPECT_EQ(gate(g)->mCopyId, c->mId) << "gate " << g;
            }
            ++chapter;
        }
    }
    // 19101 plus 24 chapters. An area whose chapter list came back empty would skip the inner loop
    // without a failure there, and these two totals catch it.
    EXPECT_EQ(chapter, 19125);
    EXPECT_EQ(gateId, kLastGate + 1);
}

TEST_F(CampaignTest, EveryGateHasThreeToTenWavesOfKnownMonsters)
{
    for (int id = kFirstGate; id <= kLastGate; ++id) {
        SCOPED_TRACE("gate " + std::to_string(id));
        const GATE_LOCAL_INFO* g = gate(id);
        ASSERT_NE(g, nullptr);
        EXPECT_GE(g->mWaveNum, 3u);
        EXPECT_LE(g->mWaveNum, 10u);
        int bossWaves = 0;
        for (const WAVE_LOCAL_INFO* wave : wavesOf(*g)) {
            ASSERT_NE(wave, nullptr);
            EXPECT_GT(wave->mTime, 0.f) << "wave " << wave->mId;
            // Asserted rather than expected, because the loop below uses the count to index the
            // monster ids and must not run past ten slots.
            ASSERT_GE(wave->mMonsterNum, 1u) << "wave " << wave->mId;
            ASSERT_LE(wave->mMonsterNum, 10u) << "wave " << wave->mId;
            // Any mode other than 0 (roads) and 1 (spawn areas) counts as a boss wave, as in
            // totalsOf.
            const bool bossWave = wave->mType != 0 && wave->mType != 1;
            bossWaves += bossWave;
            for (uint32_t k = 0; k < wave->mMonsterNum; ++k) {
                const MONSTER_LOCAL_INFO* m = monster(wave->mMonsterIds[k]);
                ASSERT_NE(m, nullptr) << "wave " << wave->mId << " slot " << k;
                // A walker without a route stands still; a boss on a road never hovers in.
                EXPECT_EQ(m->mType == 1, bossWave) << "wave " << wave->mId << " monster " << m->mId;
            }
        }
        // Exactly one boss wave at the four boss gates and none elsewhere, so a stray boss fails
        // as well as a missing one.
        EXPECT_EQ(bossWaves, kBossGates.count(id) ? 1 : 0);
    }
}

TEST_F(CampaignTest, EveryIdARecordNamesExists)
{
    auto effect = [&](int id) { return db->getLocalEffInfoById(id) != nullptr; };
    auto skill = [&](int id) { return db->getLocalSkillInfoById(id) != nullptr; };
    for (const auto& info : db->getLocalArray<VqLocalMonsterInfo>()) {
        const MONSTER_LOCAL_INFO* m = info->getLocalInfo();
        SCOPED_TRACE("monster " + std::to_string(m->mId));
        EXPECT_TRUE(effect(m->mDieEffId));
        // Type 1 monsters, the bosses, take their pictures from an id 100 higher: 12017 uses
        // 12117. The others use their own id.
        EXPECT_EQ(m->mResId, m->mType == 1 ? m->mId + 100 : m->mId);
        // -1 stands for no skill. Any other value must resolve, and the assert stops the test
        // before the lookup below would dereference null.
        if (m->mSkillId != -1) {
            ASSERT_TRUE(skill(m->mSkillId));
            // A thrown skill must hurt the post; one that hurt monsters would blow up its thrower.
            EXPECT_EQ(db->getLocalSkillInfoById(m->mSkillId)->getLocalInfo()->mTarget, 2);
        }
    }
    for (const auto& info : db->getLocalArray<VqLocalSkillInfo>())
        EXPECT_TRUE(effect(info->getLocalInfo()->mEffId)) << "skill " << info->getLocalInfo()->mId;
    for (const auto& info : db->getLocalWeaponArray()) {
        const WEAPON_LOCAL_INFO* w = info->getLocalInfo();
        EXPECT_NE(db->getLocalBulletInfoById(w->mBulletId), nullptr) << "weapon " << w->mId;
        EXPECT_NE(db->getLocalSceneInfoById(w->mOpenSceneId), nullptr) << "weapon " << w->mId;
    }
    for (const auto& info : db->getLocalArray<VqLocalBulletInfo>()) {
        const BULLET_LOCAL_INFO* b = info->getLocalInfo();
        // A weapon id of 0 marks a bullet that belongs to no weapon; any other value must name a
        // real one.
        EXPECT_TRUE(b->mWeaponId == 0 || db->getLocalWeaponInfoById(b->mWeaponId)) << "bullet " << b->mId;
        EXPECT_GT(b->mSpeed, 0) << "bullet " << b->mId;
    }
    for (const auto& info : db->getLocalArray<VqLocalProInfo>())
        EXPECT_TRUE(effect(info->getLocalInfo()->mBoomEffId)) << "prop " << info->getLocalInfo()->mId;
    for (const auto& info : db->getLocalArray<VqLocalEffInfo>()) {
        EXPECT_GT(info->getLocalInfo()->mFrameNum, 0u) << "effect " << info->getLocalInfo()->mId;
        EXPECT_GT(info->getLocalInfo()->mTime, 0.f) << "effect " << info->getLocalInfo()->mId;
    }

    // Ids the game itself asks for.
    struct Named {
        // `table` only labels the failure message. `exists` is a std::function so that lambdas of
        // different types fit in one list.
        const char* table;
        std::vector<int> ids;
        std::function<bool(int)> exists;
    };
    // Both ends are included: range(18101, 18105) gives five ids.
    auto range = [](int first, int last) {
        std::vector<int> ids;
        for (int id = first; id <= last; ++id) ids.push_back(id);
        return ids;
    };
    const std::vector<Named> named = {
        {"effect", {20013, 20016, 20041, 20042, 20043, 20046, 20047, 42003, 42004, 42005}, effect},
        {"skill", {13001, 13002, 13003, 13015, 13016, 13017}, skill},
        {"skill", range(13001, 13009), skill},
        {"bullet", {10102, 10106, 10117, 10118, 10119, 10120}, [&](int id) { return db->getLocalBulletInfoById(id) != nullptr; }},
        {"weapon", range(10002, 10016), [&](int id) { return db->getLocalWeaponInfoById(id) != nullptr; }},
        {"monster", range(12001, 12020), [&](int id) { return db->getLocalMonsterInfoById(id) != nullptr; }},
        {"buff", range(18101, 18105), [&](int id) { return db->getLocalBuffInfoById(id) != nullptr; }},
        {"prop", range(17001, 17004), [&](int id) { return db->getLocalPropByPropId(id) != nullptr; }},
        {"sound", range(80000, 80052), [&](int id) { return db->getLocalSoundInfoById(id) != nullptr; }},
    };
    for (const Named& table : named)
        for (int id : table.ids) EXPECT_TRUE(table.exists(id)) << table.table << " " << id;
    EXPECT_EQ(db->getLocalWeaponInfoById(10001), nullptr) << "10001 is retired: a save that names it reads as 10002";
    // A missing bullet is passed over here because the table above has already reported it.
    for (int id : {10117, 10118, 10119, 10120, 10106})
        if (const VqLocalBulletInfo* b = db->getLocalBulletInfoById(id)) {
            EXPECT_EQ(b->getLocalInfo()->mWeaponId, 0) << "a monster's bullet " << id << " must not explode as a player's";
        }
}

TEST_F(CampaignTest, EverySoundRecordNamesAFileTheBuildWrote)
{
    for (int id = 80000; id <= 80052; ++id) {
        const VqLocalSoundInfo* sound = db->getLocalSoundInfoById(id);
        ASSERT_NE(sound, nullptr) << id;
        // Names are stored in GB2312 and converted before they are compared or used as a path.
        const std::string name = VqTextHelper::gb2312ToUtf8(sound->getLocalInfo()->mFileName);
        // The file name must follow from the id, 80000 giving "80000.ogg", so two records can't
        // share a file.
        EXPECT_EQ(name, std::to_string(id) + ".ogg");
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(OUTPOST_RESOURCES) / "sound" / name)) << name;
    }
}

TEST_F(CampaignTest, EveryGateMapCarriesTheObjectsItsWavesUse)
{
    std::set<int> checked;
    for (int id = kFirstGate; id <= kLastGate; ++id) {
        const GATE_LOCAL_INFO* g = gate(id);
        ASSERT_NE(g, nullptr);
        // Gates share maps, and each map needs checking only once. Boss gates go through
        // regardless, because the line of fire to the boss is tested at the end of this loop, and
        // a map first seen at an ordinary gate would otherwise miss it.
        if (!checked.insert(g->mMapId).second && !kBossGates.count(id)) continue;
        SCOPED_TRACE("gate " + std::to_string(id) + " map " + std::to_string(g->mMapId));
        std::optional<engine::TileMapInfo> map = mapOf(*g);
        ASSERT_TRUE(map.has_value());
        EXPECT_EQ(map->pixelWidth(), 800);
        EXPECT_EQ(map->pixelHeight(), 480);
        // One layer and one tile set are asserted because both are read at index 0 right after.
        ASSERT_EQ(map->layers.size(), 1u);
        ASSERT_EQ(map->tileSets.size(), 1u);
        const int tileCount = map->tileSets[0].tileCount;
        // In a Tiled map a gid of 0 is an empty cell, so starting at 1 also requires the ground to
        // be filled without holes.
        for (uint32_t gid : map->layers[0].gids) EXPECT_TRUE(gid >= 1 && int(gid) <= tileCount) << gid;
        const engine::TileMapObjectGroup* objects = map->objectGroup("objects");
        ASSERT_NE(objects, nullptr);

        // Ids are gathered under the object's name, whichever of the id keys it carries, and a set
        // keeps each id once.
        std::map<std::string, std::set<int>> ids;
        std::vector<std::vector<Point>> roads, obstacles;
        int players = 0;
        for (const auto& object : objects->objects) {
            const std::string& name = object.get("name");
            players += name == "player";
            if (name == "road") roads.push_back(roadPoints(object));
            if (name == "obstacle") obstacles.push_back(obstacleCorners(object));
            for (const char* key : {"roadId", "scaleId", "obstacleId", "coverId", "propId", "girlId"})
                if (object.has(key)) ids[name].insert(std::atoi(object.get(key).c_str()));
            if (name == "scale") {
                EXPECT_GE(std::atoi(object.get("y").c_str()), 240) << "spawn areas lie at the top";
            }
        }
        EXPECT_EQ(players, 1);
        EXPECT_EQ(ids["road"], (std::set<int>{0, 1, 2}));
        EXPECT_EQ(ids["scale"], (std::set<int>{0, 1, 2}));
        // Must hold before the next line, since rbegin on an empty set has nothing to point at.
        ASSERT_GE(ids["obstacle"].size(), 1u);
        // Distinct ids counted from 0 end at their number minus one: {0, 1, 2} ends at 2, while
        // {0, 2, 3} ends at 3 with only three ids and fails.
        EXPECT_EQ(*ids["obstacle"].rbegin(), int(ids["obstacle"].size()) - 1) << "obstacle ids run from 0";
        for (int cover : ids["cover"]) EXPECT_TRUE(cover >= 201 && cover <= 206) << cover;
        for (int prop : ids["prop"]) EXPECT_NE(db->getLocalPropByPropId(prop), nullptr) << prop;
        // The girl is optional, but a map carries at most one id for her.
        EXPECT_LE(ids["girl"].size(), 1u);

        for (const auto& road : roads) {
            // A road needs two points to have a segment; front and back below also need a road
            // that isn't empty.
            ASSERT_GE(road.size(), 2u);
            EXPECT_GE(road.front().y, 440) << "monsters enter at the top";
            EXPECT_LE(road.back().y, 160) << "roads lead down to the post";
            // Sampled every 4 px: an obstacle over a road would shield its monsters from every shot.
            for (std::size_t i = 0; i + 1 < road.size(); ++i)
                for (int s = 0; s <= 50; ++s) {
                    // Each segment gets 51 points, both ends included, so the spacing is its
                    // length divided by 50: a segment of 200 px is sampled every 4 px.
                    const Point p{road[i].x + (road[i + 1].x - road[i].x) * s / 50, road[i].y + (road[i + 1].y - road[i].y) * s / 50};
                    for (const auto& obstacle : obstacles) EXPECT_FALSE(insidePolygon(p, obstacle)) << "road point " << p.x << "," << p.y;
                }
        }
        if (kBossGates.count(id)) {
            // Walks up the middle of the 800 px wide map, x 400, from y 60 to 300, and no obstacle
            // may cover a point on that line.
            for (int y = 60; y <= 300; y += 4)
                for (const auto& obstacle : obstacles)
                    EXPECT_FALSE(insidePolygon({400, double(y)}, obstacle)) << "the shot at the hovering boss, y " << y;
        }
    }
}

TEST_F(CampaignTest, FirstChapterFallsToTheStartingRifleWithinItsTime)
{
    const VqLocalWeaponInfo* rifle = db->getLocalWeaponInfoById(10002);
    ASSERT_NE(rifle, nullptr);
    // Both starting weapons must open in the first area and have no positive gold cost, so that a
    // player without gold can use them.
    for (int starter : {10002, 10003}) {
        const WEAPON_LOCAL_INFO* w = db->getLocalWeaponInfoById(starter)->getLocalInfo();
        EXPECT_EQ(w->mOpenSceneId, kAreaOrder[0]) << starter;
        EXPECT_LE(w->mGoldCost, 0) << starter;
    }
    // A new player who lands half the rifle's shots clears every monster before the time runs out.
    for (int id = kFirstGate; id < kFirstGate + 3; ++id) {
        ASSERT_NE(gate(id), nullptr);
        const GateTotals totals = totalsOf(*gate(id));
        EXPECT_GT(totals.hp, 0) << "gate " << id;
        // Half the rifle's perfect rate over the gate's summed wave times. At 20 damage per second
        // and 60 seconds the monsters could have at most 600 hp together.
        EXPECT_LE(totals.hp, 0.5 * perfectDps(*rifle->getLocalInfo()) * totals.time) << "gate " << id;
    }
}

TEST_F(CampaignTest, LaterAreasAskForBetterWeapons)
{
    const double rifle = perfectDps(*db->getLocalWeaponInfoById(10002)->getLocalInfo());
    // Starts at rank 1: the rifle itself belongs to the first area, so there is nothing to outgrow
    // there.
    for (int rank = 1; rank < 4; ++rank) {
        SCOPED_TRACE("area " + std::to_string(kAreaOrder[rank]));
        double best = 0;
        // Considers only the weapons this area opens. If it opens none, `best` stays 0 and the
        // comparison with the rifle fails.
        for (const auto& info : db->getLocalWeaponArray())
            if (info->getLocalInfo()->mOpenSceneId == kAreaOrder[rank]) best = std::max(best, perfectDps(*info->getLocalInfo()));
        EXPECT_GT(best, rifle) << "each area opens a weapon stronger than the rifle";
        // The area's last ordinary gate sends more than a flawless rifle could shoot down in time.
        const int lastOrdinary = kFirstGate + 18 * rank + 16;
        const GateTotals totals = totalsOf(*gate(lastOrdinary));
        EXPECT_GT(totals.hp, rifle * totals.time) << "gate " << lastOrdinary;
    }
}

TEST_F(CampaignTest, GoldIncomeKeepsPaceWithUpgradePrices)
{
    // Winning every gate once with a middling grade (B pays 200) through area k pays for one
    // upgrade item up to level 2k + 3 on top of the new player's 2000 gold.
    double income = 2000;
    for (int rank = 0; rank < 4; ++rank) {
        // Income is never reset between areas, and upgrade spending isn't deducted, so each check
        // compares the total earned so far with the full price of one item.
        for (int id = kFirstGate + 18 * rank; id < kFirstGate + 18 * (rank + 1); ++id) income += totalsOf(*gate(id)).gold + 200;
        // The levels asked for are 3, 5, 7 and 9, which cost 3100, 12200, 32100 and 67600 gold.
        EXPECT_GE(income, priceToReach(2 * rank + 3)) << "after area " << kAreaOrder[rank];
    }
    // ...but not for everything: the nine items at level 10 stay a goal beyond one run.
    EXPECT_LT(income, 9.0 * priceToReach(10));
}

TEST_F(CampaignTest, DailyMissionMonstersAppearFromTheFirstChapters)
{
    std::set<int> missions;
    // Nine gates are the first three chapters.
    for (int id = kFirstGate; id < kFirstGate + 9; ++id)
        for (int type : totalsOf(*gate(id)).missionTypes) missions.insert(type);
    EXPECT_TRUE(missions.count(0)) << "walkers";
    EXPECT_TRUE(missions.count(1)) << "dogs";
    // The four bosses must have a mission type of their own kind, neither 0 nor 1, or killing one
    // would have the type of a walker or a dog.
    for (int id = 12017; id <= 12020; ++id) {
        ASSERT_NE(monster(id), nullptr);
        EXPECT_EQ(monster(id)->mType, 1);
        EXPECT_NE(monster(id)->mMissionType, 0) << id;
        EXPECT_NE(monster(id)->mMissionType, 1) << id;
    }
}

TEST_F(CampaignTest, SpecialWeaponsFireTheBulletsTheirBehaviourNeeds)
{
    auto weapon = [&](int id) { return db->getLocalWeaponInfoById(id)->getLocalInfo(); };
    for (int fan : {10003, 10013}) {
        EXPECT_GE(weapon(fan)->mBulletNum, 2) << fan;
        // A fan of n bullets has n - 1 gaps: five bullets 10 degrees apart spread over 40.
        EXPECT_LE(weapon(fan)->mBulletSpace * (weapon(fan)->mBulletNum - 1), 90u) << "fan " << fan << " in degrees";
    }
    // The bullet must name the weapon that fires it. This is the counterpart of the monster
    // bullets in EveryIdARecordNamesExists, which must carry 0.
    for (int explosive : {10006, 10009, 10015})
        EXPECT_EQ(db->getLocalBulletInfoById(weapon(explosive)->mBulletId)->getLocalInfo()->mWeaponId, explosive);
    std::set<int> fired, openAreas;
    bool paysPerPull = false;
    for (const auto& info : db->getLocalWeaponArray()) {
        const WEAPON_LOCAL_INFO* w = info->getLocalInfo();
        SCOPED_TRACE("weapon " + std::to_string(w->mId));
        fired.insert(w->mBulletId);
        openAreas.insert(w->mOpenSceneId);
        paysPerPull |= w->mGoldCost > 0;
        EXPECT_FALSE(VqTextHelper::gb2312ToUtf8(w->mDialogue).empty());
        EXPECT_TRUE(w->mQuality >= 0 && w->mQuality <= 4);
        // The weapon screen's bars (power, speed, gold) are drawn as fractions of a full bar.
        const double bars[] = {(w->mAttack * 4 + 10) / 100.0, (100 - w->mFireInterval * 200) / 100.0,
                               w->mGoldCost ? (w->mGoldCost * 2 + 10) / 100.0 : 0.0};
        // In numbers, a bar stays within its frame for an attack of up to 22.5, a fire interval
        // from 0 to 0.5 and a gold cost of up to 45. A cost of 0 is drawn as an empty bar instead
        // of the formula's 0.1.
        for (double bar : bars) EXPECT_TRUE(bar >= 0 && bar <= 1) << bar;
        // The sound index is an offset from 80014, so index 0 plays sound 80014.
        EXPECT_NE(db->getLocalSoundInfoById(80014 + w->mSoundIdx), nullptr);
    }
    EXPECT_TRUE(fired.count(10103) || fired.count(10111)) << "a scatter weapon";
    EXPECT_TRUE(fired.count(10114)) << "a beam weapon";
    EXPECT_TRUE(paysPerPull);
    // Equality works both ways: each area opens at least one weapon, and no weapon names an area
    // outside the campaign.
    EXPECT_EQ(openAreas, (std::set<int>(std::begin(kAreaOrder), std::end(kAreaOrder))));
}

TEST_F(CampaignTest, UpgradeItemsShowTheirValuesInAFittingFormat)
{
    // The upgrade screen's value of item t at level L (the fight's own), and what its format makes of it.
    auto value = [](int item, int level) { return VqPlayerInfo::upgradeValue(unsigned(item), level); };
    for (int item = 1; item <= 9; ++item) {
        // Upgrade item t is described by skill record 13000 + t, so the nine items use 13001 to
        // 13009.
        const VqLocalSkillInfo* info = db->getLocalSkillInfoById(13000 + item);
        ASSERT_NE(info, nullptr) << item;
        const SKILL_LOCAL_INFO* r = info->getLocalInfo();
        EXPECT_FALSE(VqTextHelper::gb2312ToUtf8(r->mName).empty()) << item;
        EXPECT_FALSE(VqTextHelper::gb2312ToUtf8(r->mDesc).empty()) << item;
        switch (r->mShowType) {
        case 0:   // a percentage: fractions only, or the line would read "112%"
            // Level 10 is tested here and level 1 below, because values that rise with the level
            // come closest to each format's limit at those ends.
            EXPECT_LT(value(item, 10), 1.0) << item;
            break;
        case 1:   // a whole number: cut to an integer, so fractions would all read 0
        case 3:   // seconds with one decimal
            EXPECT_GE(value(item, 1), 1.0) << item;
            break;
        default: ADD_FAILURE() << "item " << item << " shows no value (show type " << r->mShowType << ")";
        }
    }
}

TEST_F(CampaignTest, BuffsActOnTheTargetsTheirIdsPromise)
{
    std::set<int> kinds;
    // Collects the picture ids already taken; the effect records add theirs below, before the
    // buffs are checked against the set.
    std::set<int> effectSheets = {20118, 20119, 20120, 20121};   // the HUD's own pictures in res/effect/
    for (const auto& info : db->getLocalArray<VqLocalEffInfo>()) effectSheets.insert(info->getLocalInfo()->mResId);
    for (const auto& info : db->getLocalBuffArray()) {
        const BUFF_LOCAL_INFO* b = info->getLocalInfo();
        kinds.insert(b->mType);
        // These two buffs may only have kinds 2 and 3, and the rest only 0, 1 and 4, so a kind
        // moved to the wrong id fails.
        const bool playerBuff = b->mId == 18103 || b->mId == 18104;
        const std::set<int> allowed = playerBuff ? std::set<int>{2, 3} : std::set<int>{0, 1, 4};
        EXPECT_TRUE(allowed.count(b->mType)) << "buff " << b->mId << " kind " << b->mType;
        EXPECT_GT(b->mRange, 0) << "buff " << b->mId;
        // Icons share res/effect/ with effect sheets, whose textures are "<mResId>.png".
        EXPECT_FALSE(effectSheets.count(b->mResId)) << "buff " << b->mId << " icon " << b->mResId;
    }
    // Together the buffs must cover all five kinds, which the check on each buff alone can't show.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4}));
}

}   // namespace
