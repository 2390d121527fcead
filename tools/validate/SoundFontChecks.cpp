#include <cstring>
#include <string>

#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "engine/content/BitmapFont.h"
#include "engine/platform/FileUtils.h"
#include "validate/ContentChecks.h"

void checkSoundsAndFonts(ValidationReport& report)
{
    const VqDBManager& db = *VqDBManager::sharedDBManager();
    for (const auto& s : db.getLocalArray<VqLocalSoundInfo>()) {
        const auto* sound = s->getLocalInfo();
        const std::string file(sound->mFileName, strnlen(sound->mFileName, sizeof sound->mFileName));
        const std::string path = VqResourcePaths::soundFile(file.c_str());
        if (!engine::FileUtils::shared().isFileExist(path))
            report.fault(path + ": missing (sound " + std::to_string(sound->mId) + ")");
    }
    for (int id = 80000; id <= 80052; ++id)
        if (!db.getLocalSoundInfoById(id)) report.fault("data/sound_binary: no record for sound " + std::to_string(id));

    for (const char* font : {"font/futura-48.fnt", "font/dsdfsdfsdf.fnt"})
        if (!engine::BitmapFont::load(font)) report.fault(std::string(font) + ": missing or unreadable bitmap font");
    if (!engine::FileUtils::shared().isFileExist("font/cjk.ttc")) report.fault("font/cjk.ttc: missing (the text labels' font)");
}
