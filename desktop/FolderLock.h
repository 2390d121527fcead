#pragma once
#include <string>

namespace desktop {

// A hold on a folder for as long as this object lives: an advisory lock on the folder itself,
// which the kernel lets go when the process ends however it ends, so a crash never leaves it
// held. Two games taking it on one save folder: the second is told.
class FolderLock {
public:
    enum class Outcome { Taken, HeldElsewhere, Unusable };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Makes the folder when it is missing, checks that files can be made in it, and takes it.
    // `error` says why when the folder is unusable.
    Outcome take(const std::string& folder, std::string& error);
    void release();

private:
    int m_fd = -1;
};

}   // namespace desktop
