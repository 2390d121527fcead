#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/ContentSteps.h"
#include "data/VqTexts.h"
#include "fonts/BitmapFontWriter.h"
#include "fonts/FontCut.h"
#include "locale/LocaleCatalogs.h"

namespace fs = std::filesystem;

namespace {

bool parseColour(const std::string& text, unsigned& out)
{
    if (text.size() != 7 || text[0] != '#') return false;
    char* end = nullptr;
    out = unsigned(std::strtoul(text.c_str() + 1, &end, 16));
    return *end == '\0';
}

// The characters a label font must draw: printable ASCII (numbers, and whatever the code
// composes), the texts of its language drawn with the language's font, and every text, in any
// language, whose label names this font.
std::set<char32_t> charactersFor(const std::string& font, const std::string& language, const std::vector<SourceText>& texts,
                                 const std::vector<LocaleCatalog>& catalogs)
{
    std::vector<std::string> shown;
    for (char c = 0x20; c < 0x7f; ++c) shown.push_back(std::string(1, c));
    const bool source = language == vqLanguageCode(VqLanguage::Chinese);
    for (const SourceText& text : texts) {
        if (text.inPicture) continue;   // the art generator draws it with the system's fonts
        const bool named = text.font == font;
        if (named || (text.font.empty() && source)) shown.push_back(text.text);
        for (const LocaleCatalog& catalog : catalogs)
            if (named || (text.font.empty() && catalog.language == language))
                if (const PoEntry* entry = catalog.po.find(text.context, text.text)) shown.push_back(entry->translation);
    }
    return charactersOf(shown);
}

// A label font: the TTF cut to its characters, its licence beside it as <name>.copyright, and
// every character checked for a glyph.
bool cutLabelFont(const std::vector<std::string>& w, const fs::path& out, const std::vector<SourceText>& texts,
                  const std::vector<LocaleCatalog>& catalogs, std::string& fault)
{
    const std::set<char32_t> characters = charactersFor("font/" + w[1], w[2], texts, catalogs);
    std::optional<std::vector<uint8_t>> bytes = cutFont(w[3], characters, fault);
    if (!bytes) return false;
    const fs::path file = out / w[1];
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    std::error_code error;
    if (!fs::copy_file(w[4], out / (fs::path(w[1]).stem().string() + ".copyright"), fs::copy_options::overwrite_existing, error)) {
        fault = "cannot copy the licence " + w[4] + ": " + error.message();
        return false;
    }
    const std::vector<char32_t> missing = missingGlyphs(file.string(), characters);
    if (missing.empty()) return true;
    fault =
        "font/" + w[1] + " (from " + w[3] + ") has no glyph for " + std::to_string(missing.size()) + " of the characters its texts use:";
    for (char32_t c : missing) {
        char code[16];
        std::snprintf(code, sizeof code, " U+%04X", unsigned(c));
        fault += " " + utf8Of(c) + code;
    }
    return false;
}

}   // namespace

// Reads content/fonts/fonts.txt: bitmap-font lines, "ttf" lines (a TTF copied as it is) and "cut"
// lines (a label font cut to the characters of its language's texts).
bool buildFonts(const ContentPaths& paths)
{
    const fs::path listPath = paths.source / "fonts" / "fonts.txt";
    std::ifstream list(listPath);
    if (!list) {
        std::fprintf(stderr, "outpost-tool: fonts: cannot read %s\n", listPath.c_str());
        return false;
    }
    // The folder is this step's alone: what an older list wrote goes with it.
    const fs::path out = paths.out / "font";
    std::error_code cleared;
    fs::remove_all(out, cleared);
    fs::create_directories(out);
    bool ok = true;
    std::vector<std::string> faults;
    const std::vector<SourceText> texts = collectSourceTexts(paths.source, faults);
    const std::vector<LocaleCatalog> catalogs = readLocaleCatalogs(paths.source, faults);   // the locale step reports their faults
    std::string line;
    for (int number = 1; std::getline(list, line); ++number) {
        // Only whole lines are comments: colours start with '#' too.
        if (auto first = line.find_first_not_of(" \t"); first != std::string::npos && line[first] == '#') continue;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        auto fault = [&](const std::string& message) {
            std::fprintf(stderr, "outpost-tool: fonts: %s:%d: %s\n", listPath.c_str(), number, message.c_str());
            ok = false;
        };
        if (w[0] == "cut") {
            std::string why;
            if (w.size() != 5)
                fault("expected: cut NAME LANGUAGE SOURCE LICENCE");
            else if (!cutLabelFont(w, out, texts, catalogs, why))
                fault(why);
            continue;
        }
        if (w[0] == "ttf") {
            std::error_code error;
            if (w.size() != 3)
                fault("expected: ttf NAME SOURCE");
            else if (!fs::copy_file(w[2], out / w[1], fs::copy_options::overwrite_existing, error))
                fault("cannot copy " + w[2] + ": " + error.message());
            continue;
        }
        BitmapFontStyle style;
        if (w.size() != 6 || (style.pixelSize = std::atoi(w[2].c_str())) <= 0 || !parseColour(w[3], style.fill) ||
            !parseColour(w[4], style.outline) || (style.outlineWidth = std::atoi(w[5].c_str())) < 0) {
            fault("expected: NAME TTF PIXELS #FILL #OUTLINE OUTLINE-PIXELS");
            continue;
        }
        std::string error;
        if (!writeBitmapFont(w[1], (out / w[0]).string(), style, error)) fault(error);
    }
    return ok;
}
