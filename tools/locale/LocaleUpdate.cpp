// outpost-tool locale update [LANGUAGE] [--content DIR]: brings the catalogues of content/locale/
// up to the game's texts, for the translator to fill in (a LANGUAGE without a catalogue yet gets
// a new one).
#include <algorithm>
#include <cstdio>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "ToolCommands.h"
#include "content/ContentSteps.h"
#include "locale/LocaleCatalogs.h"

namespace fs = std::filesystem;

namespace {

// Takes 2 to 8 characters of a-z and underscore: "en" and "zh_cn" pass, "EN" and "e" do not. The
// code becomes a file name under locale/, so no slash or dot can enter that path, and a misspelt
// option ends in the usage message because of its dashes.
bool isLanguageCode(const std::string& code)
{
    if (code.size() < 2 || code.size() > 8) return false;
    for (char c : code)
        if (!(c >= 'a' && c <= 'z') && c != '_') return false;
    return true;
}

// The pictures' words are known once they are drawn: the tables and the art go into a scratch
// folder first, quietly (their faults are the content build's to report).
void drawPicturesForTheirWords(const fs::path& source)
{
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path scratch = fs::temp_directory_path() / ("outpost-locale-update-" + std::to_string(::getpid()));
    // Anything still buffered must leave for the real stderr before descriptor 2 changes; the
    // flush after the builds likewise sends their leftovers to /dev/null before it is restored.
    std::fflush(stderr);
    const int savedErr = ::dup(2);
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) ::dup2(quiet, 2);
    buildTables({source, scratch});
    buildArt({source, scratch});
    std::fflush(stderr);
    if (savedErr >= 0) ::dup2(savedErr, 2);
    if (quiet >= 0) ::close(quiet);
    if (savedErr >= 0) ::close(savedErr);
    std::error_code error;
    fs::remove_all(scratch, error);
}

}   // namespace

int runLocaleUpdate(const ToolArgs& args)
{
    fs::path source = OUTPOST_CONTENT_SOURCE;
    std::string language;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--content" && i + 1 < args.size())
            source = args[++i];
        else if (language.empty() && isLanguageCode(args[i]))
            language = args[i];
        else {
            std::fprintf(stderr, "outpost-tool: usage: outpost-tool locale update [LANGUAGE] [--content DIR]\n");
            return 2;
        }
    }
    // Has to run before collectSourceTexts, which lists only the picture words drawn in this
    // process. Without it those texts would be missing and their entries would drop out of the
    // catalogues.
    drawPicturesForTheirWords(source);
    std::vector<std::string> faults;
    const std::vector<SourceText> texts = collectSourceTexts(source, faults);
    std::vector<LocaleCatalog> catalogs = readLocaleCatalogs(source, faults);
    for (const std::string& fault : faults) std::fprintf(stderr, "outpost-tool: locale: %s\n", fault.c_str());
    // Stops before a catalogue is touched: one rewritten from an incomplete list of texts would
    // lose translations.
    if (!faults.empty()) return 1;
    if (!language.empty() &&
        std::none_of(catalogs.begin(), catalogs.end(), [&](const LocaleCatalog& c) { return c.language == language; })) {
        // An empty catalogue, so updatedCatalog gives it each text as a new, untranslated entry.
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
            // The bools add 0 or 1; a fuzzy entry with no translation counts in both.
            untranslated += entry.translation.empty();
            fuzzy += entry.fuzzy;
        }
        std::size_t gone = 0;
        // find goes by context alone where there is one, so a keyed text whose source changed is
        // not gone, while a code text with a changed source is.
        for (const PoEntry& entry : catalog.po.entries) gone += updated.find(entry.context, entry.source) == nullptr;
        std::printf("%s: %zu texts, %zu untranslated, %zu fuzzy, %zu gone\n", catalog.file.c_str(), updated.entries.size(), untranslated,
                    fuzzy, gone);
    }
    return 0;
}
