#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Runs the built programs as a player, a bot or a script would: `outpost` without a display or an
// audio device, and `outpost-tool`.
namespace host_process {

struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        result.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

// A fresh directory per test for the files a run writes (and its save directory); the process id
// keeps two test runs on one machine (two build trees) out of each other's files.
inline std::filesystem::path scratchDirectory()
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::path(::testing::TempDir()) /
                     (std::string("outpost-") + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "save");
    return dir;
}

// One built program with its arguments; `launcher` goes before it on the shell command line.
inline Result runProgram(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& scratch,
                         const std::string& launcher)
{
    std::string command = launcher + " " + shellQuoted(std::string(OUTPOST_BINARY_DIR "/") + program);
    for (const std::string& arg : args) command += " " + shellQuoted(arg);
    const auto out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    command += " >" + shellQuoted(out.string()) + " 2>" + shellQuoted(err.string());
    const int status = std::system(command.c_str());
    Result result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(out);
    result.err = readFile(err);
    return result;
}

// A touch released two frames later, in design coordinates.
struct Tap {
    int frame;
    int x, y;
};

// Writes `taps` as the game's input file.
inline void writeTaps(const std::filesystem::path& file, const std::vector<Tap>& taps)
{
    std::ofstream input(file);
    for (const Tap& tap : taps)
        input << tap.frame << " down " << tap.x << " " << tap.y << "\n" << tap.frame + 2 << " up " << tap.x << " " << tap.y << "\n";
}

// The arguments of a headless replay of `input` for `frames` frames, the profile kept in
// scratch/save, on the day the scenarios are played.
inline std::vector<std::string> replayArgs(const std::filesystem::path& scratch, int frames, const std::filesystem::path& input)
{
    return {"--headless", "--frames", std::to_string(frames), "--input", input.string(), "--save-dir", (scratch / "save").string(),
            "--date", "2026-03-01"};
}

// The game, headless by default. A window's remembered settings live in the scratch directory
// (scratch/config/Outpost/settings.json), and so does a profile without --save-dir
// (scratch/data/Outpost/user.sys), never in the real home.
inline Result run(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                  const std::string& launcher = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy")
{
    const std::string folders =
        "XDG_CONFIG_HOME=" + shellQuoted((scratch / "config").string()) + " XDG_DATA_HOME=" + shellQuoted((scratch / "data").string());
    return runProgram("desktop/outpost", args, scratch, folders + " " + launcher);
}

inline Result runTool(const std::vector<std::string>& args, const std::filesystem::path& scratch)
{
    return runProgram("tools/outpost-tool", args, scratch, "SDL_VIDEODRIVER=dummy");
}

}   // namespace host_process
