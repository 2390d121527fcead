/*
 * Checks the text format of scripted input from both ends: parsing, formatting, timed playback and
 * recording. A script is parsed from a string, loaded from a file or streamed from one, and its
 * events are then taken frame by frame through takeDue, which uses them up. The recorder writes
 * the same format, so its output is read back and compared with the events that went in. Headers
 * for seed, date and language come before the first event, and frames may repeat but not decrease.
 */
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InputScript.h"
#include "engine/platform/LocalClock.h"

using desktop::InputEvent;
using desktop::InputRecorder;
using desktop::InputScript;

namespace {

using Type = InputEvent::Type;

// Parses text that is expected to be valid. EXPECT is used because ASSERT needs a function
// returning void; on failure the parser's message is reported and the empty list lets the caller's
// own comparison go on.
std::vector<InputEvent> parsed(const std::string& text)
{
    std::string error;
    auto script = InputScript::parse(text, "test.txt", error);
    EXPECT_TRUE(script) << error;
    return script ? script->events() : std::vector<InputEvent>{};
}

TEST(InputScriptFormat, ReadsEveryKindOfEventSkippingCommentsAndBlankLines)
{
    // The lines also vary in layout: one ends in a carriage return, one has spaces around and
    // between its fields. A key event has no position, so it compares with 0, 0.
    const auto events = parsed("# a press on the start button\n"
                               "\n"
                               "10 down 400 60\r\n"
                               "  11   move 401.5 -2  \n"
                               "12 up 402 58\n"
                               "12 key back\n");
    const std::vector<InputEvent> expected = {
        {10, Type::Down, 400, 60}, {11, Type::Move, 401.5f, -2}, {12, Type::Up, 402, 58}, {12, Type::Back, 0, 0}};
    EXPECT_EQ(events, expected);
}

TEST(InputScriptFormat, WhatIsWrittenReadsBackAsTheSameEvents)
{
    // Fractions that have no short decimal form must survive too: a recorded drag replays exactly.
    const std::vector<InputEvent> events = {
        {1, Type::Down, 0.1f, 479.99f}, {1, Type::Move, 1.0f / 3, 2.0f / 3}, {2, Type::Move, 123456.789f, -0.0001f}, {30, Type::Up, 800, 0},
        {31, Type::Back, 0, 0},         {4000000000UL, Type::Down, 5, 5}};
    const std::string text = InputScript(events).format();
    EXPECT_EQ(parsed(text), events) << text;
    // Numbers take a short form that still reads back as the same float: 0.1f is written as 0.1,
    // without the digits that its binary value would add.
    EXPECT_EQ(text.substr(0, text.find('\n')), "1 down 0.1 479.99");
}

TEST(InputScriptFormat, AMalformedLineIsRejectedWithItsNumber)
{
    struct Case {
        std::string text;
        std::string error;   // the whole message must name the source and line
    };
    const std::vector<Case> cases = {
        {"5 down 1 2\nfive up 1 2\n", "test.txt:2: the frame must be a whole number"},
        {"-1 down 1 2\n", "test.txt:1: the frame must be a whole number"},
        {"5 down 1 2\n6 up 1 2\n4 down 1 2\n", "test.txt:3: frame 4 comes before frame 6"},
        {"# comment\n\n5 jump 1 2\n", "test.txt:3: unknown event 'jump'"},
        {"5 down 1\n", "test.txt:1: 'down' needs X and Y"},
        {"5 down 1 2 3\n", "test.txt:1: 'down' needs X and Y"},
        {"5 down x 2\n", "test.txt:1: X and Y must be numbers"},
        {"5 down 1 nan\n", "test.txt:1: X and Y must be numbers"},
        {"5 down 1 2abc\n", "test.txt:1: X and Y must be numbers"},
        {"5 key home\n", "test.txt:1: the only key is 'back'"},
        {"5\n", "test.txt:1: an event is"},
        {"5 move 1 2\n", "test.txt:1: 'move' without a finger down"},
        {"5 down 1 2\n6 up 1 2\n7 up 1 2\n", "test.txt:3: 'up' without a finger down"},
        {"5 down 1 2\n6 down 1 2\n", "test.txt:2: 'down' while the finger is already down"},
        {"# seed\n", "test.txt:1: '# seed' expects a number"},
        {"# seed 4294967296\n", "test.txt:1: '# seed' expects a number"},
        {"# seed 1 2\n", "test.txt:1: '# seed' expects a number"},
        {"# seed 1\n# seed 1\n", "test.txt:2: '# seed' is given twice"},
        {"# date 2025-02-29\n", "test.txt:1: '# date' expects YYYY-MM-DD"},
        {"5 down 1 2\n# date 2026-03-01\n", "test.txt:2: '# date' belongs before the first event"},
        {"# lang fr\n", "test.txt:1: '# lang' expects zh or en"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, "test.txt", error)) << c.text;
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // prefix test. An expected text such as "an event is" may therefore stop before the end of
        // the message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nfor: " << c.text;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(InputScriptFormat, AMissingFileIsAnErrorNamingIt)
{
    std::string error;
    EXPECT_FALSE(InputScript::load(OUTPOST_FIXTURES "/host/no-such-input.txt", error));
    EXPECT_NE(error.find("no-such-input.txt"), std::string::npos) << error;
}

TEST(InputScriptPlayback, EachEventIsHandedOutOnceAtItsFrameOrLater)
{
    InputScript script(parsed("0 down 1 1\n3 move 2 2\n3 move 3 3\n7 up 3 3\n"));
    EXPECT_EQ(script.takeDue(1).size(), 1u);   // frame 0 comes before the first tick
    EXPECT_TRUE(script.takeDue(2).empty());
    const auto atThree = script.takeDue(3);
    ASSERT_EQ(atThree.size(), 2u);
    EXPECT_EQ(atThree[1].x, 3);
    // Asking again for the same frame gives nothing, because the first call has used up both
    // events.
    EXPECT_TRUE(script.takeDue(3).empty());
    // A frame that jumps ahead collects everything passed over.
    EXPECT_EQ(script.takeDue(100).size(), 1u);
    EXPECT_TRUE(script.takeDue(200).empty());
}

TEST(InputScriptPlayback, AStreamedFileIsCheckedWholeThenReadAsItsFramesCome)
{
    const std::string path = ::testing::TempDir() + "input-stream-test.txt";
    {
        // The inner scope closes the file, so everything is on disk before the stream opens it.
        std::ofstream file(path);
        file << "# seed 9\n";
        // Click 0 falls on frames 1 and 2, click 999 on 9991 and 9992. With the seed line that
        // makes 2000 events on 2001 lines.
        for (int click = 0; click < 1000; ++click) file << click * 10 + 1 << " down 400 60\n" << click * 10 + 2 << " up 400 60\n";
    }
    std::string error;
    auto script = InputScript::stream(path, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->seed(), 9u);
    EXPECT_TRUE(script->events().empty()) << "nothing is held before it is due";
    std::size_t handedOut = 0;
    for (unsigned long frame = 1; frame <= 10000; ++frame) {
        const auto due = script->takeDue(frame);
        handedOut += due.size();
        // The loop asks for every frame in turn, so no event can be handed out late and its frame
        // must match exactly.
        for (const InputEvent& event : due) EXPECT_EQ(event.frame, frame);
        EXPECT_LE(script->events().size(), 1u) << "at most the next event waits";
    }
    EXPECT_EQ(handedOut, 2000u);

    std::ofstream(path, std::ios::app) << "5 key back\n";
    EXPECT_FALSE(InputScript::stream(path, error)) << "a late fault stops the run before it starts";
    EXPECT_NE(error.find(":2002: frame 5 comes before frame 9992"), std::string::npos) << error;
}

TEST(InputScriptFormat, ARecordingStartsWithTheSeedAndDateOfItsRun)
{
    std::string error;
    auto script = InputScript::parse("# seed 4294967295\n# date 2026-03-01T08:05:09\n# any other comment\n3 key back\n", "test.txt", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->seed(), 4294967295u);
    ASSERT_TRUE(script->date());
    EXPECT_EQ(InputScript::formatDate(*script->date()), "2026-03-01T08:05:09");
    EXPECT_EQ(script->events().size(), 1u);
    // Formatting puts the seed and date back in front of the events but drops the ordinary
    // comment.
    EXPECT_EQ(script->format(), "# seed 4294967295\n# date 2026-03-01T08:05:09\n3 key back\n");

    // The whole word after the # decides: "seed" makes a header that must then be valid, while
    // "seeds" leaves the line an ordinary comment.
    auto handWritten = InputScript::parse("# seed of doubt\n3 key back\n", "test.txt", error);
    EXPECT_FALSE(handWritten) << "'# seed' starts a seed line: " << error;
    auto plain = InputScript::parse("# seeds are planted here\n3 key back\n", "test.txt", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->seed());
    EXPECT_FALSE(plain->date());
}

TEST(InputScriptRecorder, WritesLinesThatTheReaderReplays)
{
    const std::string path = ::testing::TempDir() + "input-record-test.txt";
    const std::vector<InputEvent> events = {
        {3, Type::Down, 12.25f, 40}, {4, Type::Move, 13, 41}, {4, Type::Up, 13, 41}, {9, Type::Back, 0, 0}};
    {
        InputRecorder recorder;
        ASSERT_TRUE(recorder.open(path));
        // The start lines go out before any event, since the parser refuses a date line that
        // follows one.
        recorder.writeStart(42, *engine::LocalClock::parse("2026-03-01T23:59:58"), "en");
        for (const InputEvent& event : events) recorder.write(event);
        // Flushed as written: the file is complete even before the recorder closes.
        std::string error;
        auto early = InputScript::load(path, error);
        ASSERT_TRUE(early) << error;
        EXPECT_EQ(early->events(), events);
    }
    std::string error;
    // This second read comes after the recorder's destructor has run, so it also shows that
    // closing adds no event and loses none.
    auto script = InputScript::load(path, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->events(), events);
    EXPECT_EQ(script->seed(), 42u);
    ASSERT_TRUE(script->date());
    EXPECT_EQ(InputScript::formatDate(*script->date()), "2026-03-01T23:59:58");
    EXPECT_EQ(script->language(), "en") << "the replay shows the texts the run showed";
    std::remove(path.c_str());
}

}   // namespace
