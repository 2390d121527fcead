// Whole files outside the content: only regular files of a sensible size are read, a read error is
// a value and never an exception or a hang, and a replacement reaches the disk before it takes the
// old file's place.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/DiskCalls.h"
#include "engine/platform/SafeFile.h"
#include "support/HeadlessFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::DiskCalls;
using engine::SafeFile;
using Outcome = engine::SafeFile::Read::Outcome;

// Works in the fixture's writable folder and swaps single system calls through DiskCalls. The
// destructor puts the real calls back even when an ASSERT leaves a test early; the replacements
// may refer to locals of a test that has ended.
class SafeFileTest : public HeadlessFixture {
protected:
    ~SafeFileTest() override { DiskCalls::restore(); }

    std::string at(const std::string& name) const { return writableDirectory() + name; }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // the next call sees it whole.
    void put(const std::string& name, const std::string& text) const { std::ofstream(at(name), std::ios::binary) << text; }
    std::string contents(const std::string& name) const
    {
        std::ifstream in(at(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> all;
        for (const auto& entry : fs::directory_iterator(writableDirectory())) all.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted to be comparable with a fixed
        // list.
        std::sort(all.begin(), all.end());
        return all;
    }
};

// The path a descriptor was opened on, as the kernel names it.
std::string pathOf(int fd)
{
    // Relies on Linux's /proc, and the descriptor must still be open when this is called.
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).string();
}

TEST_F(SafeFileTest, OnlyARegularFileOfItsSizeIsRead)
{
    put("profile", "twelve bytes");
    fs::create_directory(at("folder"));
    ASSERT_EQ(mkfifo(at("pipe").c_str(), 0600), 0);   // opening it to read would wait for a writer
    // Reading this one to its end would never finish, as /dev/zero has none; the link also shows
    // that the target's type counts, not the link's.
    fs::create_symlink("/dev/zero", at("endless"));
    fs::create_symlink(at("profile"), at("link"));
    {
        std::ofstream large(at("large"), std::ios::binary);
        // Seeking past the end and writing one byte sets the size without filling the gap. The LL
        // matters: 3 << 30 does not fit in a 32-bit int.
        large.seekp(3LL << 30);   // 3 GB, all of it a hole
        large.put('x');
    }
    struct Case {
        const char* name;
        Outcome outcome;
        const char* error;   // part of it
    };
    const Case cases[] = {
        {"profile", Outcome::Read, ""},
        {"link", Outcome::Read, ""},
        {"none", Outcome::Missing, ""},
        {"folder", Outcome::Unreadable, "not a regular file"},
        {"pipe", Outcome::Unreadable, "not a regular file"},
        {"endless", Outcome::Unreadable, "not a regular file"},
        {"large", Outcome::Unreadable, "more than the 64 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SafeFile::Read file = SafeFile::read(at(c.name), 64);
        EXPECT_EQ(file.outcome, c.outcome);
        // An empty text is found in any string, so the rows with "" leave the error unchecked.
        EXPECT_NE(file.error.find(c.error), std::string::npos) << file.error;
        if (c.outcome == Outcome::Read) EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.end()), "twelve bytes");
    }
    // The limit is inclusive: the file has 12 bytes, so 11 refuses it and 12 accepts it.
    EXPECT_EQ(SafeFile::read(at("profile"), 11).outcome, Outcome::Unreadable) << "one byte over";
    EXPECT_EQ(SafeFile::read(at("profile"), 12).outcome, Outcome::Read);
}

TEST_F(SafeFileTest, ASystemThatRefusesOrFailsTheReadGivesItsReason)
{
    put("profile", "whole");
    struct Case {
        const char* what;
        bool failOpen;
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {"no permission", true, EACCES, "Permission denied"},
        {"a disk error while reading", false, EIO, "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the previous case's replacement; otherwise open would still fail and the read
        // error would never be reached.
        DiskCalls::restore();
        if (c.failOpen)
            DiskCalls::current().open = [&](const char*, int, mode_t) { return errno = c.error, -1; };
        else
            DiskCalls::current().read = [&](int, void*, size_t) -> ssize_t { return errno = c.error, -1; };
        const SafeFile::Read file = SafeFile::read(at("profile"), 64);
        EXPECT_EQ(file.outcome, Outcome::Unreadable);
        EXPECT_EQ(file.error, c.reason);
        EXPECT_TRUE(file.bytes.empty());
    }
}

TEST_F(SafeFileTest, TheBytesAndTheRenameReachTheDiskInThatOrder)
{
    put("profile", "old");
    std::vector<std::string> calls;
    DiskCalls& disk = DiskCalls::current();
    // The three replacements note the call and pass it on to the real one, so the file is really
    // replaced while the order is recorded.
    disk.write = [&](int fd, const void* from, size_t size) {
        calls.push_back("write " + pathOf(fd));
        return ::write(fd, from, size);
    };
    disk.fsync = [&](int fd) {
        calls.push_back("fsync " + pathOf(fd));
        return ::fsync(fd);
    };
    disk.rename = [&](const char* from, const char* to) {
        calls.push_back(std::string("rename ") + from + " " + to);
        return std::rename(from, to);
    };
    ASSERT_TRUE(SafeFile::replace(at("profile"), {'n', 'e', 'w'}));
    // Write, fsync, rename, fsync: three bytes go out in a single write.
    ASSERT_EQ(calls.size(), 4u);
    // Cuts off "write ", six characters, and leaves the path of the temporary file.
    const std::string temporary = calls[0].substr(6);
    // rfind from position 0 can match only at the start, so this asks whether the path begins with
    // the target's name, the process id and a dash. The serial after it is left open.
    EXPECT_EQ(temporary.rfind(at("profile.tmp-" + std::to_string(getpid()) + "-"), 0), 0u) << temporary;
    EXPECT_EQ(calls[1], "fsync " + temporary) << "the bytes are on the disk before they replace the old ones";
    EXPECT_EQ(calls[2], "rename " + temporary + " " + at("profile"));
    // The rename is an entry in the folder, so the folder itself must be synced for the new name
    // to last through a power cut.
    EXPECT_EQ(calls[3], "fsync " + fs::path(at("profile")).parent_path().string()) << "and the rename after it";
    EXPECT_EQ(contents("profile"), "new");
}

TEST_F(SafeFileTest, AFailingStepLeavesTheOldFileAndNoTemporary)
{
    struct Case {
        const char* what;
        // A plain function pointer will do because the lambdas below capture nothing. They break
        // the steps in the order replace() reaches them: open, write, fsync, rename.
        void (*fail)(DiskCalls&);
    };
    const Case cases[] = {
        {"the file cannot be made", [](DiskCalls& d) { d.open = [](const char*, int, mode_t) { return errno = EROFS, -1; }; }},
        {"the disk is full", [](DiskCalls& d) { d.write = [](int, const void*, size_t) -> ssize_t { return errno = ENOSPC, -1; }; }},
        {"the bytes do not reach the disk", [](DiskCalls& d) { d.fsync = [](int) { return errno = EIO, -1; }; }},
        {"the rename fails", [](DiskCalls& d) { d.rename = [](const char*, const char*) { return errno = EXDEV, -1; }; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiskCalls::restore();
        // put() writes through a stream and not through DiskCalls, and it runs before the failure
        // is installed, so the old file is really there.
        put("profile", "old");
        clearLog();
        c.fail(DiskCalls::current());
        EXPECT_FALSE(SafeFile::replace(at("profile"), {'n', 'e', 'w'}));
        DiskCalls::restore();
        EXPECT_EQ(contents("profile"), "old");
        // In the last three cases a temporary had already been made when the step failed, so
        // replace() has to remove it again.
        EXPECT_EQ(names(), std::vector<std::string>{"profile"});
        EXPECT_TRUE(logged("cannot save " + at("profile")));
    }
}

TEST_F(SafeFileTest, AFolderThatDoesNotReachTheDiskIsAFailureToo)
{
    put("profile", "old");
    // Fails the sync for folders only. The temporary's own sync goes through, so the failure comes
    // after the rename, at the last step of the replacement.
    DiskCalls::current().fsync = [](int fd) {
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) return errno = EIO, -1;
        return ::fsync(fd);
    };
    EXPECT_FALSE(SafeFile::replace(at("profile"), {'n', 'e', 'w'}));
    EXPECT_TRUE(logged("its folder did not reach the disk"));
    EXPECT_EQ(names(), std::vector<std::string>{"profile"}) << "no temporary left";
}

TEST_F(SafeFileTest, ATemporaryNameHeldByALinkIsNeverFollowed)
{
    put("victim", "not yours");
    // The first names this process would take (each test runs in a process of its own).
    const std::string temporary = at("profile.tmp-" + std::to_string(getpid()) + "-");
    // Occupies the first five serials with links to another file. Opening such a name without
    // insisting on a new file would write the bytes through the link into the victim, yet the
    // replacement still has to succeed.
    for (int serial = 1; serial <= 5; ++serial) fs::create_symlink(at("victim"), temporary + std::to_string(serial));
    EXPECT_TRUE(SafeFile::replace(at("profile"), {'n', 'e', 'w'}));
    EXPECT_EQ(contents("victim"), "not yours");
    EXPECT_EQ(contents("profile"), "new");
}

TEST_F(SafeFileTest, OnlyTheTemporariesOfGoneProcessesAreSwept)
{
    const pid_t gone = fork();
    // _exit leaves the child at once, without running exit handlers or flushing output buffers
    // copied from the test.
    if (gone == 0) _exit(0);
    // Until it is waited for, an ended child remains as a zombie and its id still counts as a
    // process.
    waitpid(gone, nullptr, 0);
    const std::string living = std::to_string(getppid());   // the test runner, alive as long as this test
    put("profile", "whole");
    put("profile.tmp", "an earlier build's");
    put("profile.tmp-" + std::to_string(gone) + "-3", "cut short");
    put("profile.tmp-" + living + "-1", "being written");
    // Its process is alive, but it is this one, and the file is expected to go all the same.
    put("profile.tmp-" + std::to_string(getpid()) + "-9", "this process's own, from before");
    fs::create_directory(at("profile.tmp-1-1"));
    SafeFile::removeStaleTemporaries(at("profile"));
    // What stays is the file itself, the temporary of another living process and the folder,
    // although the folder's name has the form of a temporary. The name without a process id is
    // swept with the others.
    std::vector<std::string> kept = {"profile", "profile.tmp-" + living + "-1", "profile.tmp-1-1"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names(), kept);
}

}   // namespace
