// The locale step of the content build: checks every catalogue of content/locale/ against the
// texts of the game and compiles it into locale/<language>.mo.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "content/ContentSteps.h"
#include "data/VqTexts.h"
#include "locale/LocaleCatalogs.h"
#include "locale/MoFile.h"
#include "locale/SourceTexts.h"

namespace fs = std::filesystem;

// Compares in both directions: first the entries that no text uses any more, then the texts whose
// entry is absent or out of step. An entry goes by its context if it has one, otherwise by its
// source, and keyOf must build a text's key by the same rule.
std::vector<std::string> checkCatalog(const PoFile& catalog, const std::vector<SourceText>& texts, const std::string& name)
{
    std::vector<std::string> faults;
    std::map<std::string, const SourceText*> byKey;
    // Only the presence of a key is asked for below, so it does not matter that emplace keeps the
    // first of two texts with the same key.
    for (const SourceText& text : texts) byKey.emplace(keyOf(text), &text);
    for (const PoEntry& entry : catalog.entries) {
        const std::string key = entry.context ? *entry.context : entry.source;
        if (!byKey.count(key))
            faults.push_back(name + ":" + std::to_string(entry.line) + ": \"" + key +
                             "\" is no text of the game any more: remove it (outpost-tool locale update)");
    }
    for (const SourceText& text : texts) {
        // The entry found may carry another source than the text, which is how a reworded text
        // shows up. The tests run from the coarsest to the finest and stop at the first that
        // applies, so a text gives at most one fault and the later ones can rely on an entry being
        // there.
        const PoEntry* entry = catalog.find(text.context, text.text);
        const std::string says = "\"" + keyOf(text) + "\" (" + text.where + ")";
        if (!entry || entry->translation.empty())
            faults.push_back(name + ": no translation of " + says + ": \"" + text.text + "\"");
        else if (entry->source != text.text)
            faults.push_back(name + ":" + std::to_string(entry->line) + ": the source of " + says + " is now \"" + text.text +
                             "\": check the translation, then set its msgid to it");
        else if (entry->fuzzy)
            faults.push_back(name + ":" + std::to_string(entry->line) + ": the translation of " + says + " is marked fuzzy");
        else if (VqTexts::conversionsOf(entry->translation) != VqTexts::conversionsOf(text.text))
            faults.push_back(name + ":" + std::to_string(entry->line) + ": the translation of " + says +
                             " has other % conversions than its source");
    }
    return faults;
}

// Faults from collecting the texts, reading the catalogues and checking them gather in one list,
// so a single build reports them together. The .mo files are written even when there are faults;
// only the result turns false.
bool buildLocale(const ContentPaths& paths)
{
    std::vector<std::string> faults;
    const std::vector<SourceText> texts = collectSourceTexts(paths.source, faults);
    std::vector<LocaleCatalog> catalogs = readLocaleCatalogs(paths.source, faults);
    std::error_code cleared;   // the folder is this step's alone: a catalogue removed since goes too
    // With the error_code a failed removal does not throw, whereas create_directories below does
    // throw if it cannot make the folder.
    fs::remove_all(paths.out / "locale", cleared);
    fs::create_directories(paths.out / "locale");
    for (const LocaleCatalog& catalog : catalogs) {
        const std::vector<std::string> found = checkCatalog(catalog.po, texts, "content/locale/" + catalog.language + ".po");
        faults.insert(faults.end(), found.begin(), found.end());
        // In a .mo file the empty key holds the catalogue's header. Fuzzy and empty translations
        // are left out of the entries, so the compiled file has no key for them.
        std::vector<std::pair<std::string, std::string>> entries = {{"", catalog.po.header}};
        for (const PoEntry& entry : catalog.po.entries)
            if (!entry.fuzzy && !entry.translation.empty()) entries.emplace_back(entry.compiledKey(), entry.translation);
        const std::vector<uint8_t> bytes = writeMoFile(std::move(entries));
        // Binary mode matters: a .mo file finds its strings by byte offset, and converted line
        // ends would shift them.
        std::ofstream(paths.out / "locale" / (catalog.language + ".mo"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    for (const std::string& fault : faults) std::fprintf(stderr, "outpost-tool: locale: %s\n", fault.c_str());
    return faults.empty();
}
