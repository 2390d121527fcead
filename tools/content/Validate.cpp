/*
 * Answers the command with a message on stderr and exit code 1.
 */
#include <cstdio>

#include "ToolCommands.h"

int runValidate(const ToolArgs&)
{
    std::fprintf(stderr, "outpost-tool: this command is not built yet\n");
    return 1;
}

