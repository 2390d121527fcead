#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "profile/VqPlayerInfo.h"
#include "engine/base/Ref.h"

// Keeps the profile across runs in one binary file of the writable directory ("user.sys"): a
// little-endian run of the saved fields, 200 + 4N + 4M + 8K bytes for N owned weapons, M equipped
// weapons and K won gates. Owns the bytes of the damaged files it read until each has its copy.
//
// A save never leaves a half-written profile (VqSaveStorage). A damaged file loads every field
// that can still be read; before the first save replaces it, a copy of it is kept under a name of
// its own ("<name>.damaged-<date>"), and until that copy exists the damaged file stays as it is.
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
    // Fills `info` from `bytes` with every field that can be read; false when the file is damaged
    // (its data ends early, a count disagrees with its length, an id is out of range, bytes
    // follow the last field). `notes` gets one line for each fault and for each value tidied.
    static bool decode(const std::vector<uint8_t>& bytes, PLAYER_LOCAL_INFO& info, std::vector<std::string>* notes = nullptr);

private:
    VqSaveFile() = default;
    std::map<std::string, std::vector<uint8_t>> m_damagedFiles;   // path -> bytes read, not yet copied
};
