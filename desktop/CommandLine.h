#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// A file to write at the end of one frame (--screenshot FILE@FRAME, --dump-tree FILE@FRAME).
struct FrameFile {
    std::string path;
    unsigned long frame = 0;
};

// Everything the command line of `outpost` can ask for, validated.
struct Options {
    std::string resources;   // the resource search path
    std::string saveDir;     // empty: the user's data directory
    int windowWidth = 800;
    int windowHeight = 480;
    bool windowSizeGiven = false;   // --window wins over the remembered size for its run
    bool fullscreen = false;
    bool mute = false;   // the host's answer to "is music on?"
    std::optional<uint32_t> seed;
    bool headless = false;
    std::optional<unsigned long> frames;   // stop after this many frames
    std::string inputFile;                 // timed input to replay
    std::string recordFile;                // where to write the live input
    std::vector<FrameFile> screenshots;
    std::vector<FrameFile> treeDumps;
    std::optional<std::tm> date;           // the local date the game believes
    std::optional<unsigned> gate;          // the fight to start straight after launch
    bool autoplay = false;                 // the built-in player fights
    bool casual = false;                   // ... as a casual player (--autoplay casual), else as the expert
    bool verbose = false;                  // standard error shows the trace lines too
    std::optional<std::string> language;   // --lang: "zh" or "en", for this run only
    bool help = false;
    bool version = false;
};

struct ParsedCommandLine {
    std::optional<Options> options;   // set when the command line is valid
    std::string error;                // one line, otherwise
};

// args excludes the program name. defaultResources is used when --resources is not given.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, const std::string& defaultResources);
const char* usageText();

// A recording's `# seed` and `# date` lines become the run's seed and date, so that it replays
// exactly. The same value on the command line is fine; a different one is refused (one line), since
// the replay could not be the recorded run. Its `# lang` line becomes the run's language unless
// --lang asks for another: the fight is the same in every language.
std::optional<std::string> adoptRecordedStart(Options& options, const std::optional<uint32_t>& seed, const std::optional<std::tm>& date,
                                              const std::optional<std::string>& language = std::nullopt);

}   // namespace desktop
