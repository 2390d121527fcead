// outpost-tool locale update [LANGUAGE] [--content DIR]: brings the catalogues of content/locale/
// up to the game's texts, for the translator to fill in (a LANGUAGE without a catalogue yet gets
// a new one).
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "ToolCommands.h"
#include "locale/LocaleCatalogs.h"

namespace fs = std::filesystem;

namespace {

bool isLanguageCode(const std::string& code)
{
    if (code.size() < 2 || code.size() > 8) return false;
    for (char c : code)
        if (!(c >= 'a' && c <= 'z') && c != '_') return false;
    return true;
}

} // namespace

int runLocaleUpdate(const ToolArgs& args)
{
    fs::path source = OUTPOST_CONTENT_SOURCE;
    std::string language;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--content" && i + 1 < args.size()) source = args[++i];
        else if (language.empty() && isLanguageCode(args[i])) language = args[i];
        else {
            std::fprintf(stderr, "outpost-tool: usage: outpost-tool locale update [LANGUAGE] [--content DIR]\n");
            return 2;
        }
    }
    std::vector<std::string> faults;
    const std::vector<SourceText> texts = collectSourceTexts(source, faults);
    std::vector<LocaleCatalog> catalogs = readLocaleCatalogs(source, faults);
    for (const std::string& fault : faults) std::fprintf(stderr, "outpost-tool: locale: %s\n", fault.c_str());
    if (!faults.empty()) return 1;
    if (!language.empty() && std::none_of(catalogs.begin(), catalogs.end(), [&](const LocaleCatalog& c) { return c.language == language; })) {
        LocaleCatalog fresh{language, source / "locale" / (language + ".po"), {}};
        fresh.po.header = "Project-Id-Version: Outpost\nLanguage: " + language +
                          "\nMIME-Version: 1.0\nContent-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: 8bit\n";
        catalogs.push_back(std::move(fresh));
    }
    for (const LocaleCatalog& catalog : catalogs) {
        if (!language.empty() && catalog.language != language) continue;
        const PoFile updated = updatedCatalog(catalog.po, texts);
        std::ofstream out(catalog.file, std::ios::binary | std::ios::trunc);
        out << updated.format();
        if (!out) {
            std::fprintf(stderr, "outpost-tool: locale: cannot write %s\n", catalog.file.c_str());
            return 1;
        }
        std::size_t untranslated = 0, fuzzy = 0;
        for (const PoEntry& entry : updated.entries) {
            untranslated += entry.translation.empty();
            fuzzy += entry.fuzzy;
        }
        std::size_t gone = 0;
        for (const PoEntry& entry : catalog.po.entries) gone += updated.find(entry.context, entry.source) == nullptr;
        std::printf("%s: %zu texts, %zu untranslated, %zu fuzzy, %zu gone\n", catalog.file.c_str(), updated.entries.size(),
                    untranslated, fuzzy, gone);
    }
    return 0;
}
