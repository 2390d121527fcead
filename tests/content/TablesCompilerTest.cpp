/*
 * Exercises the table compiler from both ends: JSON records built in memory are checked for their
 * exact error lines and stored bytes, and whole content folders are built and read back through
 * outpost-tool. The in-memory tests look a table up by its stem, compile into a byte vector and
 * collect errors as text. The folder tests call buildTables first, then look at the output
 * directory or run the tool as a separate process. Expected dumps come from the source JSON
 * itself, padded to what a fixed-size record holds.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/VqRecords.h"
#include "content/ContentSteps.h"
#include "tables/TableCompiler.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// An unknown stem is recorded as a test failure, but the test goes on, so the first table stands
// in to give the reference something to bind to.
const VqTableInfo& table(const char* stem)
{
    const VqTableInfo* found = vqFindTable(stem);
    EXPECT_NE(found, nullptr) << stem;
    return found ? *found : kVqTables[0];
}

// Returns the error lines and drops the bytes. It also holds compileTable to its contract on each
// call: the result is true exactly when no error was added.
std::vector<std::string> compileErrors(const char* stem, const json& source)
{
    std::vector<uint8_t> bytes;
    std::vector<std::string> errors;
    const bool ok = compileTable(table(stem), source, bytes, errors);
    EXPECT_EQ(ok, errors.empty());
    return errors;
}

fs::path makeTemporaryDirectory(const char* name)
{
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable string
    // and holds the real directory name afterwards.
    std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path() / name;
}

json readJson(const fs::path& path)
{
    std::ifstream in(path);
    return json::parse(in);
}

struct CommandResult {
    // Stays -1 when the tool could not be started or did not exit by itself, a value no real exit
    // status can equal.
    int exitCode = -1;
    std::string output;
};

CommandResult runTool(const std::string& arguments)
{
    CommandResult result;
    // The shell splits the string into words, so one argument string can carry a subcommand with
    // its options. Standard error is dropped, which leaves only standard output in the result.
    const std::string command = std::string(OUTPOST_BINARY_DIR "/tools/outpost-tool ") + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
    const int status = pclose(pipe);
    // pclose returns a wait status, not an exit code; a tool ended by a signal has no exit code
    // and is reported as -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// What the dump of a source object shows: arrays at their full length and absent reserved fields
// as zero bytes.
json asStored(const VqTableInfo& table, const json& source)
{
    json stored = source;
    for (const VqFieldInfo& field : table) {
        if (field.isArray()) {
            // Indexing creates a null for an array the source leaves out. A null has size 0 and
            // turns into an array at the first push_back, so an absent array ends up as all zeros.
            json& values = stored[field.name];
            while (values.size() < field.count) values.push_back(0);
        } else if (field.kind == VqFieldKind::Reserved && !stored.contains(field.name)) {
            // Reserved bytes are written as two hex digits each, so a 4-byte field becomes eight
            // '0' characters.
            stored[field.name] = std::string(field.width * 2, '0');
        }
    }
    return stored;
}

// Each case puts at most one fault into a record that is otherwise good, so exactly one error line
// is expected. A record with a readable mId is named by it; without one it is named by its
// position, counted from 1, as in "record #1".
TEST(TablesCompiler, FaultsNameTheTableTheRecordAndTheField)
{
    struct Case {
        const char* name;
        const char* stem;
        json record;
        std::string fault;   // a fragment of the one error line; empty when the record compiles
    };
    const json prop = {{"mId", 17001}, {"mResId", 17001}, {"mRange", 90}, {"mAttack", 50}, {"mBoomEffId", 20001}};
    // Works on a copy, so one case cannot leak into the next. Indexing adds a key that is not
    // there yet, which is how the unknown mRadius gets in.
    auto propWith = [&](const char* key, json value) {
        json changed = prop;
        changed[key] = std::move(value);
        return changed;
    };
    const json skill = {{"mId", 13001},   {"mName", "空袭"}, {"mEffId", 1}, {"mTarget", 1},   {"mCd", 1},
                        {"mShowType", 0}, {"mAttack", 1},    {"mRange", 1}, {"mDesc", "说明"}};
    auto skillWith = [&](const char* key, json value) {
        json changed = skill;
        changed[key] = std::move(value);
        return changed;
    };
    // The character takes 2 bytes in GB2312 but 3 in UTF-8. Seventeen make 34 stored bytes: adding
    // "a" gives 35 and leaves one for the final zero, while an eighteenth character gives 36 and
    // leaves none. The limit therefore has to be measured after conversion.
    std::string seventeen;
    for (int i = 0; i < 17; ++i) seventeen += "空";

    // Limits are probed just past the edge: 2147483648 is one more than the largest int32, and
    // eleven wave ids are one more than the ten slots.
    const std::vector<Case> cases = {
        {"a complete record", "prop", prop, ""},
        {"text of 35 bytes fills the 36-byte field", "skill", skillWith("mName", seventeen + "a"), ""},
        {"text of 36 bytes leaves no room for the zero", "skill", skillWith("mName", seventeen + "空"), "skill: record 13001: mName: "},
        {"character outside GB2312", "skill", skillWith("mDesc", "한국"), "skill: record 13001: mDesc: "},
        {"text given as a number", "skill", skillWith("mName", 5), "skill: record 13001: mName: "},
        {"unknown key", "prop", propWith("mRadius", 1), "prop: record 17001: mRadius: not a field of PRO_LOCAL_INFO"},
        {"missing key", "prop", json{{"mId", 17002}, {"mResId", 1}, {"mAttack", 1}, {"mBoomEffId", 1}},
         "prop: record 17002: mRange: missing"},
        {"missing id", "prop", json{{"mResId", 1}, {"mRange", 1}, {"mAttack", 1}, {"mBoomEffId", 1}}, "prop: record #1: mId: missing"},
        {"not an object", "prop", json::array({1, 2}), "prop: record #1: expected an object"},
        {"fraction in an integer field", "prop", propWith("mRange", 1.5), "prop: record 17001: mRange: "},
        {"integer beyond int32", "prop", propWith("mAttack", 2147483648LL), "prop: record 17001: mAttack: "},
        {"negative unsigned", "eff", json{{"mId", 20001}, {"mResId", 1}, {"mFrameNum", -1}, {"mTime", 1}},
         "eff: record 20001: mFrameNum: "},
        {"eleven waves", "gate",
         json{{"mId", 19201},
              {"mCopyId", 1},
              {"mMapId", 1},
              {"mWaveIds", json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
              {"mWaveNum", 10}},
         "gate: record 19201: mWaveIds: 11 values"},
        {"a wave id that is text", "gate",
         json{{"mId", 19201}, {"mCopyId", 1}, {"mMapId", 1}, {"mWaveIds", json::array({1, "2"})}, {"mWaveNum", 2}},
         "gate: record 19201: mWaveIds: "},
        {"reserved bytes in upper case", "shop", json{{"mId", 15001}, {"mResId", 1}, {"mReserved40", "DEADBEEF"}},
         "shop: record 15001: mReserved40: "},
        {"reserved bytes too short", "shop", json{{"mId", 15001}, {"mResId", 1}, {"mReserved40", "00"}},
         "shop: record 15001: mReserved40: "},
        {"reserved bytes as a number", "shop", json{{"mId", 15001}, {"mResId", 1}, {"mReserved40", 0}},
         "shop: record 15001: mReserved40: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // json::array always makes a table of one record, so the record that is itself an array
        // stays nested as a single element.
        const std::vector<std::string> errors = compileErrors(c.stem, json::array({c.record}));
        if (c.fault.empty()) {
            EXPECT_TRUE(errors.empty()) << errors.front();
            continue;
        }
        // Stops the test here, because errors[0] below needs an element. The count may be wrong
        // because the list is empty, hence the guard in the message.
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.front());
        EXPECT_NE(errors[0].find(c.fault), std::string::npos) << errors[0];
    }
}

// Faults in the raw text, where there may be no parsed record to point at. The message must still
// begin with the table and the record that was being read when the text went wrong.
TEST(TablesCompiler, ASourceThatIsNotATableIsOneLineNamingTheRecord)
{
    const std::string deep(200000, '[');
    struct Case {
        std::string text;
        std::string fault;
    };
    // The second text is never closed, yet its depth is what gets reported, so the limit has to
    // act before the end of the text is reached. The last text nests only six levels, the table,
    // the record and four arrays, so it passes the limit of 8 and fails as a wrong field type.
    const std::vector<Case> cases = {
        {R"([{"mId": 17001, "mResId": 1, "mRange": 90, "mAttack": 50, "mBoomEffId": 1},
            {"mId": 17002, "mResId": 1, "mRange": 1e400, "mAttack": 50, "mBoomEffId": 1}])",
         "prop: record 17002: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
        {"[" + deep, "prop: record #1: nested deeper than 8 levels"},
        {R"([{"mId": 17001, "mResId": )" + deep + std::string(deep.size(), ']') + "}]", "prop: record 17001: nested deeper than 8 levels"},
        {R"([{"mId": 17001}, {"mId": 17002, "mResId": 1,)", "prop: record 17002: [json.exception.parse_error.101]"},
        {R"([{"mId": 17001, "mResId": 1, "mRange": 90, "mAttack": 50, "mBoomEffId": [[[[1]]]]}])",
         "prop: record 17001: mBoomEffId: expected a whole number, got an array of 1 values"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes;
        std::vector<std::string> errors;
        // The message shows only the first 60 characters, which keeps the 200000 brackets out of
        // the log.
        EXPECT_FALSE(compileTableText(table("prop"), c.text, bytes, errors)) << c.text.substr(0, 60);
        ASSERT_EQ(errors.size(), 1u) << c.text.substr(0, 60);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; what the parser adds after the fragment is left open.
        EXPECT_EQ(errors[0].rfind(c.fault, 0), 0u) << errors[0];
        EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
    }
}

TEST(TablesCompiler, EveryBadRecordIsReportedAndNothingIsHalfWritten)
{
    // The first record is good, the second gives a number for a text, and the third has a key the
    // table does not know.
    const json source = json::array({
        {{"mId", 80001}, {"mFileName", "80001.wav"}},
        {{"mId", 80002}, {"mFileName", 2}},
        {{"mId", 80003}, {"mFileName", "80003.wav"}, {"mFile", "x"}},
    });
    std::vector<uint8_t> bytes;
    std::vector<std::string> errors;
    EXPECT_FALSE(compileTable(table("sound"), source, bytes, errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("record 80002"), std::string::npos);
    EXPECT_NE(errors[1].find("record 80003"), std::string::npos);
    // The output can hold good records although the call failed, so a caller has to go by the
    // return value and not by whether there are bytes.
    EXPECT_EQ(bytes.size(), table("sound").recordSize) << "only the good record";
}

TEST(TablesCompiler, ValuesLandWhereTheGameReadsThem)
{
    const json source = readJson(OUTPOST_FIXTURES "/data/tables/weapon.json");
    std::vector<uint8_t> bytes;
    std::vector<std::string> errors;
    ASSERT_TRUE(compileTable(table("weapon"), source, bytes, errors)) << errors.front();
    ASSERT_EQ(bytes.size(), 3 * sizeof(WEAPON_LOCAL_INFO));
    WEAPON_LOCAL_INFO first, second;
    // Copied out rather than cast, since a byte vector holds no record objects to point at.
    std::memcpy(&first, bytes.data(), sizeof first);
    std::memcpy(&second, bytes.data() + sizeof first, sizeof second);

    EXPECT_EQ(first.mId, 10001);
    EXPECT_EQ(first.mReserved04[0], 0x01);
    EXPECT_EQ(first.mReserved04[31], 0xff);
    EXPECT_EQ(first.mFireInterval, 0.3f);
    // On a little-endian machine this number is the bytes de ad be ef in memory. Reading the hex
    // text as a number would have given 0xdeadbeef instead.
    EXPECT_EQ(static_cast<uint32_t>(first.mReserved68), 0xefbeaddeu) << "reserved bytes are kept in stored order";
    EXPECT_EQ(first.mOpenSceneId, 19003);
    EXPECT_STREQ(first.mDialogue, "\xc0\xcf\xbb\xef\xbc\xc6\xa3\xac\xbb\xb9\xc4\xdc\xd4\xd9\xb4\xf2\xbc\xb8\xb7\xa2\xa1\xa3");
    EXPECT_EQ(second.mAttack, -5);
    EXPECT_EQ(second.mBulletSpace, 4294967295u);
    EXPECT_EQ(second.mQuality, 4);
    EXPECT_EQ(second.mReserved68, 0) << "an absent reserved field is zeros";
    // Starts at the terminator and runs to the end of the field, because a string comparison stops
    // at the first zero and would miss leftovers behind it.
    for (std::size_t i = std::strlen(second.mDialogue); i < sizeof second.mDialogue; ++i)
        ASSERT_EQ(second.mDialogue[i], 0) << "a text field is zero filled after its text";

    const json gates = json::array({{{"mId", 19201}, {"mCopyId", 19101}, {"mMapId", 1}, {"mWaveIds", {7, 8}}, {"mWaveNum", 2}}});
    // The gate is read from offset 0 below, so the weapon records must be out of the way.
    bytes.clear();
    ASSERT_TRUE(compileTable(table("gate"), gates, bytes, errors));
    GATE_LOCAL_INFO gate;
    std::memcpy(&gate, bytes.data(), sizeof gate);
    EXPECT_EQ(gate.mWaveIds[0], 7);
    EXPECT_EQ(gate.mWaveIds[1], 8);
    for (int i = 2; i < 10; ++i) EXPECT_EQ(gate.mWaveIds[i], 0) << "slot " << i;
    EXPECT_EQ(gate.mWaveNum, 2u);
}

// Source -> compiled data file -> `outpost-tool tables dump` gives back the source, for every table.
class TablesRoundTrip : public ::testing::TestWithParam<const char*> {};

// The parameter is a content folder with a tables directory in it. Every table in kVqTables is
// dumped, so each needs a JSON source in that folder.
TEST_P(TablesRoundTrip, DumpShowsWhatTheSourceSays)
{
    const fs::path content = GetParam();
    const fs::path out = makeTemporaryDirectory("outpost-tables");
    ASSERT_TRUE(buildTables(ContentPaths{content, out}));
    for (const VqTableInfo& info : kVqTables) {
        SCOPED_TRACE(info.stem);
        const json source = readJson(content / "tables" / (std::string(info.stem) + ".json"));
        const CommandResult dump = runTool(std::string("tables dump ") + info.stem + " --resources " + out.string());
        ASSERT_EQ(dump.exitCode, 0);
        std::istringstream lines(dump.output);
        std::string line;
        std::size_t index = 0;
        while (std::getline(lines, line)) {
            // Must come before source[index], as reading a constant JSON array past its end is
            // undefined.
            ASSERT_LT(index, source.size()) << "more records than the source";
            const json dumped = json::parse(line);
            EXPECT_EQ(dumped, asStored(info, source[index])) << "record " << index;
            // The plain json type sorts its keys, so the order in the dump is visible only through
            // ordered_json, which keeps them as written.
            auto firstKey = nlohmann::ordered_json::parse(line).begin().key();
            EXPECT_EQ(firstKey, "mId") << "keys come in field order";
            ++index;
        }
        // A short dump just ends the loop early without a failure, so the count is compared here.
        EXPECT_EQ(index, source.size()) << "fewer records than the source";
    }
    std::error_code error;
    fs::remove_all(out, error);
}

// Runs once on the small fixtures and once on the content folder two levels above them.
INSTANTIATE_TEST_SUITE_P(Sources, TablesRoundTrip, ::testing::Values(OUTPOST_FIXTURES "/data", OUTPOST_FIXTURES "/../../content"));

// Exit code 2 is for a command line that makes no sense, 1 for resources that cannot be read. An
// unknown stem gives 2 even when the folder is missing too.
TEST(TablesDump, RefusesWhatItCannotShow)
{
    struct Case {
        std::string arguments;
        int exitCode;
    };
    const std::vector<Case> cases = {
        {"tables dump", 2},
        {"tables dump weapons --resources /nonexistent", 2},
        {"tables dump weapon --resources /nonexistent", 1},
        {"tables dump weapon sound", 2},
    };
    for (const Case& c : cases) {
        const CommandResult result = runTool(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments;
        EXPECT_TRUE(result.output.empty()) << c.arguments;
    }
}

TEST(TablesBuild, ABrokenSourceFailsTheBuildWithoutStoppingTheOtherTables)
{
    const fs::path content = makeTemporaryDirectory("outpost-content");
    fs::create_directories(content / "tables");
    // Starts from a full set of sources, so the two spoiled below are the only reasons to fail.
    for (const VqTableInfo& info : kVqTables) {
        const std::string name = std::string(info.stem) + ".json";
        fs::copy_file(fs::path(OUTPOST_FIXTURES "/data/tables") / name, content / "tables" / name);
    }
    // The temporary stream is closed at the end of the statement, so the cut-off text is on disk
    // before the build reads it.
    std::ofstream(content / "tables" / "gate.json", std::ios::trunc) << "[{\"mId\": 19201,";
    fs::remove(content / "tables" / "eff.json");

    // Lies inside the content folder, so a single remove_all clears sources and output together.
    const fs::path out = content / "out";
    EXPECT_FALSE(buildTables(ContentPaths{content, out}));
    EXPECT_FALSE(fs::exists(out / "data/gate_binary"));
    EXPECT_FALSE(fs::exists(out / "data/eff_binary"));
    EXPECT_TRUE(fs::exists(out / "data/wave_binary"));
    EXPECT_TRUE(fs::exists(out / "data/prop_binary"));
    std::error_code error;
    fs::remove_all(content, error);
}

}   // namespace
