/*
 * Turns resource names into paths by trying the search paths in order, and loads whole files
 * through SafeFile. The lookup tests only for a regular file; reading and its failures come
 * afterwards, in getFileDataAt, which callers with an exact path use directly. All settings live
 * in one shared object, and the writable directory is worked out and created when asked for.
 */
#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/SafeFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// 256 shifted left by 20 is 268,435,456 bytes; SafeFile reports anything larger as unreadable.
constexpr std::size_t kLargestFile = std::size_t(256) << 20;   // far above the largest font or picture

std::string withTrailingSlash(std::string directory)
{
    // Empty stays empty, since a slash alone would name the root; for the writable path, empty
    // also means that none is set.
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

bool isReadableFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string defaultWritablePath()
{
    std::error_code error;
    const fs::path current = fs::current_path(error);
    return withTrailingSlash(error ? std::string(".") : current.string());
}
}   // namespace

FileUtils& FileUtils::shared()
{
    static FileUtils files;
    return files;
}

void FileUtils::reset()
{
    shared().m_searchPaths.clear();
    shared().m_writablePath.clear();
    shared().m_preferredFolder.clear();
    shared().m_persistHook = nullptr;
}

void FileUtils::persistWritableFiles() const
{
    if (m_persistHook) m_persistHook();
}

void FileUtils::addSearchPath(const std::string& directory)
{
    if (!directory.empty()) m_searchPaths.push_back(withTrailingSlash(directory));
}

void FileUtils::setSearchPaths(const std::vector<std::string>& directories)
{
    m_searchPaths.clear();
    for (const std::string& directory : directories) addSearchPath(directory);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty() || filename.front() == '/') return filename;
    for (const std::string& directory : m_searchPaths) {
        // With paths "a/" and "b/" and folder "lang/en", "x.png" is tried as a/lang/en/x.png,
        // a/x.png, b/lang/en/x.png, then b/x.png. A plain file on an earlier path therefore wins
        // over a preferred one on a later path.
        if (!m_preferredFolder.empty()) {
            const std::string preferred = directory + m_preferredFolder + "/" + filename;
            if (isReadableFile(preferred)) return preferred;
        }
        const std::string candidate = directory + filename;
        if (isReadableFile(candidate)) return candidate;
    }
    // The bare name is then taken relative to the current directory, so isFileExist can still find
    // a file there.
    return filename;
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    return !filename.empty() && isReadableFile(fullPathForFilename(filename));
}

std::optional<std::vector<uint8_t>> FileUtils::getFileData(const std::string& filename) const
{
    const std::string path = fullPathForFilename(filename);
    if (path.empty() || !isReadableFile(path)) {
        log("file not found: %s", filename.c_str());
        return std::nullopt;
    }
    return getFileDataAt(path);
}

std::optional<std::vector<uint8_t>> FileUtils::getFileDataAt(const std::string& path) const
{
    SafeFile::Read file = SafeFile::read(path, kLargestFile);
    if (file.outcome == SafeFile::Read::Outcome::Missing) {
        log("file not found: %s", path.c_str());
        return std::nullopt;
    }
    if (file.outcome == SafeFile::Read::Outcome::Unreadable) {
        log("file not readable: %s (%s)", path.c_str(), file.error.c_str());
        return std::nullopt;
    }
    // The move is needed because `bytes` is a member, which a plain return would copy.
    return std::move(file.bytes);
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& filename) const
{
    std::optional<std::vector<uint8_t>> bytes = getFileData(filename);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::string FileUtils::getWritablePath() const
{
    const std::string path = m_writablePath.empty() ? defaultWritablePath() : m_writablePath;
    std::error_code error;
    // Checked on each call, so a directory deleted meanwhile is made again. A failure is only
    // logged: the path is returned all the same, and the later write has to report its own error.
    if (!fs::is_directory(path, error)) {
        fs::create_directories(path, error);
        if (error) log("cannot create the writable directory %s: %s", path.c_str(), error.message().c_str());
    }
    return path;
}

void FileUtils::setWritablePath(const std::string& directory)
{
    // Kept absolute, so that no file of it is ever looked up on the search paths.
    std::error_code error;
    // An empty argument stays empty and brings back the default directory; if no absolute path can
    // be formed, the directory is kept as given.
    const fs::path absolute = directory.empty() ? fs::path() : fs::absolute(directory, error);
    m_writablePath = withTrailingSlash(error ? directory : absolute.string());
}

}   // namespace engine
