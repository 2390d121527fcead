#pragma once
#include <cstdio>
#include <string>

// Every resource name the game uses, in one place: the patterns it fills with numbers and the names
// it spells outright. The game's classes, the art generator and the validator all take them from
// here, so a picture is named the same way everywhere. The validator walks the lists that close each
// group (a new name goes into its list too), so a name with nothing behind it fails validation.
namespace VqResourcePaths {

inline std::string format(const char* pattern, int a, int b = 0, int c = 0)
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c);
    return buffer;
}

// A sheet's texture: the sheet's path with ".png" for its ending.
inline std::string sheetTexture(const std::string& sheet)
{
    const std::size_t dot = sheet.rfind('.'), slash = sheet.rfind('/');
    const bool hasEnding = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasEnding ? sheet.substr(0, dot) : sheet) + ".png";
}

// ---- Names built from numbers: printf patterns, and the functions that fill them ----

// Weapons (the record's mResId n, or mNameResId for the name picture)
constexpr const char* kWeaponPicturePattern = "res/weapon/%d/%d_01.png";
constexpr const char* kWeaponShotFramePattern = "res/weapon/%d/%d_%02d.png";   // n, n, frame 1 or 2
constexpr int kWeaponShotFrames = 2;
constexpr const char* kWeaponIconPattern = "res/weapon/%d/icon_%d.png";
constexpr const char* kWeaponSmallIconPattern = "res/weapon/%d/sicon_%d.png";
constexpr const char* kWeaponNamePattern = "res/weapon/%d/name_%d.png";
inline std::string weaponPicture(int n)
{
    return format(kWeaponPicturePattern, n, n);
}
inline std::string weaponShotFrame(int n, int frame)
{
    return format(kWeaponShotFramePattern, n, n, frame);
}
inline std::string weaponIcon(int n)
{
    return format(kWeaponIconPattern, n, n);
}
inline std::string weaponSmallIcon(int n)
{
    return format(kWeaponSmallIconPattern, n, n);
}
inline std::string weaponName(int nameResId)
{
    return format(kWeaponNamePattern, nameResId, nameResId);
}

// Monsters and bosses: state 0 walking, 1 attacking; view 0 front (towards the player), 1 side.
constexpr const char* kMonsterWalkSheetPattern = "res/monster/%d/%d_walk_%d.plist";   // model, model, view
constexpr const char* kMonsterAttackSheetPattern = "res/monster/%d/%d_attack_%d.plist";
constexpr const char* kMonsterWalkFramePattern = "%d_walk_%d_%02d.png";   // model, view, frame
constexpr const char* kMonsterAttackFramePattern = "%d_attack_%d_%02d.png";
inline std::string monsterSheet(int model, int state, int view)
{
    return format(state == 0 ? kMonsterWalkSheetPattern : kMonsterAttackSheetPattern, model, model, view);
}
inline std::string monsterFrame(int model, int state, int view, int frame)
{
    return format(state == 0 ? kMonsterWalkFramePattern : kMonsterAttackFramePattern, model, view, frame);
}
constexpr int kMonsterFrames = 5;
// Every ordinary monster's death, seen from the side, on one sheet: falling, then lying still.
constexpr const char* kMonsterDeathSheet = "res/monster/deaths.plist";
constexpr const char* kMonsterDeathFramePattern = "%d_die_%02d.png";   // model, frame
constexpr int kMonsterDeathFrames = 2;
inline std::string monsterDeathFrame(int model, int frame)
{
    return format(kMonsterDeathFramePattern, model, frame);
}
constexpr const char* kBossSheetPattern = "res/boss/%d_alive.plist";
constexpr const char* kBossFramePattern = "%d_alive_%02d.png";
constexpr const char* kBossDeadPattern = "res/boss/%d_dead_00.png";
constexpr const char* kBossMuzzleFlashPattern = "res/boss/%d_huohua_00.png";
inline std::string bossSheet(int model)
{
    return format(kBossSheetPattern, model);
}
inline std::string bossFrame(int model, int frame)
{
    return format(kBossFramePattern, model, frame);
}
constexpr int kBossFrames = 2;
inline std::string bossDeadPicture(int model)
{
    return format(kBossDeadPattern, model);
}
inline std::string bossMuzzleFlash(int model)
{
    return format(kBossMuzzleFlashPattern, model);
}

// The player's body: 0 left, 1 right, 2 left-middle, 3 right-middle, 4 middle.
inline const char* playerDirectionName(int direction)
{
    static const char* const names[] = {"left", "right", "leftmiddle", "rightmiddle", "middle"};
    return direction >= 0 && direction < 5 ? names[direction] : "";
}
inline std::string playerSheet(int direction)
{
    return std::string("res/player/player_") + playerDirectionName(direction) + ".plist";
}
inline std::string playerFrame(int direction, int frame)
{
    return std::string("player_") + playerDirectionName(direction) + format("_%02d.png", frame);
}
constexpr int kPlayerFrames = 3;

// The ally girl: one sheet, pose 0..3, frame 0..3.
constexpr int kGirlSheet = 90000;
constexpr const char* kGirlSheetPattern = "res/player/girl/%02d.plist";
constexpr const char* kGirlFramePattern = "%02d_%02d_%02d.png";   // sheet, pose, frame
inline std::string girlSheet(int sheet)
{
    return format(kGirlSheetPattern, sheet);
}
inline std::string girlFrame(int sheet, int pose, int frame)
{
    return format(kGirlFramePattern, sheet, pose, frame);
}
constexpr int kGirlPoses = 4;
constexpr int kGirlFrames = 4;

// Effects, buffs, props, bullets, blood
constexpr const char* kEffectSheetPattern = "res/effect/%d.plist";
constexpr const char* kEffectFramePattern = "%d_%02d.png";
constexpr const char* kEffectPicturePattern = "res/effect/%d.png";   // buff icons
constexpr const char* kPropPicturePattern = "res/qita/%d.png";
constexpr const char* kBulletFramePattern = "%d.png";
constexpr const char* kBloodFramePattern = "xue_%02d.png";
inline std::string effectSheet(int resId)
{
    return format(kEffectSheetPattern, resId);
}
inline std::string effectFrame(int resId, int frame)
{
    return format(kEffectFramePattern, resId, frame);
}
inline std::string effectPicture(int resId)
{
    return format(kEffectPicturePattern, resId);
}
inline std::string propPicture(int resId)
{
    return format(kPropPicturePattern, resId);
}
inline std::string bulletFrame(int resId)
{
    return format(kBulletFramePattern, resId);
}
inline std::string bloodFrame(int stain)
{
    return format(kBloodFramePattern, stain);
}
constexpr int kBloodStains = 5;

// Maps and chapters
constexpr const char* kBattleMapPattern = "res/map/%d.tmx";
constexpr const char* kCoverPicturePattern = "res/map/%d.png";
constexpr const char* kChapterPicturePattern = "res/map/%d.jpg";
constexpr const char* kChapterTitlePattern = "res/map/%d.png";
inline std::string battleMap(int mapId)
{
    return format(kBattleMapPattern, mapId);
}
inline std::string coverPicture(int coverId)
{
    return format(kCoverPicturePattern, coverId);
}
inline std::string chapterPicture(int mapId)
{
    return format(kChapterPicturePattern, mapId);
}
inline std::string chapterTitle(int nameResId)
{
    return format(kChapterTitlePattern, nameResId);
}

// Screens
constexpr const char* kShopPicturePattern = "res/ui/ui_3/%d_1.png";
constexpr const char* kCountdownPattern = "res/ui/djs%d.png";
constexpr int kCountdownFrom = 3;                                     // djs3, djs2, djs1
constexpr const char* kHelpPagePattern = "res/ui/ui_5/help_%d.png";   // 0 the dialog's background, then its pages
inline std::string shopPicture(int resId)
{
    return format(kShopPicturePattern, resId);
}
inline std::string countdownPicture(int number)
{
    return format(kCountdownPattern, number);
}
inline std::string helpPage(int page)
{
    return format(kHelpPagePattern, page);
}
constexpr int kHelpControlsPage = 4;   // the keys, the mouse and the pad, after the game's three pages
inline std::string soundFile(const char* fileName)
{
    return std::string("sound/") + fileName;
}

// The game's icon, square, in the sizes desktops and browsers ask for; the window shows one of them.
constexpr const char* kIconPattern = "res/icon/%d.png";
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 192, 256, 512};
inline std::string icon(int size)
{
    return format(kIconPattern, size);
}
constexpr const char* kWindowIcon = "res/icon/64.png";

// The single pictures named by numbers, with what fills each pattern; the validator walks them all.
// Sheets with frames and the maps' pictures go family by family through the functions above.
enum class NumberedBy {
    WeaponResId,        // every weapon's mResId, twice
    WeaponShotFrame,    // every weapon's mResId twice, then frame 1 .. kWeaponShotFrames
    WeaponNameResId,    // every weapon's mNameResId, twice
    BuffResId,          // every buff's mResId
    PropResId,          // every prop's mResId
    ChapterMapId,       // every chapter's mMapId
    ChapterNameResId,   // every chapter's mNameResId
    ShopResId,          // every shop entry's mResId
    Countdown,          // 1 .. kCountdownFrom
    HelpPage,           // 0 .. the help dialog's pages
};
struct PicturePattern {
    const char* format;
    NumberedBy numbers;
};
inline constexpr PicturePattern kPicturePatterns[] = {
    {kWeaponPicturePattern, NumberedBy::WeaponResId},     {kWeaponShotFramePattern, NumberedBy::WeaponShotFrame},
    {kWeaponIconPattern, NumberedBy::WeaponResId},        {kWeaponSmallIconPattern, NumberedBy::WeaponResId},
    {kWeaponNamePattern, NumberedBy::WeaponNameResId},    {kEffectPicturePattern, NumberedBy::BuffResId},
    {kPropPicturePattern, NumberedBy::PropResId},         {kChapterPicturePattern, NumberedBy::ChapterMapId},
    {kChapterTitlePattern, NumberedBy::ChapterNameResId}, {kShopPicturePattern, NumberedBy::ShopResId},
    {kCountdownPattern, NumberedBy::Countdown},           {kHelpPagePattern, NumberedBy::HelpPage},
};

// ---- Names the game spells outright ----

// The menu screens' pictures
constexpr const char* kCloseButton = "res/ui/ui_4/x.png";
constexpr const char* kSwitchOnButton = "res/ui/ui_5/kai.png";   // a settings switch that is on
constexpr const char* kSwitchOnButtonPressed = "res/ui/ui_5/kai2.png";
constexpr const char* kSwitchOffButton = "res/ui/ui_5/guan.png";
constexpr const char* kSwitchOffButtonPressed = "res/ui/ui_5/guan2.png";
constexpr const char* kConfirmButton = "res/ui/button/confirm.png";   // the quit question's
constexpr const char* kConfirmButtonPressed = "res/ui/button/confirm_p.png";
constexpr const char* kCancelButton = "res/ui/button/cancel.png";
constexpr const char* kCancelButtonPressed = "res/ui/button/cancel_p.png";
constexpr const char* kCloseButtonPressed = "res/ui/ui_4/x1.png";
constexpr const char* kBuyButton = "res/ui/ui_3/goumai.png";
constexpr const char* kBuyButtonPressed = "res/ui/ui_3/goumai2.png";
constexpr const char* kEquipButton = "res/ui/ui_3/zhuangb.png";
constexpr const char* kEquipButtonPressed = "res/ui/ui_3/zhuangb2.png";
constexpr const char* kEquipButtonDisabled = "res/ui/ui_3/zhuangb3.png";
constexpr const char* kUnloadButton = "res/ui/ui_3/xiexia.png";
constexpr const char* kUnloadButtonPressed = "res/ui/ui_3/xiexia2.png";
constexpr const char* kEquippedButton = "res/ui/ui_3/yizhuangbei.png";
constexpr const char* kWeaponMarker = "res/ui/ui_3/maiqiang.png";   // the selected row of the weapon list
// The weapon list's frame by quality: white, green, blue, purple, gold.
inline constexpr const char* kQualityFrames[] = {"res/ui/ui_3/baikuang.png", "res/ui/ui_3/lvkuang.png", "res/ui/ui_3/lankuang.png",
                                                 "res/ui/ui_3/zikuang.png", "res/ui/ui_3/huangkuang.png"};
constexpr const char* kChapterFrame = "res/ui/ui_1/xzkuang.png";
constexpr const char* kChapterLock = "res/ui/ui_1/weijiesuo.png";
constexpr const char* kMissionDoneMark = "res/ui/ui_5/g.png";
constexpr const char* kSignedStamp = "res/ui/ui_5/ylq.png";
constexpr const char* kAboutPage = "res/ui/about.png";
constexpr const char* kLockedChapterTip = "res/ui/22.png";
constexpr const char* kLockedAreaTip = "res/ui/22_area.png";   // the world map's
constexpr const char* kHomeLogo = "res/ui/home/logo.png";      // the game's title on the home screen
constexpr const char* kHomeFlame = "res/ui/home/flame.png";    // one tongue of the home screen's fire
constexpr const char* kHomeBackdrop = "res/ui/home/backdrop.jpg";
constexpr const char* kWorldMapBackdrop = "res/ui/map/world.jpg";
// Short tips, a line over the screen for a moment: too little gold, no page of other games, no
// buying in this edition, a save that did not reach the disk, a battle map that cannot be read.
constexpr const char* kNoGoldTip = "res/ui/tip/no_gold.png";
constexpr const char* kNoMoreGamesTip = "res/ui/tip/no_more_games.png";
constexpr const char* kNotForSaleTip = "res/ui/tip/not_for_sale.png";
constexpr const char* kSaveFailedTip = "res/ui/tip/save_failed.png";
constexpr const char* kMapUnreadableTip = "res/ui/tip/map_unreadable.png";
// A gate's grade badge; the result screens show them too.
constexpr const char* kGradeS = "res/qita/s.png";
constexpr const char* kGradeA = "res/qita/a.png";
constexpr const char* kGradeB = "res/qita/b.png";
constexpr const char* kGradeC = "res/qita/c.png";
constexpr const char* kGradeF = "res/qita/f.png";          // a defeat's
constexpr const char* kGradeFWon = "res/qita/f_won.png";   // a gate won with the lowest grade
inline constexpr const char* kGradePictures[] = {kGradeS, kGradeA, kGradeB, kGradeC, kGradeF};
// The badge of grade 1 (S) to 5 (F); null for any other number.
inline const char* gradePicture(unsigned grade)
{
    return grade >= 1 && grade <= 5 ? kGradePictures[grade - 1] : nullptr;
}
// The badge of a gate won with that grade: a won F is not the defeat's.
inline const char* wonGradePicture(unsigned grade)
{
    return grade == 5 ? kGradeFWon : gradePicture(grade);
}

// The battle's pictures: banners, marks and bars, the rage strike's stamps, the feedback tips.
constexpr const char* kTapHint = "res/ui/dianji.png";
constexpr const char* kTapHintRight = "res/ui/dianji_r.png";   // the guides' hint beside a button at the right edge
constexpr const char* kSupplyParachute = "res/qita/jls.png";
constexpr const char* kGirlParachute = "res/qita/jls_girl.png";
constexpr const char* kSupplyBanner = "res/qita/yzjs.png";
constexpr const char* kAlliesBanner = "res/qita/tjmv.png";
constexpr const char* kRageBanner = "res/qita/dazhao.png";
inline constexpr const char* kRageStamps[] = {"res/qita/1.png", "res/qita/2.png", "res/qita/3.png", "res/qita/4.png"};
inline constexpr const char* kRageStampFlashes[] = {"res/qita/11.png", "res/qita/22.png", "res/qita/33.png", "res/qita/44.png"};
constexpr const char* kPlayerHalo = "res/qita/renrenshan.png";
constexpr const char* kSmallAimMark = "res/qita/scale0.png";
constexpr const char* kLargeAimMark = "res/qita/scale2.png";
constexpr const char* kMonsterHealthBar = "res/qita/blood01.png";
constexpr const char* kMonsterHealthBack = "res/qita/blood01_slot.png";   // the dark slot behind it
constexpr const char* kBulletTracer = "res/bullet/tracer.png";            // the streak behind a bullet
constexpr const char* kHurtEdge = "res/qita/hurt_edge.png";               // the red edge when the post is hit
constexpr const char* kBossWarning = "res/qita/boss_warning.png";         // the band across the field as a boss comes
constexpr const char* kBossHealthBar = "res/qita/bossblood01.png";
constexpr const char* kBossHealthFrame = "res/qita/bossblood02.png";
constexpr const char* kHurtStainLeft = "res/qita/xuek_01.png";
constexpr const char* kHurtStainRight = "res/qita/xuek_02.png";
constexpr const char* kMuzzleFlash = "res/effect/huohua.png";
constexpr const char* kHeadshotTip = "res/effect/baotou.png";
constexpr const char* kShieldTip = "res/effect/hudun.png";   // floats up as a shield buff covers the post
constexpr const char* kShadow = "res/effect/diying.png";
constexpr const char* kRapidFireIcon = "res/effect/20118.png";   // the HUD's, while the buff acts
constexpr const char* kShieldIcon = "res/effect/20119.png";
constexpr const char* kDodgeTip = "res/effect/20120.png";
constexpr const char* kNoDamageTip = "res/effect/20121.png";

// The battle's layouts name these; the art generator draws them. The HUD's:
constexpr const char* kSkillStrikeButton = "res/ui/battle/skill_strike.png";
constexpr const char* kSkillLineButton = "res/ui/battle/skill_line.png";
constexpr const char* kSkillBombButton = "res/ui/battle/skill_bomb.png";
constexpr const char* kCooldownBar = "res/ui/battle/cooldown_bar.png";
constexpr const char* kCooldownFrame = "res/ui/battle/cooldown_frame.png";
constexpr const char* kGoldIcon = "res/ui/battle/gold_icon.png";
constexpr const char* kHitPointsIcon = "res/ui/battle/hp_icon.png";
constexpr const char* kBombIcon = "res/ui/battle/bomb_icon.png";
constexpr const char* kTimeLine = "res/ui/battle/timeline.png";
constexpr const char* kTimeLineMarker = "res/ui/battle/timeline_marker.png";
constexpr const char* kWeaponHolder = "res/ui/battle/weapon_holder.png";
constexpr const char* kRageButton = "res/ui/battle/rage_button.png";
constexpr const char* kPlayerHealthBar = "res/ui/battle/player_blood.png";   // the weapon screen's bars too
constexpr const char* kPlayerHealthFrame = "res/ui/battle/player_blood_frame.png";
constexpr const char* kRageBar = "res/ui/battle/rage_bar.png";
constexpr const char* kRageFrame = "res/ui/battle/rage_frame.png";
constexpr const char* kSpeechBubble = "res/ui/battle/speech_bubble.png";   // behind the weapon's speech line
// The victory, defeat and pause screens':
constexpr const char* kWinTitle = "res/ui/result/win_title.png";
constexpr const char* kLoseTitle = "res/ui/result/lose_title.png";
constexpr const char* kPauseTitle = "res/ui/result/pause_title.png";
constexpr const char* kWinRing = "res/ui/result/mofa.png";
constexpr const char* kLoseRing = "res/ui/result/mofa_grey.png";
constexpr const char* kKillsMark = "res/ui/result/kill.png";
constexpr const char* kGoldMark = "res/ui/result/gold.png";

inline constexpr const char* kFixedPictures[] = {
    kCloseButton,
    kCloseButtonPressed,
    kSwitchOnButton,
    kSwitchOnButtonPressed,
    kSwitchOffButton,
    kSwitchOffButtonPressed,
    kConfirmButton,
    kConfirmButtonPressed,
    kCancelButton,
    kCancelButtonPressed,
    kBuyButton,
    kBuyButtonPressed,
    kEquipButton,
    kEquipButtonPressed,
    kEquipButtonDisabled,
    kUnloadButton,
    kUnloadButtonPressed,
    kEquippedButton,
    kWeaponMarker,
    kQualityFrames[0],
    kQualityFrames[1],
    kQualityFrames[2],
    kQualityFrames[3],
    kQualityFrames[4],
    kChapterFrame,
    kChapterLock,
    kMissionDoneMark,
    kSignedStamp,
    kAboutPage,
    kLockedChapterTip,
    kLockedAreaTip,
    kHomeLogo,
    kHomeFlame,
    kHomeBackdrop,
    kWorldMapBackdrop,
    kNoGoldTip,
    kNoMoreGamesTip,
    kNotForSaleTip,
    kSaveFailedTip,
    kMapUnreadableTip,
    kGradeS,
    kGradeA,
    kGradeB,
    kGradeC,
    kGradeF,
    kGradeFWon,
    kTapHint,
    kTapHintRight,
    kSupplyParachute,
    kGirlParachute,
    kSupplyBanner,
    kAlliesBanner,
    kRageBanner,
    kRageStamps[0],
    kRageStamps[1],
    kRageStamps[2],
    kRageStamps[3],
    kRageStampFlashes[0],
    kRageStampFlashes[1],
    kRageStampFlashes[2],
    kRageStampFlashes[3],
    kPlayerHalo,
    kSmallAimMark,
    kLargeAimMark,
    kMonsterHealthBar,
    kMonsterHealthBack,
    kBulletTracer,
    kHurtEdge,
    kBossWarning,
    kBossHealthBar,
    kBossHealthFrame,
    kHurtStainLeft,
    kHurtStainRight,
    kMuzzleFlash,
    kHeadshotTip,
    kShieldTip,
    kShadow,
    kRapidFireIcon,
    kShieldIcon,
    kDodgeTip,
    kNoDamageTip,
    kSkillStrikeButton,
    kSkillLineButton,
    kSkillBombButton,
    kCooldownBar,
    kCooldownFrame,
    kGoldIcon,
    kHitPointsIcon,
    kBombIcon,
    kTimeLine,
    kTimeLineMarker,
    kWeaponHolder,
    kRageButton,
    kPlayerHealthBar,
    kPlayerHealthFrame,
    kRageBar,
    kRageFrame,
    kSpeechBubble,
    kWinTitle,
    kLoseTitle,
    kPauseTitle,
    kWinRing,
    kLoseRing,
    kKillsMark,
    kGoldMark,
    kWindowIcon,
};

// Sheets: the bullets' frames are their records' (bulletFrame), the blood's bloodFrame.
constexpr const char* kBulletSheet = "res/bullet/bullet.plist";
constexpr int kThrownShellBullet = 10117;   // the bullet frame a monster's thrown skill shows: a glowing shell
constexpr const char* kBloodSheet = "res/effect/xue.plist";
inline constexpr const char* kFixedSheets[] = {kBulletSheet, kBloodSheet, kMonsterDeathSheet};

// Fonts: two bitmap fonts for numbers (every language), and the TTF of each language's labels,
// cut to the characters its texts use.
constexpr const char* kNumberFont = "font/futura-48.fnt";     // large gold figures ("+25$")
constexpr const char* kCounterFont = "font/dsdfsdfsdf.fnt";   // small counters ("X3")
inline constexpr const char* kBitmapFonts[] = {kNumberFont, kCounterFont};
constexpr const char* kTextFont = "font/cjk.ttf";      // Chinese, and the language switch's own label
constexpr const char* kLatinFont = "font/latin.ttf";   // English
inline constexpr const char* kTextFonts[] = {kTextFont, kLatinFont};
// A picture with words has one version a language: Chinese at its own path, another language's
// below this folder ("lang/en/res/ui/button/start.png"), looked up first in that language.
constexpr const char* kLanguagePicturesPattern = "lang/%s";

// The layouts the screens read
constexpr const char* kMainLayout = "ccb/vq_main_ui.ccbi";
constexpr const char* kHomeLayout = "ccb/vq_home_ui.ccbi";
constexpr const char* kMapLayout = "ccb/vq_map_ui.ccbi";
constexpr const char* kCopyLayout = "ccb/vq_copy_ui.ccbi";
constexpr const char* kGateLayout = "ccb/vq_gate_ui.ccbi";
constexpr const char* kMissionLayout = "ccb/vq_mission_ui.ccbi";
constexpr const char* kSetUpLayout = "ccb/vq_setup_ui.ccbi";
constexpr const char* kSignLayout = "ccb/vq_sign_ui.ccbi";
constexpr const char* kPreGameLayout = "ccb/vq_pregame_ui.ccbi";
constexpr const char* kWeaponLayout = "ccb/vq_weapon_node.ccbi";
constexpr const char* kUplevelLayout = "ccb/vq_uplevel_node.ccbi";
constexpr const char* kShopLayout = "ccb/vq_shop_ui.ccbi";
constexpr const char* kWeaponGuideLayout = "ccb/vq_guide6_ui.ccbi";
constexpr const char* kUplevelGuideLayout = "ccb/vq_guide7_ui.ccbi";
constexpr const char* kBattleLayout = "ccb/vq_game_scene.ccbi";
constexpr const char* kBattleGuideLayout = "ccb/vq_guide1_ui.ccbi";   // the first gate's, in the order shown
constexpr const char* kStrikeGuideLayout = "ccb/vq_guide2_ui.ccbi";
constexpr const char* kLineGuideLayout = "ccb/vq_guide3_ui.ccbi";
constexpr const char* kBombGuideLayout = "ccb/vq_guide4_ui.ccbi";
constexpr const char* kWeaponSwitchGuideLayout = "ccb/vq_guide9_ui.ccbi";
constexpr const char* kRageGuideLayout = "ccb/vq_guide5_ui.ccbi";   // instead of the switch guide when rage fills first
constexpr const char* kWinLayout = "ccb/vq_win_ui.ccbi";
constexpr const char* kLoseLayout = "ccb/vq_lose_ui.ccbi";
constexpr const char* kPauseLayout = "ccb/vq_pause_ui.ccbi";
constexpr const char* kHitSparkLayout = "ccb/vq_test_ui.ccbi";   // the spark over a hit
inline constexpr const char* kLayouts[] = {
    kMainLayout,        kHomeLayout,        kMapLayout,         kCopyLayout,         kGateLayout,
    kMissionLayout,     kSetUpLayout,       kSignLayout,        kPreGameLayout,      kWeaponLayout,
    kUplevelLayout,     kShopLayout,        kWeaponGuideLayout, kUplevelGuideLayout, kBattleLayout,
    kBattleGuideLayout, kStrikeGuideLayout, kLineGuideLayout,   kBombGuideLayout,    kWeaponSwitchGuideLayout,
    kRageGuideLayout,   kWinLayout,         kLoseLayout,        kPauseLayout,        kHitSparkLayout,
};

}   // namespace VqResourcePaths
