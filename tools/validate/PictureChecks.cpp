#include <set>
#include <string>

#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "validate/ContentChecks.h"

namespace paths = VqResourcePaths;

namespace {

struct PictureChecker {
    ValidationReport& report;

    void picture(const std::string& path, const std::string& who)
    {
        if (!engine::TextureCache::shared().addImage(path)) report.fault(path + ": missing or unreadable (" + who + ")");
    }
    // A sheet that loads, then each named frame inside it.
    bool sheet(const std::string& path, const std::string& who)
    {
        if (engine::SpriteFrameCache::shared().addSpriteFramesWithFile(path)) return true;
        report.fault(path + ": missing or unreadable sheet (" + who + ")");
        return false;
    }
    void frame(const std::string& sheetPath, const std::string& name, const std::string& who)
    {
        if (!engine::SpriteFrameCache::shared().spriteFrameByName(name))
            report.fault(sheetPath + ": no frame " + name + " (" + who + ")");
    }
};

// Pictures the game names outright rather than from a record: battle banners, marks and bars, the
// grade badges, the rage strike's pictures, the feedback tips, and the screens' frames and buttons.
const char* const kFixedPictures[] = {
    "res/qita/1.png", "res/qita/11.png", "res/qita/2.png", "res/qita/22.png",
    "res/qita/3.png", "res/qita/33.png", "res/qita/4.png", "res/qita/44.png",
    "res/qita/s.png", "res/qita/a.png", "res/qita/b.png", "res/qita/c.png", "res/qita/f.png",
    "res/qita/blood01.png", "res/qita/bossblood01.png", "res/qita/bossblood02.png",
    "res/qita/xuek_01.png", "res/qita/xuek_02.png", "res/qita/scale0.png", "res/qita/scale2.png",
    "res/qita/dazhao.png", "res/qita/tjmv.png", "res/qita/yzjs.png",
    "res/qita/jls.png", "res/qita/jls_girl.png", "res/qita/renrenshan.png",
    "res/effect/huohua.png", "res/effect/baotou.png", "res/effect/diying.png",
    "res/effect/20120.png", "res/effect/20121.png", "res/bullet/bullet.png",
    "res/ui/22.png", "res/ui/about.png", "res/ui/dianji.png",
    "res/ui/ui_1/xzkuang.png", "res/ui/ui_1/weijiesuo.png",
    "res/ui/ui_3/baikuang.png", "res/ui/ui_3/lvkuang.png", "res/ui/ui_3/lankuang.png",
    "res/ui/ui_3/zikuang.png", "res/ui/ui_3/huangkuang.png", "res/ui/ui_3/maiqiang.png",
    "res/ui/ui_3/goumai.png", "res/ui/ui_3/goumai2.png", "res/ui/ui_3/yizhuangbei.png",
    "res/ui/ui_3/zhuangb.png", "res/ui/ui_3/zhuangb2.png", "res/ui/ui_3/zhuangb3.png",
    "res/ui/ui_3/xiexia.png", "res/ui/ui_3/xiexia2.png",
    "res/ui/ui_4/x.png", "res/ui/ui_4/x1.png", "res/ui/ui_5/g.png", "res/ui/ui_5/ylq.png",
};
// The bosses that shoot show a muzzle flash at their guns (the tank 12019 has none).
const std::set<int> kGunBosses = {12017, 12018, 12020};
constexpr int kHelpPages = 3;      // help_0 is the dialog's background, help_1 .. help_3 its pages
constexpr int kBloodStains = 5;    // "xue_00.png" .. "xue_04.png"

} // namespace

void checkPictures(ValidationReport& report)
{
    const VqDBManager& db = *VqDBManager::sharedDBManager();
    PictureChecker check{report};

    for (const auto& w : db.getLocalWeaponArray()) {
        const auto* weapon = w->getLocalInfo();
        const std::string who = "weapon " + std::to_string(weapon->mId);
        const int n = weapon->mResId;
        for (const std::string& path : {paths::weaponPicture(n), paths::weaponShotFrame(n, 1), paths::weaponShotFrame(n, 2),
                                        paths::weaponIcon(n), paths::weaponSmallIcon(n), paths::weaponName(weapon->mNameResId)})
            check.picture(path, who);
    }
    if (check.sheet(paths::bulletSheet(), "bullets"))
        for (const auto& b : db.getLocalArray<VqLocalBulletInfo>())
            check.frame(paths::bulletSheet(), paths::bulletFrame(b->getLocalInfo()->mResId), "bullet " + std::to_string(b->getLocalInfo()->mId));

    for (const auto& m : db.getLocalArray<VqLocalMonsterInfo>()) {
        const auto* monster = m->getLocalInfo();
        const std::string who = "monster " + std::to_string(monster->mId);
        const int model = monster->mResId;
        if (monster->mType == 1) {   // a boss: its alive sheet and dead picture
            const std::string sheet = paths::bossSheet(model);
            if (check.sheet(sheet, who))
                for (int f = 0; f < paths::kBossFrames; ++f) check.frame(sheet, paths::bossFrame(model, f), who);
            check.picture(paths::bossDeadPicture(model), who);
            if (kGunBosses.count(monster->mId)) check.picture(paths::bossMuzzleFlash(model), who);
            continue;
        }
        for (int state = 0; state < 2; ++state)
            for (int view = 0; view < 2; ++view) {
                const std::string sheet = paths::monsterSheet(model, state, view);
                if (!check.sheet(sheet, who)) continue;
                for (int f = 0; f < paths::kMonsterFrames; ++f) check.frame(sheet, paths::monsterFrame(model, state, view, f), who);
            }
    }
    for (int direction = 0; direction < 5; ++direction) {
        const std::string sheet = paths::playerSheet(direction);
        if (check.sheet(sheet, "player"))
            for (int f = 0; f < paths::kPlayerFrames; ++f) check.frame(sheet, paths::playerFrame(direction, f), "player");
    }
    const int girl = 90000;
    if (check.sheet(paths::girlSheet(girl), "ally girl"))
        for (int pose = 0; pose < paths::kGirlPoses; ++pose)
            for (int f = 0; f < paths::kGirlFrames; ++f) check.frame(paths::girlSheet(girl), paths::girlFrame(girl, pose, f), "ally girl");

    for (const auto& e : db.getLocalArray<VqLocalEffInfo>()) {
        const auto* effect = e->getLocalInfo();
        const std::string who = "effect " + std::to_string(effect->mId);
        const std::string sheet = paths::effectSheet(effect->mResId);
        if (effect->mFrameNum == 0 || !check.sheet(sheet, who)) continue;
        for (uint32_t f = 0; f < effect->mFrameNum; ++f) check.frame(sheet, paths::effectFrame(effect->mResId, int(f)), who);
    }
    for (const auto& b : db.getLocalBuffArray())
        check.picture(paths::effectPicture(b->getLocalInfo()->mResId), "buff " + std::to_string(b->getLocalInfo()->mId));
    for (const auto& p : db.getLocalArray<VqLocalProInfo>())
        check.picture(paths::propPicture(p->getLocalInfo()->mResId), "prop " + std::to_string(p->getLocalInfo()->mId));
    for (const auto& c : db.getLocalArray<VqLocalCopyInfo>()) {
        const auto* copy = c->getLocalInfo();
        const std::string who = "chapter " + std::to_string(copy->mId);
        check.picture(paths::chapterPicture(copy->mMapId), who);
        check.picture(paths::chapterTitle(copy->mNameResId), who);
    }
    for (const char* path : kFixedPictures) check.picture(path, "named by the game");
    for (int number = 1; number <= 3; ++number) check.picture(paths::countdownPicture(number), "the count-down");
    for (int page = 0; page <= kHelpPages; ++page) check.picture(paths::helpPage(page), "the help dialog");
    if (check.sheet("res/effect/xue.plist", "blood on the screen"))
        for (int stain = 0; stain < kBloodStains; ++stain)
            check.frame("res/effect/xue.plist", paths::format("xue_%02d.png", stain), "blood on the screen");

    for (const auto& s : db.getLocalShopArray())
        check.picture(paths::shopPicture(s->getLocalInfo()->mResId), "shop entry " + std::to_string(s->getLocalInfo()->mId));
}
