#include <cstdio>

#include "ToolCommands.h"

int runTablesDump(const ToolArgs&)
{
    std::fprintf(stderr, "outpost-tool: this command is not built yet\n");
    return 1;
}

