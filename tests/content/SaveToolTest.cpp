/*
 * Runs the `save` commands of the tool as a child process, the way a user would, and judges them
 * by exit code, standard output and standard error. A test typically writes a profile with `save
 * new`, changes or damages it, then reads it back as JSON with `save dump`, so writer and reader
 * are checked against each other. Exit code 1 stands for a file that cannot be read whole or
 * written, 2 for arguments the tool refuses.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/HostProcess.h"

namespace fs = std::filesystem;

namespace {

class SaveToolTest : public ::testing::Test {
protected:
    // GoogleTest builds a fresh fixture for each test, so SetUp asks for the scratch directory
    // again before each body.
    void SetUp() override { scratch = host_process::scratchDirectory(); }
    host_process::Result tool(const std::vector<std::string>& args) { return host_process::runTool(args, scratch); }

    fs::path scratch;
    // Only names the path. Nothing exists there until a test runs `save new`, so a test that dumps
    // or sets must do that first.
    std::string file() const { return (scratch / "user.sys").string(); }
};

TEST_F(SaveToolTest, ANewProfileDumpsAsANewPlayer)
{
    ASSERT_EQ(tool({"save", "new", file()}).exitCode, 0);
    // The size is pinned at 216 bytes, so a change to what `save new` writes shows here even when
    // the dump still parses.
    EXPECT_EQ(fs::file_size(file()), 200u + 8 + 8);
    const auto dump = tool({"save", "dump", file()});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const auto json = nlohmann::json::parse(dump.out);
    EXPECT_EQ(json["mBuyWeapons"], nlohmann::json({10002, 10003}));
    EXPECT_EQ(json["mGold"], 2000);
    EXPECT_EQ(json["mNextGateId"], 19201);
    EXPECT_EQ(json["mStep"], -1);
    EXPECT_EQ(json["mGateScores"], nlohmann::json::object());
    EXPECT_EQ(json["mLastTime"].size(), 11u);
    EXPECT_EQ(json["mReserved160"], std::string(88, '0'));
}

TEST_F(SaveToolTest, ADamagedFileDumpsWhatItHoldsAndFails)
{
    ASSERT_EQ(tool({"save", "new", file()}).exitCode, 0);
    // Cuts the 216 bytes to 30, in the middle of the profile. The dump must still print valid JSON
    // with what it could read, while the exit code and the message tell a script not to rely on
    // it.
    fs::resize_file(file(), 30);
    const auto dump = tool({"save", "dump", file()});
    EXPECT_EQ(dump.exitCode, 1);
    EXPECT_EQ(nlohmann::json::parse(dump.out)["mEquipWeapons"], nlohmann::json({10002, 10003}));
    EXPECT_NE(dump.err.find("ends before the fields its counts announce (30 bytes)"), std::string::npos) << dump.err;
}

// The tool reads a profile as the game does: a folder or a pipe in its place, or a file far larger
// than a profile, is one line, never a hang or the whole of it in memory.
TEST_F(SaveToolTest, WhatTheGameCannotReadTheToolCannotDumpEither)
{
    fs::create_directory(scratch / "folder.sys");
    // Opening a pipe for reading blocks until a writer comes, and none does here, so a tool that
    // opened it plainly would hang the test.
    ASSERT_EQ(mkfifo((scratch / "pipe.sys").c_str(), 0600), 0);
    // The temporary stream creates an empty file, because resize_file needs one that exists. The
    // LL keeps 3 << 30 from overflowing an int.
    std::ofstream{scratch / "large.sys"};
    fs::resize_file(scratch / "large.sys", 3LL << 30);
    for (const char* name : {"folder.sys", "pipe.sys", "large.sys"}) {
        const auto dump = tool({"save", "dump", (scratch / name).string()});
        EXPECT_EQ(dump.exitCode, 1) << name;
        EXPECT_EQ(dump.out, "") << name;
        ASSERT_EQ(host_process::lines(dump.err).size(), 1u) << dump.err;
        EXPECT_NE(dump.err.find("cannot read " + (scratch / name).string() + ": "), std::string::npos) << dump.err;
    }
}

TEST_F(SaveToolTest, TheBalanceRunsStandardProfilesAreWrittenByName)
{
    // Each call writes over the same file and dumps it at once, so the results stay apart only as
    // returned JSON. The checks inside are EXPECT because a failed ASSERT returns no value, which
    // a lambda with a result cannot do. The last argument of parse turns bad JSON into a discarded
    // value instead of an exception.
    const auto profile = [&](const std::vector<std::string>& more) {
        std::vector<std::string> args = {"save", "new", file(), "--resources", OUTPOST_RESOURCES};
        args.insert(args.end(), more.begin(), more.end());
        const auto made = tool(args);
        EXPECT_EQ(made.exitCode, 0) << made.err;
        const auto dump = tool({"save", "dump", file()});
        EXPECT_EQ(dump.exitCode, 0) << dump.err;
        return nlohmann::json::parse(dump.out, nullptr, false);
    };
    EXPECT_EQ(profile({"--profile", "new"})["mGold"], 2000);
    const auto earned = profile({"--profile", "earned", "--gate", "19219"});
    EXPECT_EQ(earned["mNextGateId"], 19219);
    // A new player's next gate is 19201, so standing before 19219 means 19219 - 19201 = 18 gates
    // with a score.
    EXPECT_EQ(earned["mGateScores"].size(), 18u);
    EXPECT_EQ(earned["mEquipWeapons"], nlohmann::json({10002, 10003, 10004, 10006, 10007}));
    EXPECT_GT(earned["mUpLevels"][3], 1) << "hit points bought";
    const auto maxed = profile({"--profile", "maxed"});
    // The vector is nine levels of 10. Written as json({9, 10}) it would be a list of two numbers.
    EXPECT_EQ(maxed["mUpLevels"], nlohmann::json(std::vector<int>(9, 10)));
    EXPECT_EQ(maxed["mNextGateId"], 19272);
}

TEST_F(SaveToolTest, BadInvocationsAreRefused)
{
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // The first two cases are well formed and fail on the path, hence 1. The others are wrong as
    // written, hence 2, whatever is on the disk.
    const std::vector<Case> cases = {
        {{"save", "dump", "/nonexistent/user.sys"}, 1},
        {{"save", "new", "/nonexistent/folder/user.sys"}, 1},
        {{"save", "dump"}, 2},
        {{"save", "new", "a", "b"}, 2},
        {{"save", "new", "a", "--profile", "veteran"}, 2},
        {{"save", "new", "a", "--profile", "earned"}, 2},   // the gold it spent is that of the gates before one
        {{"save", "new", "a", "--profile", "maxed", "--gate", "19999"}, 2},
    };
    for (const Case& c : cases) {
        const auto run = tool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back();
        EXPECT_FALSE(host_process::lines(run.err).empty()) << "a line says why";
    }
}

TEST_F(SaveToolTest, SetWritesTheNamedFieldsThroughTheGamesWriter)
{
    ASSERT_EQ(tool({"save", "new", file()}).exitCode, 0);
    // The nine levels all differ and the equipped weapons stand in another order than the bought
    // ones, so a writer that sorted or shifted a list would be caught.
    const auto set = tool({"save", "set", file(), "mGold=50000", "mUpLevels=10,9,8,7,6,5,4,3,2", "mBuyWeapons=10002,10016",
                           "mEquipWeapons=10016,10002", "mCurWeaponIdx=1", "mNextGateId=19236"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    const auto dump = tool({"save", "dump", file()});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const auto json = nlohmann::json::parse(dump.out);
    EXPECT_EQ(json["mGold"], 50000);
    EXPECT_EQ(json["mUpLevels"], nlohmann::json({10, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(json["mEquipWeapons"], nlohmann::json({10016, 10002}));
    EXPECT_EQ(json["mCurWeaponIdx"], 1);
    EXPECT_EQ(json["mNextGateId"], 19236);
    EXPECT_EQ(json["mStep"], -1) << "fields not named keep their values";
}

TEST_F(SaveToolTest, SetRefusesUnknownFieldsAndValuesOutOfRangeWithOneLine)
{
    ASSERT_EQ(tool({"save", "new", file()}).exitCode, 0);
    // The bytes are kept rather than a dump, so that even a change the dump would not show counts
    // as a write.
    const std::string before = host_process::readFile(file());
    const std::vector<std::string> refused = {
        "mHp=5",   // no such field
        "mGold=-1",
        "mUpLevels=1,2,3",   // nine levels
        "mUpLevels=1,1,1,1,1,1,1,1,11",
        "mEquipWeapons=10002,10003,10004,10005,10006,10007",
        "mBuyWeapons=20001",
        "mNextGateId=19273",
        "mGold=lots",
        "mGold",
        "mCurWeaponIdx=2",   // past the two equipped weapons
    };
    for (const std::string& field : refused) {
        // The valid mGold=1 comes first on purpose: if fields were written as they are read, the
        // gold would change before the bad field is met. All fields must pass before the file is
        // touched.
        const auto run = tool({"save", "set", file(), "mGold=1", field});
        EXPECT_EQ(run.exitCode, 2) << field;
        EXPECT_EQ(host_process::lines(run.err).size(), 1u) << field << ": " << run.err;
        EXPECT_EQ(host_process::readFile(file()), before) << field << ": the file is left as it was";
    }
    // The same well-formed field fails with 1 when there is no profile to change, while a call
    // that names no field is a usage error, 2.
    EXPECT_EQ(tool({"save", "set", (scratch / "none.sys").string(), "mGold=1"}).exitCode, 1);
    EXPECT_EQ(tool({"save", "set", file()}).exitCode, 2);
}

}   // namespace
