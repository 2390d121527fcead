#pragma once
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "art/ArtCanvas.h"
#include "art/ArtCatalog.h"
#include "art/SpriteSheet.h"

namespace art {

// One run of the art generator, shared by the family drawers (which may run on several threads):
// writes pictures under the resource root, remembers faults and the samples for the contact sheet.
// Points at the catalog, owns nothing else.
class ArtJob {
public:
    // `language` empty: every picture, in Chinese; a language's code ("en"): only the pictures
    // with words, under lang/<code>/, where the game's lookup finds them first in that language.
    ArtJob(std::filesystem::path out, const ArtCatalog& catalog, std::string language = "")
        : m_out(std::move(out)), m_catalog(catalog), m_language(std::move(language))
    {
    }

    const ArtCatalog& catalog() const { return m_catalog; }
    const std::filesystem::path& out() const { return m_out; }

    // Paths are resource paths ("res/qita/s.png"); a blank picture counts as a fault.
    bool png(const Canvas& picture, const std::string& path);
    bool jpg(const Canvas& picture, const std::string& path);
    bool sheet(const SpriteSheet& sheet, const std::string& plistPath);

    // A picture (a png already written) the contact sheet shows under `family`.
    void sample(const std::string& family, const std::string& path);

    struct Sample {
        std::string family;
        std::string path;
    };
    std::vector<Sample> samples() const;
    bool ok() const { return !m_failed; }

private:
    bool check(const Canvas& picture, const std::string& path);
    // Where a picture goes in this job's language; empty when this job does not write it.
    std::filesystem::path target(bool hasWords, const std::string& path) const;

    std::filesystem::path m_out;
    const ArtCatalog& m_catalog;
    std::string m_language;
    mutable std::mutex m_lock;
    std::vector<Sample> m_samples;
    std::atomic<bool> m_failed{false};
};

// The families, one drawing module each; every one draws all the pictures of its family.
bool drawMonsters(ArtJob& job);    // res/monster/<n>/<n>_{walk,attack}_{0,1}.plist
bool drawBosses(ArtJob& job);      // res/boss/<n>_alive.plist, <n>_dead_00.png, <n>_huohua_00.png
bool drawPlayer(ArtJob& job);      // res/player/player_<direction>.plist, res/player/girl/90000.plist
bool drawEffects(ArtJob& job);     // res/effect/<n>.plist, buff icons, feedback pictures, blood
bool drawWeapons(ArtJob& job);     // res/weapon/<n>/..., res/bullet/bullet.plist
bool drawBattleUi(ArtJob& job);    // res/qita/...: bars, badges, banners, props, marks
bool drawBattleHud(ArtJob& job);   // res/ui/battle/...: skill buttons, cooldown bars, icons, time line
bool drawScreens(ArtJob& job);     // res/ui/...: buttons, panels, frames, help and about pages
bool drawMaps(ArtJob& job);        // res/map/tiles.png, chapter scenes and titles, covers
bool drawIcons(ArtJob& job);       // res/icon/<size>.png: the game's icon for desktops, windows and pages

// The contact sheet: the samples of every family on one page.
bool drawContactSheet(const ArtJob& job, const std::filesystem::path& file);

}   // namespace art
