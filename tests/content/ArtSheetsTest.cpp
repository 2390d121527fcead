// The generated pictures, read the way the game reads them: sheets through the sprite-frame cache,
// pictures through the file utilities, ids through the registry over the built resources.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/VqDBManager.h"
#include "art/ArtCatalog.h"
#include "art/SpriteSheet.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "support/BuiltContentFixture.h"

namespace {

// Works out from the game's tables which sheets and pictures must exist, loads them from the built
// resources, and checks that they are present, drawn and of the right size. promises() turns table
// rows into sheet paths and frame names. The tests using it register a plist with the shared frame
// cache first, then look frames up by name and read their pixels from the texture, which is loaded
// separately. Later tests compare weapon outlines and button shades, and the last two exercise the
// shelf packer and the sheet writer with made-up sizes.
std::string format(const char* pattern, int a, int b = 0, int c = 0)
{
    // The buffer holds 159 characters and the terminator; snprintf cuts off anything longer.
    // Patterns may use int conversions only, three at most, and unused arguments are ignored:
    // "%d_alive_%02d.png" with 7 and 1 gives "7_alive_01.png".
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// Share of pixels inside (x, y, w, h) whose alpha is not zero.
double opaqueShare(const engine::Image& image, int x, int y, int w, int h)
{
    long opaque = 0, total = 0;
    // Both loops also stop at the picture's edge, so a rectangle that sticks out is judged by the
    // part inside. x and y must not be negative, as nothing stops a read before the first pixel.
    for (int row = y; row < y + h && row < image.height; ++row)
        for (int col = x; col < x + w && col < image.width; ++col, ++total)
            opaque += image.rgba[(static_cast<std::size_t>(row) * image.width + col) * 4 + 3] != 0;
    // An area without pixels gives 0.0, which fails the tests' 0.03 limit, so an empty frame
    // counts as blank instead of dividing by zero.
    return total ? static_cast<double>(opaque) / total : 0.0;
}

// One sheet and the frame names the game builds for it.
struct SheetPromise {
    std::string plist;
    // Full names as the frame cache knows them, in animation order; the motion test compares the
    // first two.
    std::vector<std::string> frames;
};

// The sheet list is worked out from the tables on each call, so a new row is tested without a
// change here.
class ArtSheetsTest : public BuiltContentFixture {
protected:

    // Every sheet the animation factory and the bullets name, from the ids in the tables.
    std::vector<SheetPromise> promises() const
    {
        std::vector<SheetPromise> out;
        for (const auto& info : db->getLocalArray<VqLocalMonsterInfo>()) {
            const MONSTER_LOCAL_INFO& m = *info->getLocalInfo();
            // Type 1 is a boss, with one sheet of two frames. With mResId 7 that is
            // res/boss/7_alive.plist holding 7_alive_00.png and 7_alive_01.png. The continue keeps
            // it from being asked for walk and attack sheets.
            if (m.mType == 1) {
                SheetPromise boss{format("res/boss/%d_alive.plist", m.mResId), {}};
                for (int f = 0; f < 2; ++f) boss.frames.push_back(format("%d_alive_%02d.png", m.mResId, f));
                out.push_back(boss);
                continue;
            }
            // Two states in two directions make four sheets of five frames for each other monster,
            // from 7_walk_0 to 7_attack_1 when mResId is 7.
            for (const char* state : {"walk", "attack"})
                for (int dir = 0; dir < 2; ++dir) {
                    // The state is text and format() takes only numbers, so the path is joined
                    // from strings.
                    SheetPromise sheet{"res/monster/" + std::to_string(m.mResId) + "/" + std::to_string(m.mResId) + "_" + state + "_" +
                                           std::to_string(dir) + ".plist",
                                       {}};
                    for (int f = 0; f < 5; ++f)
                        sheet.frames.push_back(std::to_string(m.mResId) + "_" + state + "_" + std::to_string(dir) + format("_%02d.png", f));
                    out.push_back(sheet);
                }
        }
        // One sheet of three frames for each aiming direction, with the direction in both the
        // plist name and the frame names, as in player_left_00.png.
        for (const char* dir : {"left", "right", "leftmiddle", "rightmiddle", "middle"}) {
            SheetPromise sheet{std::string("res/player/player_") + dir + ".plist", {}};
            for (int f = 0; f < 3; ++f) sheet.frames.push_back(std::string("player_") + dir + format("_%02d.png", f));
            out.push_back(sheet);
        }
        // %02d sets a least width, not a limit, so 90000 is written in full:
        // res/player/girl/90000.plist, with 16 frames from 90000_00_00.png to 90000_03_03.png.
        SheetPromise girl{format("res/player/girl/%02d.plist", 90000), {}};
        for (int pose = 0; pose < 4; ++pose)
            for (int f = 0; f < 4; ++f) girl.frames.push_back(format("%02d_%02d_%02d.png", 90000, pose, f));
        out.push_back(girl);
        for (const auto& info : db->getLocalArray<VqLocalEffInfo>()) {
            const EFF_LOCAL_INFO& e = *info->getLocalInfo();
            SheetPromise sheet{format("res/effect/%d.plist", e.mResId), {}};
            // The record itself says how many frames its effect has. A count of 0 promises no
            // frames, but the sheet still has to load.
            for (unsigned f = 0; f < e.mFrameNum; ++f) sheet.frames.push_back(format("%d_%02d.png", e.mResId, static_cast<int>(f)));
            out.push_back(sheet);
        }
        // All bullets share one sheet, so each table row adds a frame name here and not a sheet of
        // its own.
        SheetPromise bullets{"res/bullet/bullet.plist", {}};
        for (const auto& info : db->getLocalArray<VqLocalBulletInfo>())
            bullets.frames.push_back(format("%d.png", info->getLocalInfo()->mResId));
        out.push_back(bullets);
        // The blood sheet has no table row behind it, so its name and its five frames are fixed
        // here.
        SheetPromise blood{"res/effect/xue.plist", {}};
        for (int f = 0; f < 5; ++f) blood.frames.push_back(format("xue_%02d.png", f));
        out.push_back(blood);
        return out;
    }

};

TEST_F(ArtSheetsTest, EveryFrameTheGameNamesIsInItsSheetAndDrawn)
{
    const auto sheets = promises();
    // With an empty table the loop below would have no monster sheets to look at and would pass
    // without checking one.
    ASSERT_FALSE(db->getLocalArray<VqLocalMonsterInfo>().empty()) << "no monster table under " << OUTPOST_RESOURCES;
    for (const SheetPromise& sheet : sheets) {
        // The frames can be looked up only after their plist is registered. A sheet that does not
        // load ends the test, since its lookups would tell nothing more.
        ASSERT_TRUE(engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet.plist)) << sheet.plist;
        // Drops the five letters of "plist" and keeps the dot: res/effect/xue.plist becomes
        // res/effect/xue.png.
        std::string texturePath = sheet.plist.substr(0, sheet.plist.size() - 5) + "png";
        engine::Image texture;
        ASSERT_TRUE(loadImage(texturePath, texture)) << texturePath;
        for (const std::string& name : sheet.frames) {
            engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(name);
            // This has to stop the test, because the next line reads the rectangle through the
            // pointer.
            ASSERT_NE(frame, nullptr) << name << " missing from " << sheet.plist;
            const engine::Rect& r = frame->getRect();
            // More than 3 percent of the frame must be inked: a 64 by 64 frame has 4096 pixels and
            // needs at least 123. EXPECT lets the loop go on, so one run lists all the blank
            // frames it meets.
            EXPECT_GT(opaqueShare(texture, static_cast<int>(r.origin.x), static_cast<int>(r.origin.y), static_cast<int>(r.size.width),
                                  static_cast<int>(r.size.height)),
                      0.03)
                << name << " in " << sheet.plist << " is blank";
        }
    }
}

TEST_F(ArtSheetsTest, WalkingFramesDifferSoTheyReadAsMotion)
{
    // Two neighbouring frames of every body animation must not be the same picture.
    for (const SheetPromise& sheet : promises()) {
        // find() returns 0 only when the path starts with the prefix, so boss, effect and bullet
        // sheets are skipped. The girl's sheet lies under res/player/ and is included.
        if (sheet.plist.find("res/monster/") != 0 && sheet.plist.find("res/player/") != 0) continue;
        ASSERT_TRUE(engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet.plist)) << sheet.plist;
        engine::Image texture;
        ASSERT_TRUE(loadImage(sheet.plist.substr(0, sheet.plist.size() - 5) + "png", texture));
        // Copies one frame's pixels out of the texture of the current sheet. The name must already
        // be in the cache, since the pointer is used without a check.
        auto pixels = [&](const std::string& name) {
            const engine::Rect r = engine::SpriteFrameCache::shared().spriteFrameByName(name)->getRect();
            std::vector<uint8_t> out;
            for (int y = 0; y < static_cast<int>(r.size.height); ++y) {
                // Four bytes a pixel, rows from the top. In a texture 256 wide, a frame at (64,
                // 72) starts at byte (72 * 256 + 64) * 4 = 73984.
                const auto* row =
                    &texture.rgba[((static_cast<std::size_t>(r.origin.y) + y) * texture.width + static_cast<std::size_t>(r.origin.x)) * 4];
                // Copies only the frame's own width, so neighbours on the same shelf do not enter
                // the comparison.
                out.insert(out.end(), row, row + static_cast<std::size_t>(r.size.width) * 4);
            }
            return out;
        };
        // One differing byte of colour or alpha is enough, and so is a different frame size.
        // Sheets that pass the filter have three frames or more, so both indexes exist.
        EXPECT_NE(pixels(sheet.frames[0]), pixels(sheet.frames[1])) << sheet.plist << " does not move";
    }
}

TEST_F(ArtSheetsTest, MonsterFramesMatchTheirRecordsHeight)
{
    for (const auto& info : db->getLocalArray<VqLocalMonsterInfo>()) {
        const MONSTER_LOCAL_INFO& m = *info->getLocalInfo();
        // Bosses are promised no walk sheet, so there is nothing here to measure for them.
        if (m.mType == 1) continue;
        const std::string id = std::to_string(m.mResId);
        // The first walking frame in direction 0 stands for the whole monster; the other frames
        // are not measured.
        ASSERT_TRUE(engine::SpriteFrameCache::shared().addSpriteFramesWithFile("res/monster/" + id + "/" + id + "_walk_0.plist"));
        const engine::Rect r = engine::SpriteFrameCache::shared().spriteFrameByName(id + "_walk_0_00.png")->getRect();
        // The record's height is held between 64 and 96: 40 expects a frame of 64, 80 expects 80,
        // and 120 expects 96.
        const int expected = std::max(64, std::min(96, m.mHeight));
        EXPECT_EQ(static_cast<int>(r.size.height), expected) << "monster " << m.mId;
    }
}

// Picture sizes the screens and the battle rely on.
TEST_F(ArtSheetsTest, PicturesHaveTheirPlannedSizes)
{
    // Both ends of a range are allowed, so equal ends ask for one exact size.
    struct Case {
        std::string path;
        int minW, maxW, minH, maxH;
    };
    // The numbers run least width, greatest width, least height, greatest height. In the last row
    // 100000 stands for no upper limit, so that sheet texture only has to be at least 60 high.
    std::vector<Case> cases = {
        {"res/qita/blood01.png", 48, 48, 6, 6},
        {"res/qita/bossblood02.png", 280, 320, 12, 16},
        {"res/qita/bossblood01.png", 280, 320, 8, 16},
        {"res/effect/huohua.png", 20, 28, 28, 36},
        {"res/map/tiles.png", 256, 256, 224, 224},
        {"res/ui/ui_1/xzkuang.png", 210, 240, 140, 160},
        {"res/ui/ui_3/baikuang.png", 220, 220, 110, 110},
        {"res/ui/ui_5/help_1.png", 540, 540, 300, 300},
        {"res/ui/battle/player_blood.png", 114, 114, 12, 12},
        {"res/ui/battle/rage_bar.png", 24, 24, 179, 179},
        {"res/player/player_middle.png", 1, 100000, 60, 100000},
    };
    for (const char* grade : {"s", "a", "b", "c", "f"}) cases.push_back({std::string("res/qita/") + grade + ".png", 80, 112, 80, 112});
    // Both numbered pictures of a weapon get the same range, with the resource number naming the
    // folder as well as the file.
    for (const auto& info : db->getLocalWeaponArray()) {
        const int n = info->getLocalInfo()->mResId;
        cases.push_back({format("res/weapon/%d/%d_01.png", n, n), 20, 28, 50, 80});
        cases.push_back({format("res/weapon/%d/%d_02.png", n, n), 20, 28, 50, 80});
    }
    for (const auto& info : db->getLocalArray<VqLocalCopyInfo>())
        cases.push_back({format("res/map/%d.jpg", info->getLocalInfo()->mMapId), 800, 800, 480, 480});
    // Only bosses are asked for a dead picture, so other monsters add no case.
    for (const auto& info : db->getLocalArray<VqLocalMonsterInfo>())
        if (info->getLocalInfo()->mType == 1)
            cases.push_back({format("res/boss/%d_dead_00.png", info->getLocalInfo()->mResId), 200, 240, 140, 180});

    for (const Case& c : cases) {
        engine::Image image;
        // Without a picture there is no size to compare, so a failed load ends the test. The four
        // bounds below are EXPECTs and report together.
        ASSERT_TRUE(loadImage(c.path, image)) << c.path;
        EXPECT_GE(image.width, c.minW) << c.path;
        EXPECT_LE(image.width, c.maxW) << c.path;
        EXPECT_GE(image.height, c.minH) << c.path;
        EXPECT_LE(image.height, c.maxH) << c.path;
    }
}

// Pictures named by the records' numbers and by the code, all present and none blank.
TEST_F(ArtSheetsTest, EveryNamedPictureExistsAndIsNotBlank)
{
    // Names that no record supplies; those that follow a number or a table are added below.
    std::vector<std::string> paths = {
        "res/effect/20118.png",       "res/effect/20119.png",    "res/effect/20120.png",     "res/effect/20121.png",
        "res/effect/baotou.png",      "res/effect/diying.png",   "res/qita/jls.png",         "res/qita/jls_girl.png",
        "res/qita/renrenshan.png",    "res/qita/scale0.png",     "res/qita/scale2.png",      "res/qita/xuek_01.png",
        "res/qita/xuek_02.png",       "res/qita/yzjs.png",       "res/qita/tjmv.png",        "res/qita/dazhao.png",
        "res/ui/dianji.png",          "res/ui/22.png",           "res/ui/about.png",         "res/ui/ui_1/weijiesuo.png",
        "res/ui/ui_3/maiqiang.png",   "res/ui/ui_3/lvkuang.png", "res/ui/ui_3/lankuang.png", "res/ui/ui_3/zikuang.png",
        "res/ui/ui_3/huangkuang.png", "res/ui/ui_5/g.png",       "res/ui/ui_5/ylq.png",      "res/ui/ui_5/help_0.png",
        "res/ui/ui_5/help_2.png",     "res/ui/ui_5/help_3.png",
    };
    for (int i = 1; i <= 4; ++i) {
        paths.push_back(format("res/qita/%d.png", i));
        // The number is written twice, so 3 asks for 33.png beside the 3.png of the line before.
        paths.push_back(format("res/qita/%d%d.png", i, i));
    }
    for (int i = 1; i <= 3; ++i) paths.push_back(format("res/ui/djs%d.png", i));
    for (int id = 201; id <= 206; ++id) paths.push_back(format("res/map/%d.png", id));
    for (const auto& info : db->getLocalWeaponArray()) {
        const WEAPON_LOCAL_INFO& w = *info->getLocalInfo();
        paths.push_back(format("res/weapon/%d/icon_%d.png", w.mResId, w.mResId));
        paths.push_back(format("res/weapon/%d/sicon_%d.png", w.mResId, w.mResId));
        // The name picture takes both folder and file from mNameResId, while the icons use mResId,
        // so the two can lie in different folders.
        paths.push_back(format("res/weapon/%d/name_%d.png", w.mNameResId, w.mNameResId));
    }
    for (const auto& info : db->getLocalBuffArray()) paths.push_back(format("res/effect/%d.png", info->getLocalInfo()->mResId));
    for (const auto& info : db->getLocalArray<VqLocalProInfo>()) paths.push_back(format("res/qita/%d.png", info->getLocalInfo()->mResId));
    for (const auto& info : db->getLocalShopArray()) paths.push_back(format("res/ui/ui_3/%d_1.png", info->getLocalInfo()->mResId));
    for (const auto& info : db->getLocalArray<VqLocalCopyInfo>())
        paths.push_back(format("res/map/%d.png", info->getLocalInfo()->mNameResId));
    for (const auto& info : db->getLocalArray<VqLocalMonsterInfo>()) {
        const int n = info->getLocalInfo()->mResId;
        // Only these three resource numbers have this extra picture. One that is not in the table
        // adds no path.
        if (n == 12117 || n == 12118 || n == 12120) paths.push_back(format("res/boss/%d_huohua_00.png", n));
    }

    for (const std::string& path : paths) {
        engine::Image image;
        ASSERT_TRUE(loadImage(path, image)) << path;
        // The share is taken over the whole picture, so one of 100 by 100 needs more than 300
        // pixels that are not fully transparent.
        EXPECT_GT(opaqueShare(image, 0, 0, image.width, image.height), 0.03) << path << " is blank";
    }
}

// A player tells the weapons apart by their outline alone: in the hands and on both icons, no two
// weapons cover nearly the same pixels.
TEST_F(ArtSheetsTest, NoTwoWeaponsShareAnOutline)
{
    // Each pattern takes the weapon's number twice, for the folder and for the file.
    const char* const views[] = {"res/weapon/%d/%d_01.png", "res/weapon/%d/icon_%d.png", "res/weapon/%d/sicon_%d.png"};
    const auto& weapons = db->getLocalWeaponArray();
    // Too short a table would leave pairs uncompared without a failure. Fifteen weapons make 105
    // pairs in each view.
    ASSERT_GE(weapons.size(), 15u);   // every weapon the campaign offers
    for (const char* view : views) {
        // Each picture is loaded once, before the pairs are formed. outlines[i] belongs to
        // weapons[i], which the failure message relies on.
        std::vector<engine::Image> outlines(weapons.size());
        for (std::size_t i = 0; i < weapons.size(); ++i) {
            const int n = weapons[i]->getLocalInfo()->mResId;
            ASSERT_TRUE(loadImage(format(view, n, n), outlines[i])) << format(view, n, n);
        }
        // Starting b after a takes each pair once and never compares a weapon with itself, which
        // would give full overlap.
        for (std::size_t a = 0; a < outlines.size(); ++a)
            for (std::size_t b = a + 1; b < outlines.size(); ++b) {
                const engine::Image &one = outlines[a], &other = outlines[b];
                // A point beyond a picture's edge counts as empty, so pictures of different sizes
                // can be compared from their top left corners. The bounds are tested first because
                // the index would otherwise leave the row or the buffer.
                auto opaque = [](const engine::Image& image, int x, int y) {
                    return x < image.width && y < image.height && image.rgba[(std::size_t(y) * image.width + x) * 4 + 3] != 0;
                };
                long both = 0, either = 0;
                for (int y = 0; y < std::max(one.height, other.height); ++y)
                    for (int x = 0; x < std::max(one.width, other.width); ++x) {
                        both += opaque(one, x, y) && opaque(other, x, y);
                        either += opaque(one, x, y) || opaque(other, x, y);
                    }
                // Shared pixels divided by pixels covered by at least one: 950 of 1000 gives 0.95
                // and fails, 800 of 1000 gives 0.8 and passes. The lower bound of 1 avoids
                // dividing by zero when both are empty.
                EXPECT_LT(double(both) / double(std::max(1L, either)), 0.9)
                    << format(view, weapons[a]->getLocalInfo()->mResId, weapons[a]->getLocalInfo()->mResId) << " and weapon "
                    << weapons[b]->getLocalInfo()->mResId << " have nearly one outline";
            }
    }
}

// The buttons of content/art/buttons.txt: pressed one shade darker, disabled grey and see-through.
TEST_F(ArtSheetsTest, ButtonLooksFollowTheHouseRules)
{
    const auto catalog = art::loadArtCatalog(std::filesystem::path(OUTPOST_FIXTURES) / "../../content", OUTPOST_RESOURCES);
    ASSERT_FALSE(catalog.buttons.empty());
    // Averages over the visible pixels: brightness is the sum of the three channels, 0 to 765, and
    // colourfulness the gap between the strongest and the weakest. (200, 150, 100) gives 450 and
    // 100; a pure grey has a gap of 0.
    auto stats = [](const engine::Image& image, double& brightness, double& alpha, double& colourfulness) {
        double sum = 0, alphaSum = 0, spread = 0;
        long count = 0;
        for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
            // Transparent pixels are left out, or the size of the empty margin would shift all
            // three averages.
            if (image.rgba[i + 3] == 0) continue;
            const int r = image.rgba[i], g = image.rgba[i + 1], b = image.rgba[i + 2];
            sum += r + g + b;
            alphaSum += image.rgba[i + 3];
            spread += std::max({r, g, b}) - std::min({r, g, b});
            ++count;
        }
        brightness = count ? sum / count : 0;
        alpha = count ? alphaSum / count : 0;
        colourfulness = count ? spread / count : 0;
    };
    for (const art::ButtonArt& button : catalog.buttons) {
        engine::Image normal;
        ASSERT_TRUE(loadImage(button.normal, normal)) << button.normal;
        EXPECT_EQ(normal.width, button.width) << button.normal;
        EXPECT_EQ(normal.height, button.height) << button.normal;
        double nb, na, nc;
        stats(normal, nb, na, nc);
        // An empty path means the catalogue gives this button no such picture, so the check is
        // skipped; the same goes for the disabled one below.
        if (!button.pressed.empty()) {
            engine::Image pressed;
            ASSERT_TRUE(loadImage(button.pressed, pressed)) << button.pressed;
            double pb, pa, pc;
            stats(pressed, pb, pa, pc);
            // Only the direction is checked, not how much darker the pressed picture is.
            EXPECT_LT(pb, nb) << button.pressed << " is not darker than " << button.normal;
        }
        if (!button.disabled.empty()) {
            engine::Image disabled;
            ASSERT_TRUE(loadImage(button.disabled, disabled)) << button.disabled;
            double db, da, dc;
            stats(disabled, db, da, dc);
            // A mean gap under 2 of 255 leaves room for rounding in a grey picture.
            EXPECT_LT(dc, 2.0) << button.disabled << " still has colour";
            // The limit is a mean alpha of about 158 over the visible pixels.
            EXPECT_LE(da, 0.62 * 255) << button.disabled << " is too opaque";
        }
    }
}

// The shelf packer behind every sheet: frames never overlap, stay inside the texture, keep order.
TEST(ArtPackerTest, ShelvesNeverOverlapAndStayInside)
{
    const std::vector<std::vector<std::pair<int, int>>> cases = {
        {{64, 72}, {64, 72}, {64, 72}, {64, 72}, {64, 72}},
        {{300, 10}, {8, 120}, {6, 16}, {6, 16}, {200, 100}},
        {{1, 1}},
        {{90, 96}, {120, 64}, {40, 200}, {90, 96}, {10, 10}, {250, 5}},
    };
    for (const auto& sizes : cases) {
        // Some frames are wider than the width asked for, one even wider than 256. The checks
        // below therefore use layout.width, the width the packer returns.
        for (int width : {1, 100, 256}) {
            const art::ShelfLayout layout = art::packShelves(sizes, width);
            // origins[i] is the place of sizes[i], so the counts must agree before both are
            // indexed together.
            ASSERT_EQ(layout.origins.size(), sizes.size());
            for (std::size_t i = 0; i < sizes.size(); ++i) {
                const auto [x, y] = layout.origins[i];
                EXPECT_LE(x + sizes[i].first, layout.width);
                EXPECT_LE(y + sizes[i].second, layout.height);
                for (std::size_t j = 0; j < i; ++j) {
                    const auto [x2, y2] = layout.origins[j];
                    // Two frames are apart when one ends at or before the other's start, across or
                    // down. Touching is allowed: a frame 64 wide at x 0 and the next at x 64 pass.
                    const bool apart =
                        x + sizes[i].first <= x2 || x2 + sizes[j].first <= x || y + sizes[i].second <= y2 || y2 + sizes[j].second <= y;
                    EXPECT_TRUE(apart) << "frames " << j << " and " << i << " overlap at width " << width;
                }
            }
        }
    }
}

// A sheet written by the generator reads back through the engine with the same frames.
TEST_F(ArtSheetsTest, WrittenSheetReadsBackThroughTheFrameCache)
{
    const std::filesystem::path dir = std::filesystem::path(writableDirectory()) / "sheet";
    art::SpriteSheet sheet;
    // Three different sizes, so frames swapped on the way through the file would show up below.
    const std::vector<std::pair<int, int>> sizes = {{10, 20}, {30, 5}, {7, 7}};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        art::Canvas frame(sizes[i].first, sizes[i].second);
        frame.clear(art::palette::gold);
        // The canvas is moved into the sheet and must not be used after this.
        sheet.add("f" + std::to_string(i) + ".png", std::move(frame));
    }
    std::filesystem::create_directories(dir);
    // The sheet must be on disk before the cache can read it. One write has to leave both the
    // plist and the png beside it.
    ASSERT_TRUE(sheet.write(dir / "test.plist"));
    ASSERT_TRUE(std::filesystem::exists(dir / "test.png"));
    ASSERT_TRUE(engine::SpriteFrameCache::shared().addSpriteFramesWithFile((dir / "test.plist").string()));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName("f" + std::to_string(i) + ".png");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(static_cast<int>(frame->getRect().size.width), sizes[i].first);
        EXPECT_EQ(static_cast<int>(frame->getRect().size.height), sizes[i].second);
        // The original width equals the packed width, so no columns were trimmed from the frame.
        EXPECT_EQ(static_cast<int>(frame->getOriginalSize().width), sizes[i].first);
    }
}

}   // namespace
