/*
 * Checks a content folder against a fixed list of files, built from the table records and path
 * constants, and stops at the first one missing. The list's order therefore decides which file the
 * message names.
 */
#include "ContentCheck.h"

#include <filesystem>
#include <system_error>

#include "data/VqRecords.h"
#include "data/VqResourcePaths.h"

namespace desktop {

namespace fs = std::filesystem;

std::vector<std::string> filesNamedOutright()
{
    namespace paths = VqResourcePaths;
    std::vector<std::string> files;
    for (const VqTableInfo& table : kVqTables) files.push_back(vqTableFile(table));
    for (const char* layout : paths::kLayouts) files.push_back(layout);
    for (const char* font : paths::kBitmapFonts) files.push_back(font);
    files.push_back(paths::kTextFont);
    for (const char* sheet : paths::kFixedSheets) {
        files.push_back(sheet);
        // The texture's path is derived from its sheet's, so the two stay together in the list.
        files.push_back(paths::sheetTexture(sheet));
    }
    for (const char* picture : paths::kFixedPictures) files.push_back(picture);
    return files;
}

std::optional<std::string> contentFolderFault(const std::string& folder)
{
    std::error_code error;
    const bool exists = fs::is_directory(folder, error);
    // Asked only of an existing folder. It affects the wording alone, not the verdict.
    const bool empty = exists && fs::is_empty(folder, error);
    for (const std::string& file : filesNamedOutright()) {
        // Without a folder, the first listed file is reported without a disk lookup.
        if (exists && fs::is_regular_file(fs::path(folder) / file, error)) continue;
        const char* state = !exists ? "does not exist" : empty ? "is empty" : "is incomplete";
        return "the content folder " + folder + " " + state + " (first missing file: " + file + ")";
    }
    return std::nullopt;
}

}   // namespace desktop
