/*
 * Holds a folder by keeping its descriptor open in m_fd, with a non-blocking exclusive flock on it
 * outside Emscripten; closing it gives the lock up.
 */
#include "FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace desktop {

FolderLock::~FolderLock()
{
    release();
}

void FolderLock::release()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

FolderLock::Outcome FolderLock::take(const std::string& folder, std::string& error)
{
    // Done first, so a failed take leaves no earlier folder held either.
    release();
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        error = made.message();
        return Outcome::Unusable;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A read-only open can succeed without the write and search permission that making files
    // needs.
    if (fd < 0 || ::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return Outcome::Unusable;
    }
#ifndef __EMSCRIPTEN__   // a page's files live in its own memory: no other game can share them
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may overwrite it.
        const bool held = errno == EWOULDBLOCK;
        error = held ? "another game holds it" : std::strerror(errno);
        ::close(fd);
        return held ? Outcome::HeldElsewhere : Outcome::Unusable;
    }
#endif
    m_fd = fd;
    return Outcome::Taken;
}

}   // namespace desktop
