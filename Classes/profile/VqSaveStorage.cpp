#include "profile/VqSaveStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace fs = std::filesystem;

namespace {

const char* const kTemporaryMark = ".tmp";

// Creates a temporary file beside `path` whose name was free: O_EXCL never opens what exists,
// be it a file or a folder left by anyone.
int createTemporary(const std::string& path, std::string& temporary)
{
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + kTemporaryMark + "-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = write(fd, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            if (step == 0) errno = ENOSPC;
            return false;
        }
        written += std::size_t(step);
    }
    return true;
}

// So that the rename itself survives a power cut, not only the bytes.
void syncDirectoryOf(const std::string& path)
{
    const fs::path directory = fs::path(path).parent_path();
    const int fd = open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Writes `bytes` to a new temporary file beside `path` and renames it to `target`.
bool writeThroughTemporary(const std::string& path, const std::string& target, const std::vector<uint8_t>& bytes)
{
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0) {
        engine::log("cannot save %s: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    bool done = writeAll(fd, bytes) && fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && done) done = false, error = errno;
    if (done && std::rename(temporary.c_str(), target.c_str()) != 0) done = false, error = errno;
    if (!done) {
        std::remove(temporary.c_str());
        engine::log("cannot save %s: %s", target.c_str(), std::strerror(error));
        return false;
    }
    syncDirectoryOf(target);
    engine::FileUtils::shared().persistWritableFiles();
    return true;
}

std::vector<uint8_t> fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

bool VqSaveStorage::replaceAtomically(const std::string& path, const std::vector<uint8_t>& bytes)
{
    return writeThroughTemporary(path, path, bytes);
}

std::optional<std::string> VqSaveStorage::keepCopy(const std::string& path, const std::vector<uint8_t>& bytes, const std::tm& when)
{
    const fs::path file(path);
    const fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = file.filename().string() + ".damaged";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
        std::error_code kind;
        if (entry.path().filename().string().rfind(prefix, 0) == 0 && entry.is_regular_file(kind) &&
            entry.file_size(kind) == bytes.size() && fileBytes(entry.path()) == bytes)
            return entry.path().string();
    }
    char stamp[80];
    std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", when.tm_year + 1900, when.tm_mon + 1, when.tm_mday,
                  when.tm_hour, when.tm_min, when.tm_sec);
    const std::string base = path + ".damaged" + stamp;
    for (int serial = 1; serial < 1000; ++serial) {
        const std::string name = serial == 1 ? base : base + "-" + std::to_string(serial);
        if (fs::exists(fs::symlink_status(name, error))) continue;
        if (!writeThroughTemporary(path, name, bytes)) return std::nullopt;
        return name;
    }
    engine::log("cannot keep a copy of %s: every name is taken", path.c_str());
    return std::nullopt;
}

void VqSaveStorage::removeStaleTemporaries(const std::string& path)
{
    const fs::path file(path);
    const fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string legacy = file.filename().string() + kTemporaryMark;   // earlier builds' one name
    const std::string prefix = legacy + "-";
    std::error_code error;
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        std::error_code kind;
        if ((name == legacy || name.rfind(prefix, 0) == 0) && entry.is_regular_file(kind)) stale.push_back(entry.path());
    }
    for (const fs::path& leftover : stale) fs::remove(leftover, error);
}
