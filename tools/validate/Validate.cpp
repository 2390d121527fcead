/*
 * Runs the content checks over one resource folder and prints what they find. Faults go to
 * standard output, one per line, and the count to standard error. The exit code is 0 for no
 * faults, 1 for faults and 2 for bad arguments.
 */
#include <cstdio>
#include <filesystem>

#include "ToolCommands.h"
#include "data/VqDBManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Director.h"
#include "validate/ContentChecks.h"

int runValidate(const ToolArgs& args)
{
    // The size is tested first, so args[0] is read only when it exists.
    if (args.size() != 2 || args[0] != "--resources") {
        std::fprintf(stderr, "outpost-tool: usage: outpost-tool validate --resources DIR\n");
        return 2;
    }
    const std::string root = args[1];
    if (!std::filesystem::is_directory(root)) {
        std::fprintf(stderr, "outpost-tool: validate: %s is not a directory\n", root.c_str());
        return 2;
    }
    // Must come before the checks, which name files relative to this root.
    engine::FileUtils::shared().setSearchPaths({root});
    engine::Director::shared()->setRenderBackend(engine::createNullBackend());

    // The engine logs what it cannot load; the checks turn those lines into faults themselves.
    engine::setLogSink([](const std::string&) {});
    // Drops earlier shared state before the first check asks for the manager.
    VqDBManager::reset();
    ValidationReport report;
    checkTables(report);
    checkPictures(report);
    checkMaps(report);
    checkLayouts(root, report);
    checkSoundsAndFonts(report);
    checkTranslations(root, report);
    engine::setLogSink({});

    for (const std::string& line : report.faults) std::printf("%s\n", line.c_str());
    if (!report.faults.empty()) {
        std::fprintf(stderr, "outpost-tool: validate: %zu fault(s) in %s\n", report.faults.size(), root.c_str());
        return 1;
    }
    return 0;
}
