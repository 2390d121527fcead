/*
 * Runs the content build: reads the folders from the arguments, creates the output folder, then
 * calls the steps in order on the same pair of paths. The exit code is 2 for bad arguments and 1
 * when the folder or a step fails.
 */
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "ToolCommands.h"
#include "content/ContentSteps.h"

namespace {

bool parseArgs(const ToolArgs& args, ContentPaths& paths)
{
    paths.source = OUTPOST_CONTENT_SOURCE;
    bool haveOut = false;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--out") {
            paths.out = args[i + 1];
            haveOut = true;
        } else if (args[i] == "--content") {
            paths.source = args[i + 1];
        } else {
            return false;
        }
    }
    // The loop stops short of an unpaired last word, so an odd count is refused here.
    return haveOut && args.size() % 2 == 0;
}

}   // namespace

int runContentBuild(const ToolArgs& args)
{
    ContentPaths paths;
    if (!parseArgs(args, paths)) {
        std::fprintf(stderr, "outpost-tool: usage: outpost-tool content build --out DIR [--content SOURCE_DIR]\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(paths.out, error);
    if (error) {
        std::fprintf(stderr, "outpost-tool: cannot create %s: %s\n", paths.out.c_str(), error.message().c_str());
        return 1;
    }
    using Step = bool (*)(const ContentPaths&);
    const Step steps[] = {buildTables, buildMaps, buildArt, buildSounds, buildFonts, buildLayouts, buildLocale};
    bool ok = true;
    // The call stands left of && so that the later steps still run, and report their faults, after
    // one has failed.
    for (Step step : steps) ok = step(paths) && ok;
    return ok ? 0 : 1;
}
