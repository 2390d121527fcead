#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "locale/PoFile.h"
#include "locale/SourceTexts.h"

// One translation of the game: content/locale/<language>.po.
struct LocaleCatalog {
    std::string language;   // "en"
    std::filesystem::path file;
    PoFile po;
};

// Every catalogue of content/locale/, by language; a file that is not a catalogue is a fault.
std::vector<LocaleCatalog> readLocaleCatalogs(const std::filesystem::path& contentSource, std::vector<std::string>& faults);

// What keeps a catalogue from the build, one line a fault: a key the game no longer has, a text
// with no translation, a translation made for an older source, marked fuzzy, or with other %
// conversions than its source. `name` heads each line.
std::vector<std::string> checkCatalog(const PoFile& catalog, const std::vector<SourceText>& texts, const std::string& name);

// The catalogue brought up to the game's texts: an entry for every text in the game's order
// (untranslated for a new one, marked fuzzy with its old source where the source changed), the
// entries of texts that are gone left out, the comments saying where each text is shown.
PoFile updatedCatalog(const PoFile& catalog, const std::vector<SourceText>& texts);
