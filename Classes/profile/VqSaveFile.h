#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "profile/VqPlayerInfo.h"
#include "engine/base/Ref.h"

// Keeps the profile across runs in one binary file of the writable directory ("user.sys"): a
// little-endian run of the saved fields, 200 + 4N + 4M + 8K bytes for N owned weapons, M equipped
// weapons and K won gates. Stateless apart from remembering which files it found damaged.
//
// A save never leaves a half-written profile: it writes "<name>.tmp" beside the file and renames
// it over the old one. A file that ends early loads the fields it holds; the first save after that
// keeps a copy of the damaged file as "<name>.damaged" before replacing it, so nothing the player had is lost.
class VqSaveFile : public engine::Ref {
public:
    static constexpr const char* kProfileName = "user.sys";   // the game's one profile file

    static VqSaveFile* shareSaveFile();
    static void reset();   // tests: forget the singleton

    // The registry's profile to and from `name` in the writable directory.
    void writePlayerInfo(const char* name);
    void readPlayerInfo(const char* name);

    // The file format itself, for the tool and the tests.
    static std::vector<uint8_t> encode(const PLAYER_LOCAL_INFO& info);
    // Fills `info` field by field from `bytes`; false when the data ends before the fields its
    // counts announce (the fields read until then are kept).
    static bool decode(const std::vector<uint8_t>& bytes, PLAYER_LOCAL_INFO& info);
    // Whole-file writes with the temporary-file-and-rename step; false (with a log line) on failure.
    static bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

private:
    VqSaveFile() = default;
    std::set<std::string> m_damagedPaths;   // read damaged and not yet set aside
};
