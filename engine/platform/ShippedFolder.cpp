/*
 * Resolves folder locations afresh on each call, keeping no state between calls.
 */
#include "engine/platform/ShippedFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

std::string programFolder()
{
    // SDL allocates this string and the caller must release it, hence the copy before SDL_free.
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string folder = base;
    SDL_free(base);
    return folder;
}

std::string locateShippedFolder(const char* variable, const std::string& installed, const std::string& buildTree)
{
    if (const char* value = std::getenv(variable); value && *value) return value;
    const std::string program = programFolder();
    if (!program.empty()) {
        std::error_code error;
        const std::filesystem::path beside = std::filesystem::path(program) / installed;
        // The error_code overload returns false on a failed lookup instead of throwing, so
        // buildTree still gets its turn.
        if (std::filesystem::is_directory(beside, error)) return beside.lexically_normal().string();
    }
    return buildTree;
}

}   // namespace engine
