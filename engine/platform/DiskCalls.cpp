/*
 * Keeps one process-wide table of disk calls, filled with the real system calls on first use,
 * which callers reach by reference and may overwrite.
 */
#include "engine/platform/DiskCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

namespace {
DiskCalls systemCalls()
{
    return DiskCalls{[](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
                     [](int fd, void* into, size_t size) { return ::read(fd, into, size); },
                     [](int fd, const void* from, size_t size) { return ::write(fd, from, size); }, [](int fd) { return ::fsync(fd); },
                     [](const char* from, const char* to) { return std::rename(from, to); }};
}
}   // namespace

DiskCalls& DiskCalls::current()
{
    static DiskCalls calls = systemCalls();
    return calls;
}

void DiskCalls::restore()
{
    // Assigns into the same object, so references obtained earlier from current() see the real
    // calls again.
    current() = systemCalls();
}

}   // namespace engine
