#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/ContentSteps.h"
#include "fonts/BitmapFontWriter.h"

namespace fs = std::filesystem;

namespace {

bool parseColour(const std::string& text, unsigned& out)
{
    if (text.size() != 7 || text[0] != '#') return false;
    char* end = nullptr;
    out = unsigned(std::strtoul(text.c_str() + 1, &end, 16));
    return *end == '\0';
}

} // namespace

// Reads content/fonts/fonts.txt: bitmap-font lines and "ttf" lines (a TTF copied as it is).
bool buildFonts(const ContentPaths& paths)
{
    const fs::path listPath = paths.source / "fonts" / "fonts.txt";
    std::ifstream list(listPath);
    if (!list) {
        std::fprintf(stderr, "outpost-tool: fonts: cannot read %s\n", listPath.c_str());
        return false;
    }
    const fs::path out = paths.out / "font";
    fs::create_directories(out);
    bool ok = true;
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
        if (w[0] == "ttf") {
            std::error_code error;
            if (w.size() != 3) fault("expected: ttf NAME SOURCE");
            else if (!fs::copy_file(w[2], out / w[1], fs::copy_options::overwrite_existing, error))
                fault("cannot copy " + w[2] + ": " + error.message());
            continue;
        }
        BitmapFontStyle style;
        if (w.size() != 6 || (style.pixelSize = std::atoi(w[2].c_str())) <= 0 || !parseColour(w[3], style.fill)
            || !parseColour(w[4], style.outline) || (style.outlineWidth = std::atoi(w[5].c_str())) < 0) {
            fault("expected: NAME TTF PIXELS #FILL #OUTLINE OUTLINE-PIXELS");
            continue;
        }
        std::string error;
        if (!writeBitmapFont(w[1], (out / w[0]).string(), style, error)) fault(error);
    }
    return ok;
}
