#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Runs the built game once, without a display or an audio device, its standard output into
// `log` + ".out" and its standard error into `log` + ".err"; returns its exit code (-1 when it
// could not start or died).
int runGame(const std::filesystem::path& game, const std::vector<std::string>& args, const std::filesystem::path& log);
