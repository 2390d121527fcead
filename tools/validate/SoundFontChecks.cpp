/*
 * Reports each sound or font the game refers to but cannot find. Sounds are checked in both
 * directions: table records against the files, then the ids used by code and weapons against the
 * records.
 */
#include <cstring>
#include <string>

#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/content/BitmapFont.h"
#include "engine/platform/FileUtils.h"
#include "validate/ContentChecks.h"

void checkSoundsAndFonts(ValidationReport& report)
{
    const VqDBManager& db = *VqDBManager::sharedDBManager();
    for (const auto& s : db.getLocalArray<VqLocalSoundInfo>()) {
        const auto* sound = s->getLocalInfo();
        // The name is a fixed-size array that may fill up without a terminator, so strnlen stops
        // at its size.
        const std::string file(sound->mFileName, strnlen(sound->mFileName, sizeof sound->mFileName));
        const std::string path = VqResourcePaths::soundFile(file.c_str());
        if (!engine::FileUtils::shared().isFileExist(path)) report.fault(path + ": missing (sound " + std::to_string(sound->mId) + ")");
    }
    for (unsigned id : VqSound::kAllUsed)
        if (!db.getLocalSoundInfoById(int(id)))
            report.fault("data/sound_binary: no record for sound " + std::to_string(id) + " (played by the game)");
    // A weapon stores an index, not a sound id; weaponShot turns it into the id looked up, and the
    // fault prints both.
    for (const auto& w : db.getLocalWeaponArray()) {
        const unsigned shot = VqSound::weaponShot(w->getLocalInfo()->mSoundIdx);
        if (!db.getLocalSoundInfoById(int(shot)))
            report.fault("weapon " + std::to_string(w->getLocalInfo()->mId) + ": mSoundIdx " +
                         std::to_string(w->getLocalInfo()->mSoundIdx) + " names sound " + std::to_string(shot) +
                         ", which the sound table does not hold");
    }

    // Bitmap fonts are actually loaded, so an unreadable one is a fault too; text fonts below are
    // only tested for existence.
    for (const char* font : VqResourcePaths::kBitmapFonts)
        if (!engine::BitmapFont::load(font)) report.fault(std::string(font) + ": missing or unreadable bitmap font");
    for (const char* font : VqResourcePaths::kTextFonts)
        if (!engine::FileUtils::shared().isFileExist(font)) report.fault(std::string(font) + ": missing (a text labels' font)");
}
