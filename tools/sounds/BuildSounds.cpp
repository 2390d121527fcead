/*
 * Builds the game's sound files from text recipes. buildSounds parses the recipe files into one
 * SoundBook, checks that ids are unique, then renders each sound and writes it under the name the
 * sound table gives its id. The tables must already be compiled into paths.out, since
 * soundFileNames reads them there. Faults collect in one list without stopping the other sounds,
 * and success means that the list stayed empty.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "content/ContentSteps.h"
#include "data/VqDBManager.h"
#include "engine/platform/FileUtils.h"
#include "sounds/AudioFile.h"
#include "sounds/SoundRecipe.h"
#include "sounds/Synth.h"

namespace fs = std::filesystem;

namespace {

// The file names the compiled sound table gives the sounds, by id, read through the game's registry.
std::map<int, std::string> soundFileNames(const fs::path& out)
{
    engine::FileUtils::shared().setSearchPaths({out.string() + "/"});
    VqDBManager::reset();   // the tables were just compiled: read them afresh
    // The names are copied into strings, so the map does not depend on the records after the
    // second reset. strnlen stops at the end of the field when a name fills it without a
    // terminator.
    std::map<int, std::string> names;
    for (const auto& sound : VqDBManager::sharedDBManager()->getLocalArray<VqLocalSoundInfo>())
        if (const SOUND_LOCAL_INFO* record = sound->getLocalInfo())
            names[record->mId] = std::string(record->mFileName, strnlen(record->mFileName, sizeof record->mFileName));
    VqDBManager::reset();
    return names;
}

// Writes one sound as the sound table names it: Ogg Vorbis for ".ogg" (effects and music alike:
// synthesised tones compress well), PCM for ".wav".
bool writeSound(int id, const std::vector<float>& samples, const std::map<int, std::string>& names, const fs::path& out,
                std::vector<std::string>& errors)
{
    const auto name = names.find(id);
    if (name == names.end()) {
        errors.push_back("sound " + std::to_string(id) + " has no record in the sound table");
        return false;
    }
    const std::string path = (out / name->second).string();
    // The ending is compared exactly, so ".OGG" is refused.
    const std::string ending = fs::path(name->second).extension().string();
    std::string error;
    bool written = false;
    if (ending == ".ogg")
        written = writeOggVorbis(path, samples, kSampleRate, error);
    else if (ending == ".wav")
        written = writeWav(path, samples, kSampleRate, error);
    else
        error = "sound " + std::to_string(id) + ": " + name->second + " is neither .ogg nor .wav";
    if (!written) errors.push_back(error);
    return written;
}

}   // namespace

// Every recipe becomes sound/<the name the sound table gives it>, in the format that name ends with.
bool buildSounds(const ContentPaths& paths)
{
    SoundBook book;
    std::vector<std::string> errors;
    const fs::path folder = paths.source / "sounds";
    std::vector<fs::path> files;
    // With an error code the listing does not throw when the folder cannot be opened: the loop
    // runs zero times and the reason is reported below.
    std::error_code listError;
    for (const auto& entry : fs::directory_iterator(folder, listError))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    if (listError) errors.push_back("cannot read " + folder.string() + ": " + listError.message());
    // Directory order is unspecified; sorting gives the same order of recipes and messages on each
    // machine.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        parseSoundRecipes(text.str(), file.filename().string(), book, errors);
    }

    // Effects and music share one set because both take their file names from the same table. The
    // parser joins neighbouring lines of one id, so ids 5, 6, 5 make two effects 5 and are
    // reported here.
    std::set<int> seen;
    for (const auto& effect : book.effects)
        if (!seen.insert(effect.id).second) errors.push_back("sound " + std::to_string(effect.id) + " is defined twice");
    for (const auto& music : book.music)
        if (!seen.insert(music.id).second) errors.push_back("sound " + std::to_string(music.id) + " is defined twice");

    // The folder must exist before the writers run, as opening a file does not create it.
    const fs::path out = paths.out / "sound";
    fs::create_directories(out);
    const std::map<int, std::string> names = soundFileNames(paths.out);
    for (const auto& effect : book.effects) writeSound(effect.id, renderEffect(effect), names, out, errors);
    for (const auto& music : book.music) writeSound(music.id, renderMusic(music), names, out, errors);

    for (const std::string& line : errors) std::fprintf(stderr, "outpost-tool: sounds: %s\n", line.c_str());
    return errors.empty();
}
