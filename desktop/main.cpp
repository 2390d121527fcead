#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DesktopHost.h"
#include "InputScript.h"

#ifndef OUTPOST_DEFAULT_RESOURCES
#define OUTPOST_DEFAULT_RESOURCES "Resources"
#endif

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    desktop::ParsedCommandLine parsed = desktop::parseCommandLine(args, OUTPOST_DEFAULT_RESOURCES);
    if (!parsed.options) {
        std::fprintf(stderr, "outpost: %s\n%s", parsed.error.c_str(), desktop::usageText());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(desktop::usageText(), stdout);
        return 0;
    }

    desktop::InputScript input;
    if (!parsed.options->inputFile.empty()) {
        std::string error;
        auto script = desktop::InputScript::stream(parsed.options->inputFile, error);
        if (!script) {
            std::fprintf(stderr, "outpost: %s\n", error.c_str());
            return 2;
        }
        input = std::move(*script);
        if (auto conflict = desktop::adoptRecordedStart(*parsed.options, input.seed(), input.date(), input.language())) {
            std::fprintf(stderr, "outpost: %s\n", conflict->c_str());
            return 2;
        }
    }

    desktop::DesktopHost host(std::move(*parsed.options), std::move(input));
    return host.run();
}
