#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Whole files kept outside the game's content (the profile, the settings): read only when they
// are regular files of a sensible size, and replaced whole, never half-written. Every call goes
// through DiskCalls.
class SafeFile {
public:
    struct Read {
        enum class Outcome { Read, Missing, Unreadable };
        Outcome outcome = Outcome::Missing;
        std::vector<uint8_t> bytes;   // when read
        std::string error;            // why not, when unreadable ("not a regular file", the system's words)
    };

    // The whole file at `path` (a link is followed). Nothing but a regular file of at most
    // `maxBytes` is read: a folder, a pipe or a device is unreadable, and so is a read error. Never
    // blocks on a pipe and never throws.
    static Read read(const std::string& path, std::size_t maxBytes);

    // Replaces `target` whole: the bytes go to a temporary file beside `temporaryOf` (default: the
    // target) of a name no file has ("<file>.tmp-<pid>-<n>", created exclusively, so nothing
    // planted there is followed), reach the disk, are renamed to `target`, and the rename reaches
    // the disk too. False, with a log line, when any step fails: up to the rename the old target
    // is untouched; a folder that fails to reach the disk after it holds the new file, which a
    // power cut could still take back.
    static bool replace(const std::string& target, const std::vector<uint8_t>& bytes, const std::string& temporaryOf = {});

    // Removes the temporary files of `path` that saves cut short left behind: those of processes
    // that are gone (the process id is in the name), never one a living process may be writing.
    static void removeStaleTemporaries(const std::string& path);
};

}   // namespace engine
