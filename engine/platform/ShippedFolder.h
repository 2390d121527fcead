#pragma once
#include <string>

namespace engine {

// The folder of the running program (absolute, ends with '/'); empty when the system cannot tell.
std::string programFolder();

// Where a program finds a folder it ships with: the environment variable's value when it is set and
// not empty; else `installed`, a path relative to the program's own folder, when a directory is
// there (an install under any prefix); else `buildTree`, where the build that made the program put it.
std::string locateShippedFolder(const char* variable, const std::string& installed, const std::string& buildTree);

}   // namespace engine
