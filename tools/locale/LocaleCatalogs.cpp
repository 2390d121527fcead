/*
 * Reads the .po catalogues of the content folder and brings one in line with the game's present
 * texts. Reading goes on past a catalogue that does not parse and adds the reason to the caller's
 * faults. Updating leaves the given catalogue alone and returns a new one.
 */
#include "locale/LocaleCatalogs.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::vector<LocaleCatalog> readLocaleCatalogs(const fs::path& contentSource, std::vector<std::string>& faults)
{
    std::vector<LocaleCatalog> catalogs;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(contentSource / "locale", error)) {
        if (entry.path().extension() != ".po") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string why;
        const std::string name = "content/locale/" + entry.path().filename().string();
        if (std::optional<PoFile> po = PoFile::parse(text.str(), name, why))
            catalogs.push_back({entry.path().stem().string(), entry.path(), std::move(*po)});
        else
            faults.push_back(why);
    }
    // Directory order is unspecified, so sorting gives callers the same order on each run.
    std::sort(catalogs.begin(), catalogs.end(), [](const LocaleCatalog& a, const LocaleCatalog& b) { return a.language < b.language; });
    return catalogs;
}

// Built from the texts, in their order: an entry no text finds drops out, and a new text gets an
// entry with an empty translation.
PoFile updatedCatalog(const PoFile& catalog, const std::vector<SourceText>& texts)
{
    PoFile updated;
    updated.header = catalog.header;
    updated.headerNotes = catalog.headerNotes;
    for (const SourceText& text : texts) {
        PoEntry entry;
        if (const PoEntry* old = catalog.find(text.context, text.text)) entry = *old;
        entry.context = text.context;
        entry.comments = {text.where};
        if (!entry.fuzzy) entry.previousSource.reset();
        // When "Start" has become "Begin", the old translation stays but is marked fuzzy, with
        // "Start" as its previous source. The next update finds the sources equal and keeps both
        // marks; once the fuzzy mark is taken off, the previous source goes too.
        if (!entry.translation.empty() && entry.source != text.text) {
            entry.fuzzy = true;
            entry.previousSource = entry.source;
        }
        entry.source = text.text;
        updated.entries.push_back(entry);
    }
    return updated;
}
