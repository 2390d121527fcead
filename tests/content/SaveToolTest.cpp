#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ToolRunner.h"

namespace fs = std::filesystem;

namespace {

ProgramRun tool(const std::string& arguments)
{
    return runProgram("tools/outpost-tool", arguments);
}

class SaveToolTest : public ::testing::Test {
protected:
    // ctest runs the tests of this file side by side: each gets its own file.
    const fs::path file = fs::temp_directory_path() /
                          (std::string("outpost-save-tool-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sys");
    void TearDown() override { fs::remove(file); }
};

TEST_F(SaveToolTest, ANewProfileDumpsAsANewPlayer)
{
    ASSERT_EQ(tool("save new '" + file.string() + "'").exitCode, 0);
    EXPECT_EQ(fs::file_size(file), 200u + 8 + 8);
    const ProgramRun dump = tool("save dump '" + file.string() + "'");
    ASSERT_EQ(dump.exitCode, 0);
    const auto json = nlohmann::json::parse(dump.output);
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
    ASSERT_EQ(tool("save new '" + file.string() + "'").exitCode, 0);
    fs::resize_file(file, 30);
    const ProgramRun dump = tool("save dump '" + file.string() + "'");
    EXPECT_EQ(dump.exitCode, 1);
    EXPECT_EQ(nlohmann::json::parse(dump.output)["mEquipWeapons"], nlohmann::json({10002, 10003}));
}

TEST_F(SaveToolTest, BadInvocationsAreRefused)
{
    EXPECT_EQ(tool("save dump /nonexistent/user.sys").exitCode, 1);
    EXPECT_EQ(tool("save new /nonexistent/folder/user.sys").exitCode, 1);
    EXPECT_EQ(tool("save dump").exitCode, 2);
    EXPECT_EQ(tool("save new a b").exitCode, 2);
}

} // namespace
