/*
 * Puts bytes on the disk by whole-file replacement, either over the profile itself or under a
 * fresh name beside it. Both public calls end in the same helper, which reports success only after
 * the replacement went through. Before keepCopy writes, it searches the directory for a copy with
 * identical bytes, so repeated calls with the same damaged contents reuse one file.
 */
#include "profile/VqSaveStorage.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SafeFile.h"

namespace fs = std::filesystem;

namespace {

// A file replaced whole, and handed on where the writable directory lasts no longer than the process.
bool writeWhole(const std::string& target, const std::vector<uint8_t>& bytes, const std::string& temporaryOf)
{
    if (!engine::SafeFile::replace(target, bytes, temporaryOf)) return false;
    engine::FileUtils::shared().persistWritableFiles();
    return true;
}

bool holds(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    const engine::SafeFile::Read file = engine::SafeFile::read(path.string(), bytes.size());
    return file.outcome == engine::SafeFile::Read::Outcome::Read && file.bytes == bytes;
}

}   // namespace

bool VqSaveStorage::replaceAtomically(const std::string& path, const std::vector<uint8_t>& bytes)
{
    return writeWhole(path, bytes, path);
}

std::optional<std::string> VqSaveStorage::keepCopy(const std::string& path, const std::vector<uint8_t>& bytes, const std::tm& when)
{
    const fs::path file(path);
    // A bare file name has an empty parent path, which could not be listed.
    const fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = file.filename().string() + ".damaged";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
        std::error_code kind;
        if (entry.path().filename().string().rfind(prefix, 0) == 0 && entry.is_regular_file(kind) &&
            entry.file_size(kind) == bytes.size() && holds(entry.path(), bytes))
            return entry.path().string();
    }
    char stamp[80];
    std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", when.tm_year + 1900, when.tm_mon + 1, when.tm_mday, when.tm_hour,
                  when.tm_min, when.tm_sec);
    const std::string base = path + ".damaged" + stamp;
    for (int serial = 1; serial < 1000; ++serial) {
        const std::string name = serial == 1 ? base : base + "-" + std::to_string(serial);
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (fs::exists(fs::symlink_status(name, error))) continue;
        // The temporary is named after the profile, not the copy, so an unfinished one never
        // matches the ".damaged" prefix searched above.
        if (!writeWhole(name, bytes, path)) return std::nullopt;
        return name;
    }
    engine::log("cannot keep a copy of %s: every name is taken", path.c_str());
    return std::nullopt;
}
