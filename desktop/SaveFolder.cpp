/*
 * Chooses the default save folder by looking for a profile in two places.
 */
#include "SaveFolder.h"

#include <filesystem>
#include <system_error>

#include "UserFolders.h"
#include "profile/VqSaveFile.h"

namespace desktop {

namespace {
bool holdsAProfile(const std::filesystem::path& folder)
{
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link still counts as a profile.
    // Errors go into the code instead of being thrown.
    return std::filesystem::exists(std::filesystem::symlink_status(folder / VqSaveFile::kProfileName, error));
}
}   // namespace

std::string SaveFolder::defaultPath()
{
    const std::string data = UserFolders::dataHome();
    if (data.empty()) return {};
    const std::filesystem::path folder = std::filesystem::path(data) / "Outpost";
    const std::filesystem::path earlier = folder / "outpost";
    return (!holdsAProfile(folder) && holdsAProfile(earlier) ? earlier : folder).string();
}

}   // namespace desktop
