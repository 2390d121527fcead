/*
 * Builds the list of pictures to draw in three layers: planned id ranges, then ids from the
 * compiled tables, then looks from the text tables. A later layer overwrites parts of an earlier
 * one, so an empty table or a missing text file leaves usable values instead of stopping the run.
 * The helpers pass one ArtCatalog along by reference. The table step also changes process-wide
 * state, the file search paths and the game's registry.
 */
#include "art/ArtCatalog.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "data/VqDBManager.h"
#include "data/VqEffectIds.h"
#include "engine/platform/FileUtils.h"

namespace art {

// Columns split at whitespace, so a column cannot hold a space. Rows may differ in length, and
// callers check the size before reading past the first column, which is present in every row
// returned. An unreadable file is logged and gives no rows, just like an empty one.
std::vector<std::vector<std::string>> readArtTable(const std::filesystem::path& path)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "outpost-tool: art: cannot read %s\n", path.c_str());
        return rows;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> row;
        std::string word;
        while (words >> word) row.push_back(word);
        // A '#' starts a comment only as the first character of the first word; further along the
        // row it is ordinary data.
        if (!row.empty() && row[0][0] != '#') rows.push_back(row);
    }
    return rows;
}

namespace {

// Reads leading digits, so "12x" gives 12. Text without a number, or one too large for int, gives
// 0 instead of an exception that would end the load.
int toInt(const std::string& text)
{
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

// Until the tables are readable the generator draws the id ranges the campaign plans, so that a
// fresh checkout still gets a complete picture set.
void fillPlannedIds(ArtCatalog& catalog)
{
    // The heights cycle through five sizes: 12001 gives 64 + 1 * 8 = 72, 12004 gives 96 and 12005
    // drops back to 64.
    for (int id = 12001; id <= 12016; ++id) catalog.monsters.push_back({id, 64 + (id % 5) * 8});
    for (int id = 12017; id <= 12020; ++id) catalog.bosses.push_back(id + 100);
    // Integer division groups the qualities: 10002 to 10004 get 0, 10005 gets 1 and 10016 gets 15
    // / 4 = 3. The bullet ids, 10102 to 10116, fall inside the bullet range below.
    for (int id = 10002; id <= 10016; ++id)   // 10001 is retired
        catalog.weapons.push_back({id, id, (id - 10001) / 4, id + 100});
    for (int id = 10101; id <= 10120; ++id) catalog.bullets.push_back(id);
    for (int id = 18101; id <= 18105; ++id) catalog.buffIcons.push_back({id - 18101 + 20101, id - 18101});
    for (int id = 17001; id <= 17004; ++id) catalog.props.push_back(id);
    for (int i = 0; i < 24; ++i) catalog.chapters.push_back({101 + i, 301 + i, i, {}});
    for (int i = 1; i <= 6; ++i) catalog.shopPictures.push_back(i);
    for (unsigned id : VqEffectId::kAllPlayed) catalog.effects.push_back({static_cast<int>(id), 8, {}, false});
    for (int id = 20001; id <= 20004; ++id) catalog.effects.push_back({id, 6, {}, true});
}

template <class Info, class Visit>
void eachRecord(Visit visit)
{
    for (const auto& info : VqDBManager::sharedDBManager()->getLocalArray<Info>())
        if (info->getLocalInfo()) visit(*info->getLocalInfo());
}

// Drops later items with a repeated key and keeps the rest in table order. The predicate captures
// `seen` by reference, so copies of it made inside remove_if still share one set.
template <class T>
void keepFirstOfEach(std::vector<T>& items, int (*key)(const T&))
{
    std::set<int> seen;
    items.erase(std::remove_if(items.begin(), items.end(), [&](const T& item) { return !seen.insert(key(item)).second; }), items.end());
}

// The ids of every family, read through the game's registry from the compiled tables. A family
// whose table is empty keeps its planned ids.
void readTables(ArtCatalog& catalog, const std::filesystem::path& out)
{
    // The search path has to be set before the first registry access below, since that access
    // loads from it. It stays set when this function returns.
    engine::FileUtils::shared().setSearchPaths({out.string() + "/"});
    VqDBManager::reset();   // the tables were just compiled: read them afresh
    // Collected apart from `catalog`, so the planned ids survive until a family is known to have
    // records.
    ArtCatalog read;
    std::set<int> deathEffects;
    // Monsters must be read before effects, because this pass fills deathEffects. The id is noted
    // before the boss branch returns, so effects played by dying bosses count too.
    eachRecord<VqLocalMonsterInfo>([&](const MONSTER_LOCAL_INFO& m) {
        deathEffects.insert(m.mDieEffId);
        if (m.mType == 1) {
            read.bosses.push_back(m.mResId);
            return;
        }
        MonsterModel model{m.mResId, m.mHeight};
        model.missionType = m.mMissionType;
        read.monsters.push_back(model);
    });
    eachRecord<VqLocalWeaponInfo>([&](const WEAPON_LOCAL_INFO& w) {
        // A weapon whose bullet id has no record gets bullet 0 and is still drawn.
        const VqLocalBulletInfo* bullet = VqDBManager::sharedDBManager()->getLocalBulletInfoById(w.mBulletId);
        read.weapons.push_back({w.mResId, w.mNameResId, int(w.mQuality), bullet ? bullet->getLocalInfo()->mResId : 0});
    });
    eachRecord<VqLocalBulletInfo>([&](const BULLET_LOCAL_INFO& b) { read.bullets.push_back(b.mResId); });
    eachRecord<VqLocalEffInfo>([&](const EFF_LOCAL_INFO& e) {
        // Records without frames are skipped and long ones are cut to 24, so 40 frames become 24.
        // The set is searched by the record's mId, the number monsters refer to, while the sheet
        // is named by mResId.
        if (e.mFrameNum > 0)
            read.effects.push_back({e.mResId, static_cast<int>(std::min(e.mFrameNum, 24u)), {}, deathEffects.count(e.mId) > 0});
    });
    eachRecord<VqLocalBuffInfo>([&](const BUFF_LOCAL_INFO& b) { read.buffIcons.push_back({b.mResId, b.mType}); });
    eachRecord<VqLocalProInfo>([&](const PRO_LOCAL_INFO& p) { read.props.push_back(p.mResId); });
    eachRecord<VqLocalCopyInfo>([&](const COPY_LOCAL_INFO& c) {
        read.chapters.push_back({c.mMapId, c.mNameResId, static_cast<int>(read.chapters.size()), {}});
    });
    eachRecord<VqLocalShopInfo>([&](const SHOP_LOCAL_INFO& s) { read.shopPictures.push_back(s.mResId); });
    VqDBManager::reset();

    // These families keep table order, so the first record with an id decides its height, quality
    // or frame count. The plain id lists below carry nothing else and can be sorted.
    keepFirstOfEach<MonsterModel>(read.monsters, [](const MonsterModel& m) { return m.resId; });
    keepFirstOfEach<WeaponModel>(read.weapons, [](const WeaponModel& w) { return w.resId; });
    keepFirstOfEach<EffectSheet>(read.effects, [](const EffectSheet& e) { return e.resId; });
    keepFirstOfEach<ChapterArt>(read.chapters, [](const ChapterArt& c) { return c.mapId; });
    keepFirstOfEach<BuffIcon>(read.buffIcons, [](const BuffIcon& b) { return b.resId; });
    for (std::vector<int>* ids : {&read.bosses, &read.bullets, &read.props, &read.shopPictures}) {
        std::sort(ids->begin(), ids->end());
        ids->erase(std::unique(ids->begin(), ids->end()), ids->end());
    }

    // Families are replaced one by one, so a catalog can mix real and planned ids. A single empty
    // family is enough to leave fromTables false.
    bool complete = true;
    auto take = [&](auto& mine, auto& theirs) {
        if (theirs.empty())
            complete = false;
        else
            mine = std::move(theirs);
    };
    take(catalog.monsters, read.monsters);
    take(catalog.bosses, read.bosses);
    take(catalog.weapons, read.weapons);
    take(catalog.bullets, read.bullets);
    take(catalog.effects, read.effects);
    take(catalog.buffIcons, read.buffIcons);
    take(catalog.props, read.props);
    take(catalog.chapters, read.chapters);
    take(catalog.shopPictures, read.shopPictures);
    catalog.fromTables = complete;
    if (!complete)
        std::fprintf(stderr, "outpost-tool: art: some tables under %s are empty; drawing the planned ids for them\n",
                     (out / "data").c_str());
}

void applyLooks(ArtCatalog& catalog, const std::filesystem::path& artDir)
{
    // Rows are keyed by id, and a later row with the same id replaces an earlier one. Rows with
    // too few columns are left out, which makes the fixed column indexes below valid.
    std::map<int, std::vector<std::string>> monsterLooks, weaponLooks, effectStyles;
    for (auto& row : readArtTable(artDir / "monsters.txt"))
        if (row.size() >= 4) monsterLooks[toInt(row[0])] = row;
    for (auto& row : readArtTable(artDir / "weapons.txt"))
        if (row.size() >= 3) weaponLooks[toInt(row[0])] = row;
    for (auto& row : readArtTable(artDir / "effects.txt"))
        if (row.size() >= 2) effectStyles[toInt(row[0])] = row;

    for (MonsterModel& m : catalog.monsters) {
        auto look = monsterLooks.find(m.resId);
        if (look == monsterLooks.end()) continue;
        m.kind = look->second[1];
        m.skin = look->second[2];
        m.accessory = look->second[3];
    }
    // The missions count dogs and walkers, so those records are drawn as what they count for.
    for (MonsterModel& m : catalog.monsters) {
        // This runs after the looks so that the mission type wins over the text table. Type 0
        // accepts "walker" or "brute" and turns other kinds into "walker"; the default -1 changes
        // nothing.
        if (m.missionType == 1)
            m.kind = "dog";
        else if (m.missionType == 0 && m.kind != "walker" && m.kind != "brute")
            m.kind = "walker";
    }
    for (WeaponModel& w : catalog.weapons) {
        auto look = weaponLooks.find(w.resId);
        if (look == weaponLooks.end()) continue;
        w.kind = look->second[1];
        w.name = look->second[2];
    }
    for (EffectSheet& e : catalog.effects) {
        // The style comes from the table row first, then from one already set, then from the
        // effect's use.
        auto look = effectStyles.find(e.resId);
        if (look != effectStyles.end())
            e.style = look->second[1];
        else if (e.style.empty())
            e.style = e.deathEffect ? "splat" : "explosion";
    }
    // Titles match by position, not by id: index 2 takes the first column of the third data row,
    // or "第3章" when the file has fewer rows.
    const auto titles = readArtTable(artDir / "chapters.txt");
    for (ChapterArt& c : catalog.chapters)
        c.title = c.index < static_cast<int>(titles.size()) ? titles[c.index][0] : "第" + std::to_string(c.index + 1) + "章";

    // Buttons: the common list, then the lists each group of screens adds (screens-*.txt).
    std::vector<std::filesystem::path> buttonLists = {artDir / "buttons.txt"};
    std::vector<std::filesystem::path> screenLists;
    // With an error code, a missing folder yields an empty listing instead of an exception when it
    // is opened.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(artDir, error))
        if (entry.path().filename().string().rfind("screens-", 0) == 0 && entry.path().extension() == ".txt")
            screenLists.push_back(entry.path());
    // Directory order is unspecified; sorting gives the buttons the same order on every run.
    std::sort(screenLists.begin(), screenLists.end());
    buttonLists.insert(buttonLists.end(), screenLists.begin(), screenLists.end());
    for (const auto& list : buttonLists) {
        for (auto& row : readArtTable(list)) {
            if (row.size() < 5) continue;
            ButtonArt button;
            auto path = [](const std::string& column) { return column == "-" ? std::string() : column; };
            button.normal = path(row[0]);
            button.pressed = path(row[1]);
            button.disabled = path(row[2]);
            // Both numbers are required: "150x56" gives 150 and 56, while "150" matches one value,
            // so the row is logged and dropped.
            if (std::sscanf(row[3].c_str(), "%dx%d", &button.width, &button.height) != 2) {
                std::fprintf(stderr, "outpost-tool: art: %s: bad size %s\n", list.c_str(), row[3].c_str());
                continue;
            }
            button.caption = row[4];
            catalog.buttons.push_back(button);
        }
    }
}

}   // namespace

ArtCatalog loadArtCatalog(const std::filesystem::path& source, const std::filesystem::path& out)
{
    // The order matters: tables replace the planned ids, and looks are matched against the ids
    // that remain.
    ArtCatalog catalog;
    fillPlannedIds(catalog);
    readTables(catalog, out);
    applyLooks(catalog, source / "art");
    return catalog;
}

}   // namespace art
