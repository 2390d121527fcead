#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

// The files beside the profile, each replaced whole through engine::SafeFile (a temporary file
// of a name no other file has, "<file>.tmp-<pid>-<n>", renamed over the old file once it is on
// the disk). A copy of a damaged file gets a name of its own, so it never replaces another copy.
class VqSaveStorage {
public:
    // False, with a log line, when the bytes may not be on the disk (engine::SafeFile::replace says
    // which step failed; the last good file is never lost to a failed save).
    static bool replaceAtomically(const std::string& path, const std::vector<uint8_t>& bytes);
    // A copy of `bytes` beside `path`, named "<file>.damaged-YYYYMMDD-HHMMSS" after `when` (with
    // "-2", "-3"... when that name is taken), unless a copy with exactly these bytes exists already.
    // The path of the copy, or nothing (with a log line) when it could not be written.
    static std::optional<std::string> keepCopy(const std::string& path, const std::vector<uint8_t>& bytes, const std::tm& when);
};
