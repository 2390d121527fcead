#include <cstdio>
#include <filesystem>

#include "ToolCommands.h"

int runContentBuild(const ToolArgs& args)
{
    if (args.size() != 2 || args[0] != "--out") {
        std::fprintf(stderr, "outpost-tool: usage: outpost-tool content build --out DIR\n");
        return 2;
    }
    std::filesystem::create_directories(args[1]);
    return 0;
}
