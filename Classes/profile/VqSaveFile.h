#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profile/VqPlayerInfo.h"
#include "engine/base/Ref.h"

class VqSaveWriter;

// Keeps the profile across runs in one binary file of the writable directory ("user.sys"): a
// little-endian run of the saved fields, 200 + 4N + 4M + 8K bytes for N owned weapons, M equipped
// weapons and K won gates. Owns the bytes of the damaged files it read until each has its copy, and
// the writer thread while writes run in the background.
//
// A save never leaves a half-written profile (VqSaveStorage). On the windowed desktop a save that
// a frame must not wait for (the victory's) goes to a writer thread (VqSaveWriter), which the next
// save, a read and the end of the game wait for; the victory screen shows once it is on the disk.
// A damaged file loads every field that can still be read; before the first save replaces it, a
// copy of it is kept under a name of its own ("<name>.damaged-<date>"), and until that copy
// exists the damaged file stays as it is. A file that is there but cannot be read at all (no
// permission, a read error, not a regular file, far too large) is never saved over: the game plays
// on without saving, and the next start tries it again. A save that fails, in the frame or on the
// writer thread, leaves the last good file in place and calls the failure notice (the launch has
// it show a short tip).
class VqSaveFile : public engine::Ref {
public:
    static constexpr const char* kProfileName = "user.sys";   // the game's one profile file
    static constexpr std::size_t kMaxBytes = 64 * 1024;       // a profile is a few hundred bytes

    struct Unreadable {
        std::string path;
        std::string reason;   // the system's words ("Permission denied") or the reader's
    };

    static VqSaveFile* shareSaveFile();
    static void reset();   // tests: forget the singleton
    // Called after every save that did not reach the disk; it outlives reset().
    static void setFailureNotice(std::function<void()> notice);

    ~VqSaveFile() override;

    // The registry's profile to and from `name` in the writable directory; true when the file
    // on the disk now holds the profile.
    bool writePlayerInfo(const char* name);
    void readPlayerInfo(const char* name);
    // The profile file that was there but could not be read, if any.
    const std::optional<Unreadable>& unreadableProfile() const { return m_unreadable; }
    // The same write handed to the writer thread when writes run in the background (else done
    // now): the frame goes on, and isWriting() answers until the profile is on the disk.
    void writePlayerInfoSoon(const char* name);
    // Off by default: headless runs and tests write in their frame. `write` stands in for the
    // storage's atomic replacement (tests hold a write back with it).
    void setWritesInBackground(bool background, std::function<bool(const std::string&, const std::vector<uint8_t>&)> write = {});
    bool isWriting();   // a failed background write, once over, calls the failure notice
    void waitForWrites();

    // The file format itself, for the tool and the tests.
    static std::vector<uint8_t> encode(const PLAYER_LOCAL_INFO& info);
    // Fills `info` from `bytes` with every field that can be read; false when the file is damaged
    // (its data ends early, a count disagrees with its length, an id is out of range, bytes
    // follow the last field). `notes` gets one line for each fault and for each value tidied.
    static bool decode(const std::vector<uint8_t>& bytes, PLAYER_LOCAL_INFO& info, std::vector<std::string>* notes = nullptr);

private:
    VqSaveFile();
    // The profile's bytes for `path`, once the damaged file there (if any) has its copy; none for a
    // file that could not be read, which is never saved over.
    std::optional<std::vector<uint8_t>> bytesToWrite(const std::string& path);
    static void noticeFailure();
    void noticeFailedWrites();

    std::map<std::string, std::vector<uint8_t>> m_damagedFiles;   // path -> bytes read, not yet copied
    std::optional<Unreadable> m_unreadable;                       // never saved over
    std::unique_ptr<VqSaveWriter> m_writer;                       // while writes run in the background
};
