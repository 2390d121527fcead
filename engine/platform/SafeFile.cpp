#include "engine/platform/SafeFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/DiskCalls.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

const char* const kTemporaryMark = ".tmp";

// Closes the descriptor when it goes, whatever path the code took.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

SafeFile::Read unreadable(std::string error)
{
    SafeFile::Read result;
    result.outcome = SafeFile::Read::Outcome::Unreadable;
    result.error = std::move(error);
    return result;
}

// Creates a temporary file beside `path` whose name was free: O_EXCL never opens what exists,
// be it a file, a folder or a link planted by anyone.
int createTemporary(const std::string& path, std::string& temporary)
{
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + kTemporaryMark + "-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
        const int fd = DiskCalls::current().open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = DiskCalls::current().write(fd, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            if (step == 0) errno = ENOSPC;
            return false;
        }
        written += std::size_t(step);
    }
    return true;
}

// So that the rename itself survives a power cut, not only the bytes. A folder that cannot be
// opened, or a file system that cannot sync folders, leaves nothing more to do.
bool syncFolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    Descriptor fd(DiskCalls::current().open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (fd.get() < 0) return true;
    return DiskCalls::current().fsync(fd.get()) == 0 || errno == EINVAL || errno == EROFS;
}

// The process that wrote a temporary file, from its name ("...tmp-<pid>-<n>"); 0 when it names none.
pid_t writerOf(const std::string& suffix)
{
    char* end = nullptr;
    const long pid = std::strtol(suffix.c_str(), &end, 10);
    return end != suffix.c_str() && *end == '-' && pid > 0 ? pid_t(pid) : 0;
}

bool isAlive(pid_t pid)
{
    return pid > 0 && pid != getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
}

}   // namespace

SafeFile::Read SafeFile::read(const std::string& path, std::size_t maxBytes)
{
    DiskCalls& calls = DiskCalls::current();
    // Not blocking: a pipe in the file's place opens at once and is refused below.
    Descriptor fd(calls.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (fd.get() < 0) {
        if (errno == ENOENT) return Read{};
        return unreadable(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return unreadable(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return unreadable("not a regular file");
    if (uint64_t(info.st_size) > maxBytes)
        return unreadable(std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) + " such a file can hold");
    Read result;
    result.bytes.resize(std::size_t(info.st_size) + 1);   // one byte more finds a file that grew
    std::size_t got = 0;
    while (got < result.bytes.size()) {
        const ssize_t step = calls.read(fd.get(), result.bytes.data() + got, result.bytes.size() - got);
        if (step < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (step < 0) return unreadable(std::strerror(errno));
        if (step == 0) break;
        got += std::size_t(step);
        if (got > maxBytes) return unreadable("more than the " + std::to_string(maxBytes) + " bytes such a file can hold");
        if (got == result.bytes.size()) result.bytes.resize(std::min(result.bytes.size() * 2, maxBytes + 1));
    }
    result.bytes.resize(got);
    result.outcome = Read::Outcome::Read;
    return result;
}

bool SafeFile::replace(const std::string& target, const std::vector<uint8_t>& bytes, const std::string& temporaryOf)
{
    DiskCalls& calls = DiskCalls::current();
    std::string temporary;
    Descriptor fd(createTemporary(temporaryOf.empty() ? target : temporaryOf, temporary));
    if (fd.get() < 0) {
        log("cannot save %s: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    bool done = writeAll(fd.get(), bytes) && calls.fsync(fd.get()) == 0;
    int error = errno;
    if (::close(fd.release()) != 0 && done) done = false, error = errno;
    if (done && calls.rename(temporary.c_str(), target.c_str()) != 0) done = false, error = errno;
    if (!done) {
        std::remove(temporary.c_str());
        log("cannot save %s: %s", target.c_str(), std::strerror(error));
        return false;
    }
    if (!syncFolderOf(target)) {
        log("cannot save %s: its folder did not reach the disk: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

void SafeFile::removeStaleTemporaries(const std::string& path)
{
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string legacy = file.filename().string() + kTemporaryMark;   // earlier builds' one name
    const std::string prefix = legacy + "-";
    std::error_code error;
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        std::error_code kind;
        if (!entry.is_regular_file(kind)) continue;   // a folder is not the game's to remove
        if (name == legacy || (name.rfind(prefix, 0) == 0 && !isAlive(writerOf(name.substr(prefix.size()))))) stale.push_back(entry.path());
    }
    for (const fs::path& leftover : stale) fs::remove(leftover, error);
}

}   // namespace engine
