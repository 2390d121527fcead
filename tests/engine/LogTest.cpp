// The log's two levels and its one-line rule, on standard error and through a sink.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

// Standard error while `write` runs, with the default sink.
template <class Write>
std::string standardErrorOf(bool verbose, Write write)
{
    // The capture sees only what the default sink prints, so a sink left by an earlier caller has
    // to go first.
    engine::setLogSink({});
    engine::setLogVerbose(verbose);
    ::testing::internal::CaptureStderr();
    write();
    const std::string text = ::testing::internal::GetCapturedStderr();
    // The level outlives this call, so it goes back to quiet for whatever logs next.
    engine::setLogVerbose(false);
    return text;
}

TEST(Log, StandardErrorShowsTraceLinesOnlyWhenVerbose)
{
    const auto both = [] {
        engine::log("cannot load picture: %s", "res/missing.png");
        engine::logDebug("LsTouch()");
    };
    EXPECT_EQ(standardErrorOf(false, both), "cannot load picture: res/missing.png\n");
    EXPECT_EQ(standardErrorOf(true, both), "cannot load picture: res/missing.png\nLsTouch()\n");
}

TEST(Log, EveryLineIsOneLineWhateverItsTextHolds)
{
    // The line break inside the argument becomes a space, and so does the one at its end, because
    // text follows it; the single "\n" left is the log's own.
    EXPECT_EQ(standardErrorOf(false, [] { engine::log("audio: %s; sounds are off", "no device\nALSA lib: no card\n"); }),
              "audio: no device ALSA lib: no card ; sounds are off\n");

    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    // "\r" and "\n" each become a space, hence two between the numbers, while the break that ends
    // the text is dropped.
    engine::logDebug("0,0\r\n0,342\n");
    engine::log("%s", "");
    // The sink refers to the local `lines`, so it must be removed before that vector goes away.
    engine::setLogSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"0,0  0,342", ""})) << "a sink gets the trace lines too";
}

}   // namespace
