/*
 * Takes the program from its command line to the host's run, whose result is the exit code. Help
 * and version end early with 0; a bad command line or input script ends with 2 and a message on
 * stderr.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DesktopHost.h"
#include "InputScript.h"
#include "OutpostVersion.h"
#include "engine/platform/ShippedFolder.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // An install finds its content beside itself, a build in its build tree; the variable and
    // --resources name another.
    const std::string resources =
        engine::locateShippedFolder(OUTPOST_RESOURCES_VARIABLE, OUTPOST_INSTALLED_RESOURCES, OUTPOST_BUILD_RESOURCES);
    desktop::ParsedCommandLine parsed = desktop::parseCommandLine(args, resources);
    if (!parsed.options) {
        std::fprintf(stderr, "outpost: %s\n%s", parsed.error.c_str(), desktop::usageText());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(desktop::usageText(), stdout);
        return 0;
    }
    if (parsed.options->version) {
        std::printf("%s\n", outpostVersionLine("outpost").c_str());
        return 0;
    }

    // Stays as constructed when no input file is named.
    desktop::InputScript input;
    if (!parsed.options->inputFile.empty()) {
        std::string error;
        auto script = desktop::InputScript::stream(parsed.options->inputFile, error);
        if (!script) {
            std::fprintf(stderr, "outpost: %s\n", error.c_str());
            return 2;
        }
        input = std::move(*script);
        // Done before the host is built, because the options are moved into it and must not be
        // read here afterwards.
        if (auto conflict = desktop::adoptRecordedStart(*parsed.options, input.seed(), input.date(), input.language())) {
            std::fprintf(stderr, "outpost: %s\n", conflict->c_str());
            return 2;
        }
    }

    desktop::DesktopHost host(std::move(*parsed.options), std::move(input));
    return host.run();
}
