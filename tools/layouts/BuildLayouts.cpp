/*
 * Checks the layout sources with the engine's parser and copies the text of those that pass,
 * unchanged, under a new extension. The result comes from the log, not from the parser's return
 * value: while the sink is set, any line the engine logs is printed and makes the build fail. A
 * source that does not parse is skipped and the rest are still checked, so one build shows the
 * faults of several files.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/ContentSteps.h"
#include "engine/base/Log.h"
#include "engine/content/LayoutDocument.h"

namespace fs = std::filesystem;

// Every content/layouts/<name>.layout becomes ccb/<name>.ccbi, after a syntax check with the same
// parser the game reads it with.
bool buildLayouts(const ContentPaths& paths)
{
    const fs::path folder = paths.source / "layouts";
    std::vector<fs::path> sources;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".layout") sources.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the messages in the same order from build to
    // build.
    std::sort(sources.begin(), sources.end());

    const fs::path out = paths.out / "ccb";
    fs::create_directories(out);
    bool ok = true;
    engine::setLogSink([&](const std::string& line) {
        std::fprintf(stderr, "outpost-tool: %s\n", line.c_str());
        ok = false;
    });
    for (const fs::path& source : sources) {
        std::ifstream in(source, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!engine::LayoutDocument::parse(text.str(), source.string())) continue;
        std::ofstream(out / (source.stem().string() + ".ccbi"), std::ios::binary) << text.str();
    }
    // The sink refers to the local `ok`, so it must be gone before the function returns.
    engine::setLogSink({});
    return ok;
}
