#pragma once
#include <sys/types.h>

#include <functional>

namespace engine {

// The system calls through which whole files of the writable directory are read and written
// (SafeFile), in one place so that a test can make the disk fail or see the order of the calls.
// The real calls unless a test has put others in place; `restore()` puts the real ones back.
struct DiskCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, void* into, size_t size)> read;
    std::function<ssize_t(int fd, const void* from, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(const char* from, const char* to)> rename;

    static DiskCalls& current();
    static void restore();
};

}   // namespace engine
