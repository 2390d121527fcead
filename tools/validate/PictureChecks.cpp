/*
 * Tries to load the pictures, sprite sheets and frames the game would ask for and reports what is
 * missing. checkPictures expands the picture patterns with numbers that fillsFor supplies, mostly
 * from the tables, then takes the fixed names, then the sheets of bullets, blood, monsters,
 * player, ally and effects. PictureChecker does the loading and remembers the outcome per sheet.
 * Frames are looked up in the shared frame cache, so a sheet has to be loaded before its frames
 * are asked for; callers ensure this by testing sheet() first.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "menu/VqHelpUi.h"
#include "validate/ContentChecks.h"

namespace paths = VqResourcePaths;

namespace {

// Made for one checkPictures call and writes into that call's report, which it does not own.
// picture() remembers nothing itself, so a picture missing for two records gives two lines, each
// naming its user.
struct PictureChecker {
    ValidationReport& report;
    std::map<std::string, bool> sheets;   // each sheet is loaded, and reported, once

    void picture(const std::string& path, const std::string& who)
    {
        if (!engine::TextureCache::shared().addImage(path)) report.fault(path + ": missing or unreadable (" + who + ")");
    }
    // A sheet that loads, then each named frame inside it.
    bool sheet(const std::string& path, const std::string& who)
    {
        // A failed load is remembered as well: later users get false without a second line, and
        // the line names the first user.
        auto known = sheets.find(path);
        if (known != sheets.end()) return known->second;
        const bool loaded = engine::SpriteFrameCache::shared().addSpriteFramesWithFile(path);
        if (!loaded) report.fault(path + ": missing or unreadable sheet (" + who + ")");
        sheets[path] = loaded;
        return loaded;
    }
    // The lookup goes by name alone; sheetPath is for the message. Call this after sheet() has
    // returned true for that path.
    void frame(const std::string& sheetPath, const std::string& name, const std::string& who)
    {
        if (!engine::SpriteFrameCache::shared().spriteFrameByName(name)) report.fault(sheetPath + ": no frame " + name + " (" + who + ")");
    }
};

// The numbers that fill a picture pattern: up to three printf arguments and who the picture is for.
struct PatternFill {
    int a = 0, b = 0, c = 0;
    std::string who;
};

// Appends one fill per record of the registry's Info type. A record whose getLocalInfo() is null
// is skipped, since `fill` is given a reference to what it points to.
template <class Info, class Fill>
void eachRecord(std::vector<PatternFill>& fills, Fill fill)
{
    for (const auto& info : VqDBManager::sharedDBManager()->getLocalArray<Info>())
        if (info->getLocalInfo()) fills.push_back(fill(*info->getLocalInfo()));
}

PatternFill numbered(int n, const char* family, int id)
{
    return {n, 0, 0, family + std::to_string(id)};
}

std::vector<PatternFill> fillsFor(paths::NumberedBy numbers)
{
    using paths::NumberedBy;
    std::vector<PatternFill> fills;
    // The number goes into the first two places and the frame into the third, so a weapon with
    // mResId 7 at frame 2 gives {7, 7, 2}.
    auto weapon = [](const WEAPON_LOCAL_INFO& w, int n, int frame) { return PatternFill{n, n, frame, "weapon " + std::to_string(w.mId)}; };
    switch (numbers) {
    case NumberedBy::WeaponResId:
        eachRecord<VqLocalWeaponInfo>(fills, [&](const WEAPON_LOCAL_INFO& w) { return weapon(w, w.mResId, 0); });
        break;
    case NumberedBy::WeaponShotFrame:
        // Shot frames count from 1 and include the last, so one weapon gives kWeaponShotFrames
        // entries.
        for (int frame = 1; frame <= paths::kWeaponShotFrames; ++frame)
            eachRecord<VqLocalWeaponInfo>(fills, [&](const WEAPON_LOCAL_INFO& w) { return weapon(w, w.mResId, frame); });
        break;
    case NumberedBy::WeaponNameResId:
        eachRecord<VqLocalWeaponInfo>(fills, [&](const WEAPON_LOCAL_INFO& w) { return weapon(w, w.mNameResId, 0); });
        break;
    case NumberedBy::BuffResId:
        eachRecord<VqLocalBuffInfo>(fills, [](const BUFF_LOCAL_INFO& b) { return numbered(b.mResId, "buff ", b.mId); });
        break;
    case NumberedBy::PropResId:
        eachRecord<VqLocalProInfo>(fills, [](const PRO_LOCAL_INFO& p) { return numbered(p.mResId, "prop ", p.mId); });
        break;
    case NumberedBy::ChapterMapId:
        eachRecord<VqLocalCopyInfo>(fills, [](const COPY_LOCAL_INFO& c) { return numbered(c.mMapId, "chapter ", c.mId); });
        break;
    case NumberedBy::ChapterNameResId:
        eachRecord<VqLocalCopyInfo>(fills, [](const COPY_LOCAL_INFO& c) { return numbered(c.mNameResId, "chapter ", c.mId); });
        break;
    case NumberedBy::ShopResId:
        eachRecord<VqLocalShopInfo>(fills, [](const SHOP_LOCAL_INFO& s) { return numbered(s.mResId, "shop entry ", s.mId); });
        break;
    case NumberedBy::Countdown:
        for (int number = 1; number <= paths::kCountdownFrom; ++number) fills.push_back({number, 0, 0, "the count-down"});
        break;
    case NumberedBy::HelpPage:
        // Pages count from 0 and kControlsPage is itself a page, hence the <=: a value of 3 would
        // give four entries.
        for (int page = 0; page <= int(VqHelpUi::kControlsPage); ++page) fills.push_back({page, 0, 0, "the help dialog"});
        break;
    }
    return fills;
}

// The bosses that shoot show a muzzle flash at their guns (the tank 12019 has none).
const std::set<int> kGunBosses = {12017, 12018, 12020};

}   // namespace

void checkPictures(ValidationReport& report)
{
    const VqDBManager& db = *VqDBManager::sharedDBManager();
    PictureChecker check{report, {}};

    // Three numbers are passed whatever the pattern; places that its kind of numbering does not
    // fill are 0.
    for (const paths::PicturePattern& pattern : paths::kPicturePatterns)
        for (const PatternFill& fill : fillsFor(pattern.numbers))
            check.picture(paths::format(pattern.format, fill.a, fill.b, fill.c), fill.who);
    for (const char* path : paths::kFixedPictures) check.picture(path, "named by the game");
    for (const char* path : paths::kFixedSheets) check.sheet(path, "named by the game");

    // Without this test one missing sheet would add a further line for the bullets' frames, record
    // by record.
    if (check.sheet(paths::kBulletSheet, "bullets")) {
        for (const auto& b : db.getLocalArray<VqLocalBulletInfo>())
            check.frame(paths::kBulletSheet, paths::bulletFrame(b->getLocalInfo()->mResId),
                        "bullet " + std::to_string(b->getLocalInfo()->mId));
        // This bullet number is a constant rather than a table entry, so the loop above need not
        // have covered it.
        check.frame(paths::kBulletSheet, paths::bulletFrame(paths::kThrownShellBullet), "a thrown skill");
    }
    if (check.sheet(paths::kBloodSheet, "blood on the screen"))
        for (int stain = 0; stain < paths::kBloodStains; ++stain)
            check.frame(paths::kBloodSheet, paths::bloodFrame(stain), "blood on the screen");

    for (const auto& m : db.getLocalArray<VqLocalMonsterInfo>()) {
        const auto* monster = m->getLocalInfo();
        const std::string who = "monster " + std::to_string(monster->mId);
        const int model = monster->mResId;
        // The continue at the end of this branch keeps a boss away from the state and view sheets
        // and the death sheet that the other monsters need.
        if (monster->mType == 1) {   // a boss: its alive sheet and dead picture
            const std::string sheet = paths::bossSheet(model);
            if (check.sheet(sheet, who))
                for (int f = 0; f < paths::kBossFrames; ++f) check.frame(sheet, paths::bossFrame(model, f), who);
            check.picture(paths::bossDeadPicture(model), who);
            // The set holds record ids (mId), while the picture is named by the model (mResId).
            if (kGunBosses.count(monster->mId)) check.picture(paths::bossMuzzleFlash(model), who);
            continue;
        }
        for (int state = 0; state < 2; ++state)
            for (int view = 0; view < 2; ++view) {
                const std::string sheet = paths::monsterSheet(model, state, view);
                // Skips this one sheet; the rest of the four state and view combinations are still
                // checked.
                if (!check.sheet(sheet, who)) continue;
                for (int f = 0; f < paths::kMonsterFrames; ++f) check.frame(sheet, paths::monsterFrame(model, state, view, f), who);
            }
        // The non-boss monsters share one death sheet, so it is loaded once while its frames are
        // checked for each monster's model.
        if (check.sheet(paths::kMonsterDeathSheet, who))
            for (int f = 0; f < paths::kMonsterDeathFrames; ++f) check.frame(paths::kMonsterDeathSheet, paths::monsterDeathFrame(model, f), who);
    }
    for (int direction = 0; direction < 5; ++direction) {
        const std::string sheet = paths::playerSheet(direction);
        if (check.sheet(sheet, "player"))
            for (int f = 0; f < paths::kPlayerFrames; ++f) check.frame(sheet, paths::playerFrame(direction, f), "player");
    }
    const std::string girl = paths::girlSheet(paths::kGirlSheet);
    if (check.sheet(girl, "ally girl"))
        for (int pose = 0; pose < paths::kGirlPoses; ++pose)
            for (int f = 0; f < paths::kGirlFrames; ++f) check.frame(girl, paths::girlFrame(paths::kGirlSheet, pose, f), "ally girl");

    for (const auto& e : db.getLocalArray<VqLocalEffInfo>()) {
        const auto* effect = e->getLocalInfo();
        const std::string who = "effect " + std::to_string(effect->mId);
        const std::string sheet = paths::effectSheet(effect->mResId);
        // An effect without frames needs no sheet, so the zero test comes first and nothing is
        // loaded or reported for it.
        if (effect->mFrameNum == 0 || !check.sheet(sheet, who)) continue;
        // A count beyond the sheet is one fault, not one per frame it cannot hold.
        const std::size_t held = engine::SpriteFrameCache::shared().spriteFrameNamesOfSheet(sheet).size();
        // A smaller count is allowed. An effect that claims 12 frames of a sheet holding 10 gives
        // one line; with 10 or fewer the loop below still looks up the names, since a count that
        // fits does not prove that they match.
        if (effect->mFrameNum > held) {
            report.fault(sheet + ": " + who + " claims " + std::to_string(effect->mFrameNum) + " frames, the sheet holds " +
                         std::to_string(held));
            continue;
        }
        for (uint32_t f = 0; f < effect->mFrameNum; ++f) check.frame(sheet, paths::effectFrame(effect->mResId, int(f)), who);
    }
}
