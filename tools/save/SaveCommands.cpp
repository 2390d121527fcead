#include <cstdio>

#include "ToolCommands.h"

int runSaveDump(const ToolArgs&)
{
    std::fprintf(stderr, "outpost-tool: this command is not built yet\n");
    return 1;
}

int runSaveNew(const ToolArgs&)
{
    std::fprintf(stderr, "outpost-tool: this command is not built yet\n");
    return 1;
}

