/*
 * Works out the fallback paths for the content folder and the game program.
 */
#include "ToolDefaults.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/ShippedFolder.h"

std::string defaultResources()
{
    return engine::locateShippedFolder(OUTPOST_RESOURCES_VARIABLE, OUTPOST_INSTALLED_RESOURCES, OUTPOST_BUILD_RESOURCES);
}

std::string defaultGame()
{
    std::error_code error;
    const std::filesystem::path beside = std::filesystem::path(engine::programFolder()) / "outpost";
    // Passing `error` makes a path that cannot be examined count as no file instead of throwing.
    if (!engine::programFolder().empty() && std::filesystem::is_regular_file(beside, error)) return beside.string();
    return OUTPOST_BUILD_GAME;
}
