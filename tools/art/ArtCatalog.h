#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace art {

// What the art generator draws: the ids of every family (from the compiled tables) and the looks
// chosen for them in content/art/*.txt. Plain data, filled once before drawing starts.
struct MonsterModel {
    int resId = 0;
    int height = 72;   // the record's mHeight: the drawing is made to match it
    std::string kind = "walker";
    std::string skin = "green";
    std::string accessory = "none";
    int missionType = -1;   // the record's mMissionType: 1 counts for the dog mission, 0 the walkers'
};

struct WeaponModel {
    int resId = 0;
    int nameResId = 0;
    int quality = 0;       // the record's mQuality: 0 white, 1 green, 2 blue, 3 purple, 4 gold
    int bulletResId = 0;   // the mResId of the bullet it fires: drawn in the weapon's colours
    std::string kind = "rifle";
    std::string name = "武器";
};

struct EffectSheet {
    int resId = 0;
    int frames = 8;
    std::string style;          // empty: chosen by use (a monster's death splat, else an explosion)
    bool deathEffect = false;   // some monster plays it where it dies (and keeps its last frame)
};

struct BuffIcon {
    int resId = 0;
    int type = 0;   // the record's mType: 0 blast, 1 freeze, 2 rapid fire, 3 shield, 4 slow
};

struct ChapterArt {
    int mapId = 0;       // the scene "res/map/<mapId>.jpg"
    int nameResId = 0;   // the title "res/map/<nameResId>.png"
    int index = 0;       // 0-based place in the campaign (sets the season and the scene)
    std::string title;
};

struct ButtonArt {
    std::string normal, pressed, disabled;   // resource paths; empty = not drawn
    int width = 150;
    int height = 56;
    std::string caption;   // Chinese text, or "icon:<name>"
};

struct ArtCatalog {
    std::vector<MonsterModel> monsters;
    std::vector<int> bosses;   // boss mResId (record id + 100)
    std::vector<WeaponModel> weapons;
    std::vector<int> bullets;   // bullet mResId
    std::vector<EffectSheet> effects;
    std::vector<BuffIcon> buffIcons;   // pictures "res/effect/<mResId>.png"
    std::vector<int> props;            // prop mResId, pictures "res/qita/<n>.png"
    std::vector<ChapterArt> chapters;
    std::vector<int> shopPictures;   // shop mResId, pictures "res/ui/ui_3/<n>_1.png"
    std::vector<ButtonArt> buttons;
    bool fromTables = false;   // false when the compiled tables could not be read
};

// Reads the ids from the tables under `out`/data through the game's registry and the looks from
// `source`/art. Missing looks fall back to defaults; unreadable tables fall back to the campaign's
// planned id ranges (one log line says so).
ArtCatalog loadArtCatalog(const std::filesystem::path& source, const std::filesystem::path& out);

// One text table of content/art: rows of space-separated columns, comments and blanks skipped.
std::vector<std::vector<std::string>> readArtTable(const std::filesystem::path& path);

}   // namespace art
