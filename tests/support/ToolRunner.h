#pragma once
#include <cstdio>
#include <string>
#include <sys/wait.h>

// Runs one of the built programs (outpost-tool, outpost) as a player or a script would, and keeps
// its standard output and exit code. Standard error is dropped.
struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

inline ProgramRun runProgram(const std::string& program, const std::string& arguments)
{
    const std::string command = std::string(OUTPOST_BINARY_DIR) + "/" + program + " " + arguments + " 2>/dev/null";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
