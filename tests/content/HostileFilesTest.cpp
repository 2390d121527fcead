// Files that once crashed, hung or blew up a reader, kept from the fuzzers (scripts/fuzz) or made
// for a known fault, go again through the same reader runs the fuzz targets use: each must come
// back. tests/fixtures/hostile/<run>/ holds the files of the run of that name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "readers/ReaderRuns.h"

namespace fs = std::filesystem;

namespace {

TEST(HostileFiles, EveryKeptFileComesBackFromItsReader)
{
    fuzzing::prepareWorld(OUTPOST_RESOURCES);
    std::size_t replayed = 0;
    for (const fuzzing::ReaderTarget& target : fuzzing::readerTargets()) {
        const fs::path folder = fs::path(OUTPOST_FIXTURES) / "hostile" / target.name;
        if (!fs::is_directory(folder)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            SCOPED_TRACE(file.string());
            std::ifstream in(file, std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            target.run(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    engine::setLogSink({});
    engine::setAssertionHook({});
    EXPECT_GT(replayed, 0u) << "no kept file under " << OUTPOST_FIXTURES "/hostile";
    for (const auto& entry : fs::directory_iterator(fs::path(OUTPOST_FIXTURES) / "hostile"))
        EXPECT_TRUE(fuzzing::findReaderTarget(entry.path().filename().string())) << entry.path() << " names no reader run";
}

}   // namespace
