#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// What the runs share: the scratch folders of the world prepareWorld() made, and a file a run puts
// there for the length of the run.
namespace fuzzing {

const std::string& overlayDirectory();   // searched before the built resources
const std::string& writableDirectory();

// Writes `bytes` at `relativePath` under `folder`; removes the file again when it goes.
class ScratchFile {
public:
    ScratchFile(const std::string& folder, const std::string& relativePath, const uint8_t* bytes, std::size_t size);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Forgets every game singleton, the running scenes, the audio's plays and the bitmap fonts. The
// texture and sprite-frame caches stay: they hold the built content, the same for every run.
void forgetGame();
// The same, except that the registry keeps the tables it loaded and only its profile starts
// again as a new player's: for the runs that change no table, so that the tables load once for
// every input of such a run (the records are read-only, so nothing of one input reaches the next).
void forgetAllButTables();

}   // namespace fuzzing
