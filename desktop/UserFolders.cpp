/*
 * Finds the user's folders from the environment, with the password database as the last resort for
 * the home. Nothing is cached or created: each call looks again.
 */
#include "UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace desktop {

namespace {

std::string absoluteFrom(const char* variable)
{
    // An empty value is not an absolute path, so it is dropped along with relative ones.
    const char* value = std::getenv(variable);
    return value && std::filesystem::path(value).is_absolute() ? std::string(value) : std::string();
}

std::string underHome(const char* variable, const char* fallback)
{
    const std::string set = absoluteFrom(variable);
    if (!set.empty()) return set;
    const std::string base = UserFolders::home();
    return base.empty() ? std::string() : (std::filesystem::path(base) / fallback).string();
}

}   // namespace

std::string UserFolders::home()
{
    const std::string set = absoluteFrom("HOME");
    if (!set.empty()) return set;
    const passwd* entry = getpwuid(getuid());
    // Copied into a string because getpwuid's entry can be overwritten by a later call.
    return entry && entry->pw_dir && std::filesystem::path(entry->pw_dir).is_absolute() ? std::string(entry->pw_dir) : std::string();
}

std::string UserFolders::dataHome()
{
    return underHome("XDG_DATA_HOME", ".local/share");
}

std::string UserFolders::configHome()
{
    return underHome("XDG_CONFIG_HOME", ".config");
}

}   // namespace desktop
