/*
 * Starts the built programs and checks which content folder the game takes, what it says when that
 * folder cannot be used, and how both programs report their version. The game gets its folder from
 * --resources or from the OUTPOST_RESOURCES environment variable; headless() runs it for 30 frames
 * with either, and expectRefused() checks a run that stopped before the game began.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/HostProcess.h"

using host_process::run;
namespace fs = std::filesystem;

namespace {

class HostContentFolder : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }

    host_process::Result headless(const std::vector<std::string>& more, const std::string& environment = "")
    {
        std::vector<std::string> args = {"--headless", "--frames", "30", "--save-dir", (scratch / "save").string()};
        args.insert(args.end(), more.begin(), more.end());
        // The caller's variables and the dummy SDL drivers form one string of NAME=value words, so
        // a value that may hold spaces or quotes has to go through shellQuoted() first.
        return run(args, scratch, environment + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    }

    // The run stopped before the game started: one line, no exit line, no profile written.
    void expectRefused(const host_process::Result& result, const std::string& line)
    {
        EXPECT_NE(result.exitCode, 0);
        EXPECT_EQ(result.out, "") << "no exit line: the game never ran";
        EXPECT_EQ(result.err, "outpost: " + line + "\n");
        // is_empty() throws for a path that does not exist, so the save folder must be there even
        // after a refused run. The cases share it, so a file left by one would fail the next.
        EXPECT_TRUE(fs::is_empty(scratch / "save")) << "nothing saved from a game that did not start";
    }

    fs::path scratch;
};

TEST_F(HostContentFolder, AMissingEmptyOrIncompleteFolderIsNamedWithItsFirstMissingFile)
{
    const fs::path missing = scratch / "nowhere";
    const fs::path empty = scratch / "empty";
    fs::create_directories(empty);
    // The tables alone: the layouts are the next files a start reads.
    const fs::path tablesOnly = scratch / "tables-only";
    fs::create_directories(tablesOnly);
    // Without the recursive option, copy() makes the data folder and takes only the files directly
    // in it; the parent has to exist already.
    fs::copy(fs::path(OUTPOST_RESOURCES) / "data", tablesOnly / "data");

    struct Case {
        fs::path folder;
        std::string line;
    };
    const std::vector<Case> cases = {
        {missing, "the content folder " + missing.string() + " does not exist (first missing file: data/weapon_binary)"},
        {empty, "the content folder " + empty.string() + " is empty (first missing file: data/weapon_binary)"},
        {tablesOnly, "the content folder " + tablesOnly.string() + " is incomplete (first missing file: ccb/vq_main_ui.ccbi)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.string());
        expectRefused(headless({}, "OUTPOST_RESOURCES=" + host_process::shellQuoted(c.folder.string())), c.line);
    }
}

TEST_F(HostContentFolder, TheCommandLineWinsOverTheEnvironmentVariableAndAnEmptyOneIsNoneAtAll)
{
    const std::string nowhere = "OUTPOST_RESOURCES=" + host_process::shellQuoted((scratch / "nowhere").string());
    // The first pair sets the variable to a folder that does not exist, so the run succeeds only
    // if --resources wins. The second sets it to nothing, which must count as unset and leave the
    // program to its own default.
    for (const auto& [args, environment] : {std::pair{std::vector<std::string>{"--resources", OUTPOST_RESOURCES}, nowhere},
                                            std::pair{std::vector<std::string>{}, std::string("OUTPOST_RESOURCES=")}}) {
        SCOPED_TRACE(environment);
        const host_process::Result result = headless(args, environment);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find("\"scene\":\"VqMainUi\""), std::string::npos) << result.out;
    }
}

TEST_F(HostContentFolder, BothProgramsNameTheirVersion)
{
    for (const auto& [program, name] : {std::pair{"desktop/outpost", "outpost"}, std::pair{"tools/outpost-tool", "outpost-tool"}}) {
        const host_process::Result result = host_process::runProgram(program, {"--version"}, scratch, "");
        EXPECT_EQ(result.exitCode, 0) << program;
        // rfind() with position 0 looks only at the start of the text, so the line must begin with
        // the program's name and major version 1; the rest may change.
        EXPECT_EQ(result.out.rfind(std::string(name) + " 1.", 0), 0u) << result.out;
        EXPECT_EQ(host_process::lines(result.out).size(), 1u) << result.out;
    }
}

}   // namespace
