#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/ContentSteps.h"
#include "sounds/AudioFile.h"
#include "sounds/SoundRecipe.h"
#include "sounds/Synth.h"

namespace fs = std::filesystem;

// Effects become sound/<id>.wav, music sound/<id>.ogg: the names the sound table gives them.
bool buildSounds(const ContentPaths& paths)
{
    SoundBook book;
    std::vector<std::string> errors;
    const fs::path folder = paths.source / "sounds";
    std::vector<fs::path> files;
    std::error_code listError;
    for (const auto& entry : fs::directory_iterator(folder, listError))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    if (listError) errors.push_back("cannot read " + folder.string() + ": " + listError.message());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        parseSoundRecipes(text.str(), file.filename().string(), book, errors);
    }

    std::set<int> seen;
    for (const auto& effect : book.effects)
        if (!seen.insert(effect.id).second) errors.push_back("sound " + std::to_string(effect.id) + " is defined twice");
    for (const auto& music : book.music)
        if (!seen.insert(music.id).second) errors.push_back("sound " + std::to_string(music.id) + " is defined twice");

    const fs::path out = paths.out / "sound";
    fs::create_directories(out);
    std::string error;
    for (const auto& effect : book.effects)
        if (!writeWav((out / (std::to_string(effect.id) + ".wav")).string(), renderEffect(effect), kSampleRate, error))
            errors.push_back(error);
    for (const auto& music : book.music)
        if (!writeOggVorbis((out / (std::to_string(music.id) + ".ogg")).string(), renderMusic(music), kSampleRate, error))
            errors.push_back(error);

    for (const std::string& line : errors) std::fprintf(stderr, "outpost-tool: sounds: %s\n", line.c_str());
    return errors.empty();
}
