// Every monster must read against the ground of every map it walks on: its body's colours may not
// melt into the tiles that cover most of that map (grass, pavement, earth, the roads).
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/VqDBManager.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/content/TileMapInfo.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "support/BuiltContentFixture.h"

namespace {

struct Rgb {
    double r, g, b;
    double distance(const Rgb& o) const { return std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b)); }
};

// Two colours nearer than this look alike at play size on a phone or a desktop monitor.
constexpr double kAlike = 40;
// A body may share that much of its pixels with the ground and still read: the soft edge between
// the dark outline and a light skin passes through the mid tones of every ground, and a small
// body (a dog from the front) is much edge. A skin or cloth like the ground makes it 0.25 and more.
constexpr double kMostAlikeShare = 0.17;
// The tiles that together cover this much of a map are its ground.
constexpr double kGroundShare = 0.85;

Rgb pixelAt(const engine::Image& image, int x, int y)
{
    const uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {double(p[0]), double(p[1]), double(p[2])};
}

// The commonest colour of a tile: its flat ground, as the eye takes it in (a road's dash or a
// few pebbles do not shift it the way an average would).
Rgb groundColourOf(const engine::Image& image, int x0, int y0, int w, int h)
{
    std::map<uint32_t, int> counts;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const Rgb p = pixelAt(image, x, y);
            ++counts[uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | uint32_t(p.b)];
        }
    const uint32_t commonest =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    return {double(commonest >> 16), double((commonest >> 8) & 0xff), double(commonest & 0xff)};
}

class MonsterContrastTest : public BuiltContentFixture {
protected:

    // The ground colours of the tiles that cover most of map `mapId`.
    std::vector<Rgb> groundOf(int mapId)
    {
        const auto map = engine::TileMapInfo::load("res/map/" + std::to_string(mapId) + ".tmx");
        EXPECT_TRUE(map && !map->layers.empty() && !map->tileSets.empty()) << "map " << mapId;
        if (!map || map->layers.empty() || map->tileSets.empty()) return {};
        std::map<uint32_t, int> counts;
        for (uint32_t gid : map->layers.front().gids) ++counts[gid & engine::TileMapInfo::kGidMask];
        std::vector<std::pair<int, uint32_t>> byCount;
        for (const auto& [gid, count] : counts) byCount.push_back({count, gid});
        std::sort(byCount.rbegin(), byCount.rend());
        const engine::TileSetInfo& set = map->tileSets.front();
        engine::Image tiles;
        EXPECT_TRUE(loadImage("res/map/tiles.png", tiles));
        std::vector<Rgb> ground;
        const double total = double(map->layers.front().gids.size());
        double covered = 0;
        for (const auto& [count, gid] : byCount) {
            if (covered >= kGroundShare * total || tiles.empty()) break;
            const int index = int(gid) - set.firstGid;
            const int columns = set.columns > 0 ? set.columns : tiles.width / set.tileWidth;
            ground.push_back(groundColourOf(tiles, (index % columns) * set.tileWidth, (index / columns) * set.tileHeight, set.tileWidth,
                                            set.tileHeight));
            covered += count;
        }
        return ground;
    }

    // Share of the solid pixels of a monster frame whose colour is like one of `ground`; `example`
    // gets the commonest such colour, for the message.
    double alikeShare(int resId, int dir, const std::vector<Rgb>& ground, std::string& example)
    {
        const std::string id = std::to_string(resId);
        const std::string sheet = "res/monster/" + id + "/" + id + "_walk_" + std::to_string(dir);
        EXPECT_TRUE(engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet + ".plist")) << sheet;
        engine::Image texture;
        EXPECT_TRUE(loadImage(sheet + ".png", texture)) << sheet;
        const engine::SpriteFrame* frame =
            engine::SpriteFrameCache::shared().spriteFrameByName(id + "_walk_" + std::to_string(dir) + "_00.png");
        if (!frame || texture.empty()) return 1;
        const engine::Rect r = frame->getRect();
        long solid = 0, alike = 0;
        std::map<uint32_t, int> alikeColours;
        for (int y = int(r.origin.y); y < int(r.origin.y + r.size.height); ++y)
            for (int x = int(r.origin.x); x < int(r.origin.x + r.size.width); ++x) {
                if (texture.rgba[(static_cast<std::size_t>(y) * texture.width + x) * 4 + 3] < 250)
                    continue;   // shadows and soft edges are not the body
                ++solid;
                const Rgb p = pixelAt(texture, x, y);
                if (std::any_of(ground.begin(), ground.end(), [&](const Rgb& g) { return p.distance(g) < kAlike; })) {
                    ++alike;
                    ++alikeColours[uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | uint32_t(p.b)];
                }
            }
        if (!alikeColours.empty()) {
            const auto commonest = std::max_element(alikeColours.begin(), alikeColours.end(),
                                                    [](const auto& a, const auto& b) { return a.second < b.second; });
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%06x", commonest->first);
            example = hex;
        }
        return solid ? double(alike) / double(solid) : 1;
    }

};

TEST_F(MonsterContrastTest, EveryMonsterStandsApartFromTheGroundOfEveryMapItWalks)
{
    // Which monsters walk on which map, from the gates and their waves.
    std::map<int, std::set<int>> monstersByMap;
    for (const auto& gateInfo : db->getLocalArray<VqLocalGateInfo>()) {
        const GATE_LOCAL_INFO& gate = *gateInfo->getLocalInfo();
        for (uint32_t w = 0; w < std::min<uint32_t>(gate.mWaveNum, 10); ++w) {
            VqLocalWaveInfo* wave = db->getLocalWaveInfoById(gate.mWaveIds[w]);
            if (!wave) continue;
            for (uint32_t m = 0; m < std::min<uint32_t>(wave->getLocalInfo()->mMonsterNum, 10); ++m) {
                VqLocalMonsterInfo* monster = db->getLocalMonsterInfoById(wave->getLocalInfo()->mMonsterIds[m]);
                if (monster && monster->getLocalInfo()->mType != 1) monstersByMap[gate.mMapId].insert(monster->getLocalInfo()->mResId);
            }
        }
    }
    ASSERT_FALSE(monstersByMap.empty()) << "no gate sends a monster";
    for (const auto& [mapId, monsters] : monstersByMap) {
        const std::vector<Rgb> ground = groundOf(mapId);
        ASSERT_FALSE(ground.empty()) << "map " << mapId;
        for (int resId : monsters)
            for (int dir = 0; dir < 2; ++dir) {
                std::string example;
                EXPECT_LE(alikeShare(resId, dir, ground, example), kMostAlikeShare)
                    << "monster " << resId << (dir == 0 ? " from the front" : " from the side") << " melts into map " << mapId << " (its "
                    << example << " looks like the ground)";
            }
    }
}

}   // namespace
