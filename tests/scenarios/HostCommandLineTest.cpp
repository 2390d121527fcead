/*
 * Checks how the desktop program's arguments become Options, how the start stored in a recording
 * is merged into them, and how a fixed date reads back from the game's clock. Most tests go
 * through accepted(), which expects the parse to succeed; the refusals call parseCommandLine()
 * directly and look at its error text. Parsing yields either options or an error, while
 * adoptRecordedStart() changes the options in place and returns a message only on a conflict. The
 * clock test works on the shared LocalClock, so it resets that clock when it is done.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandLine.h"
#include "engine/platform/LocalClock.h"

using desktop::Options;
using desktop::parseCommandLine;

namespace {

const std::string kResources = OUTPOST_FIXTURES;   // any existing directory will do

// Parses arguments that should be fine. If they are refused, the error is reported and default
// Options come back, so the caller's checks still run instead of reading an empty optional.
Options accepted(const std::vector<std::string>& args)
{
    const auto parsed = parseCommandLine(args, "/default/resources");
    EXPECT_TRUE(parsed.options) << parsed.error;
    return parsed.options ? *parsed.options : Options{};
}

TEST(HostCommandLine, WithoutFlagsTheGameOpensTheDefaultWindow)
{
    const Options options = accepted({});
    EXPECT_EQ(options.resources, "/default/resources");
    EXPECT_TRUE(options.saveDir.empty());
    EXPECT_EQ(options.windowWidth, 800);
    EXPECT_EQ(options.windowHeight, 480);
    // The width and height hold 800 and 480 even when no size was asked for, so this flag is the
    // only way to tell a default from a typed --window 800x480.
    EXPECT_FALSE(options.windowSizeGiven) << "the remembered size decides";
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.fullscreen);
    EXPECT_FALSE(options.mute);
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.date);
    EXPECT_FALSE(options.gate);
    EXPECT_FALSE(options.autoplay);
}

TEST(HostCommandLine, AGateAndTheBuiltInPlayerAreTaken)
{
    // --autoplay may stand without a value: the --headless after it is read as the next flag, not
    // as the kind of player.
    const Options options = accepted({"--gate", "19236", "--autoplay", "--headless", "--frames", "60", "--record", "bot.txt"});
    EXPECT_EQ(options.gate, 19236u);
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(options.recordFile, "bot.txt") << "the bot is live input: a headless run records it";
    EXPECT_FALSE(options.casual) << "the expert is the default";

    EXPECT_TRUE(accepted({"--autoplay", "casual", "--gate", "19201"}).casual);
    const Options expert = accepted({"--autoplay", "expert"});
    EXPECT_TRUE(expert.autoplay);
    EXPECT_FALSE(expert.casual);
}

TEST(HostCommandLine, ARecordingsSeedAndDateStartTheReplayUnlessTheCommandLineSaysOtherwise)
{
    const std::tm recordedDate = *engine::LocalClock::parse("2026-03-01T08:30:00");
    Options plain = accepted({});
    // A false result means no conflict. The options had neither seed nor date, so both are filled
    // from the recording.
    EXPECT_FALSE(desktop::adoptRecordedStart(plain, 77u, recordedDate));
    EXPECT_EQ(plain.seed, 77u);
    ASSERT_TRUE(plain.date);
    EXPECT_EQ(plain.date->tm_hour, 8);

    Options same = accepted({"--seed", "77", "--date", "2026-03-01T08:30:00"});
    EXPECT_FALSE(desktop::adoptRecordedStart(same, 77u, recordedDate)) << "the same values agree";

    // With nothing recorded there is nothing to compare, and the seed from the command line stays
    // as it was.
    Options handWritten = accepted({"--seed", "5"});
    EXPECT_FALSE(desktop::adoptRecordedStart(handWritten, std::nullopt, std::nullopt)) << "a script without a start";
    EXPECT_EQ(handWritten.seed, 5u);

    Options otherSeed = accepted({"--seed", "5"});
    // A different seed would play another fight than the recorded one, so it is reported rather
    // than one value silently winning.
    const auto seedConflict = desktop::adoptRecordedStart(otherSeed, 77u, std::nullopt);
    ASSERT_TRUE(seedConflict);
    EXPECT_NE(seedConflict->find("--seed 5 differs from the input file's seed 77"), std::string::npos) << *seedConflict;

    // A date without a time means midnight, so this one differs from the recorded 08:30 on the
    // same day, and the message spells out the full time.
    Options otherDate = accepted({"--date", "2026-03-01"});
    const auto dateConflict = desktop::adoptRecordedStart(otherDate, std::nullopt, recordedDate);
    ASSERT_TRUE(dateConflict);
    EXPECT_NE(dateConflict->find("--date 2026-03-01T00:00:00 differs"), std::string::npos) << *dateConflict;

    Options recordedLanguage = accepted({});
    EXPECT_FALSE(desktop::adoptRecordedStart(recordedLanguage, std::nullopt, std::nullopt, std::string("en")));
    EXPECT_EQ(recordedLanguage.language, "en") << "the recording's texts";
    // Unlike seed and date, a language that differs is no conflict: the command line's zh is kept
    // over the recording's en.
    Options otherLanguage = accepted({"--lang", "zh"});
    EXPECT_FALSE(desktop::adoptRecordedStart(otherLanguage, std::nullopt, std::nullopt, std::string("en")))
        << "the same fight in another language";
    EXPECT_EQ(otherLanguage.language, "zh");
}

TEST(HostCommandLine, EveryFlagIsTakenWithItsValue)
{
    // 4294967295 is the largest 32-bit unsigned value, so the seed must not pass through a signed
    // or narrower type. The date is a leap day with a time, and --screenshot comes twice because
    // it may be repeated, where --seed may not.
    const Options options = accepted({"--resources",
                                      kResources,
                                      "--save-dir",
                                      "/tmp/outpost-save",
                                      "--window",
                                      "1600x960",
                                      "--fullscreen",
                                      "--mute",
                                      "--seed",
                                      "4294967295",
                                      "--headless",
                                      "--frames",
                                      "600",
                                      "--input",
                                      OUTPOST_FIXTURES "/host/press_start.txt",
                                      "--screenshot",
                                      "a@b.png@600",
                                      "--screenshot",
                                      "first.png@1",
                                      "--dump-tree",
                                      "tree.json@30",
                                      "--date",
                                      "2024-02-29T23:59:58",
                                      "--lang",
                                      "en"});
    EXPECT_EQ(options.resources, kResources);
    EXPECT_EQ(options.saveDir, "/tmp/outpost-save");
    EXPECT_EQ(options.windowWidth, 1600);
    EXPECT_EQ(options.windowHeight, 960);
    EXPECT_TRUE(options.windowSizeGiven);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.mute);
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 600ul);
    EXPECT_EQ(options.inputFile, OUTPOST_FIXTURES "/host/press_start.txt");
    ASSERT_EQ(options.screenshots.size(), 2u);
    EXPECT_EQ(options.screenshots[0].path, "a@b.png");   // the frame follows the last '@'
    EXPECT_EQ(options.screenshots[0].frame, 600ul);
    EXPECT_EQ(options.screenshots[1].frame, 1ul);
    ASSERT_EQ(options.treeDumps.size(), 1u);
    EXPECT_EQ(options.treeDumps[0].path, "tree.json");
    ASSERT_TRUE(options.date);
    // std::tm counts years from 1900 and months from 0, so 2024 is 124 and February is 1; the day
    // of the month counts from 1.
    EXPECT_EQ(options.date->tm_year, 124);
    EXPECT_EQ(options.date->tm_mon, 1);
    EXPECT_EQ(options.date->tm_mday, 29);
    EXPECT_EQ(options.date->tm_hour, 23);
    EXPECT_EQ(options.date->tm_min, 59);
    EXPECT_EQ(options.date->tm_sec, 58);
    EXPECT_EQ(options.language, "en");
}

TEST(HostCommandLine, AMistakeIsOneLineNamingTheFlag)
{
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Many cases sit just past a limit: seed 4294967296 is one above the largest accepted, frame
    // 11 follows a last frame of 10, and April has no 31st. Others pin the spelling: a small x in
    // the window size, two digits for the month, a T before the time. Where two flags clash, such
    // as --autoplay with --input, the message names the pair.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed expects a number"},
        {{"--seed", "4294967296"}, "--seed expects a number"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--window", "0x480"}, "--window expects WIDTHxHEIGHT"},
        {{"--window", "800x"}, "--window expects WIDTHxHEIGHT"},
        {{"--window", "800X480"}, "--window expects WIDTHxHEIGHT"},
        {{"--frames", "0"}, "--frames expects a positive number"},
        {{"--headless"}, "--headless needs --frames N"},
        {{"--headless", "--frames", "5", "--record", "live.txt"}, "--record needs a window or --autoplay"},
        {{"--gate", "0"}, "--gate expects a gate id"},
        {{"--gate", "first"}, "--gate expects a gate id"},
        {{"--gate"}, "--gate needs a value"},
        {{"--lang", "fr"}, "--lang expects zh or en, not 'fr'"},
        {{"--autoplay", "--autoplay"}, "--autoplay is given twice"},
        {{"--autoplay", "human"}, "--autoplay takes casual or expert, not 'human'"},
        {{"--autoplay", "--input", OUTPOST_FIXTURES "/host/press_start.txt"}, "--autoplay and --input both move the finger"},
        {{"--screenshot", "shot.png@0"}, "--screenshot expects FILE@FRAME"},
        {{"--dump-tree", "@5"}, "--dump-tree expects FILE@FRAME"},
        {{"--dump-tree", "tree.json@later"}, "--dump-tree expects FILE@FRAME"},
        {{"--headless", "--frames", "10", "--screenshot", "a.png@11"}, "a.png@11 is after the last frame 10"},
        {{"--resources", "/no/such/dir"}, "--resources: no such directory"},
        {{"--save-dir", OUTPOST_FIXTURES "/host/press_start.txt"}, "--save-dir: not a directory"},
        {{"--input", "/no/such/input.txt"}, "--input: cannot read /no/such/input.txt"},
        {{"--input", "/tmp/" + std::string(5000, 'n')}, "--input: cannot read /tmp/nnn"},   // too long to look up
        {{"--date", "2025-02-29"}, "--date expects a calendar date"},
        {{"--date", "2024-13-01"}, "--date expects a calendar date"},
        {{"--date", "2024-04-31"}, "--date expects a calendar date"},
        {{"--date", "2024-1-01"}, "--date expects a calendar date"},
        {{"--date", "2024-01-01T24:00:00"}, "--date expects a calendar date"},
        {{"--date", "2024-01-01 12:00:00"}, "--date expects a calendar date"},
        {{"--date", "1900-02-29"}, "--date expects a calendar date"},   // not a leap year
    };
    for (const Case& c : cases) {
        // The default folder is a real one here, so the arguments are the only source of a
        // mistake.
        const auto parsed = parseCommandLine(c.args, kResources);
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        EXPECT_FALSE(parsed.options) << shown;
        // The expected text may be any part of the message, so a case can leave out the rest:
        // "/tmp/nnn" matches the start of the 5000-letter name.
        EXPECT_NE(parsed.error.find(c.says), std::string::npos) << shown << "-> " << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

// --headless without --frames is among the refused cases above, so this passes only if help is
// honoured before flags are checked against each other.
TEST(HostCommandLine, HelpNeedsNothingElse)
{
    // Even a flag combination that would be refused is fine when help is asked for.
    const Options options = accepted({"--headless", "--help"});
    EXPECT_TRUE(options.help);
}

TEST(HostLocalClock, AFixedDateIsWhatTheGameSeesWithItsWeekday)
{
    // The day of the year counts from 0: 1 March 2000 is 31 + 29 = 60 because 2000 is a leap year,
    // and 29 February 2024 is 31 + 28 = 59. The last case lies before 1970, where a count of
    // seconds since then is negative.
    struct Case {
        std::string text;
        int weekday;   // 0 = Sunday
        int dayOfYear;
    };
    const std::vector<Case> cases = {
        {"1970-01-01", 4, 0},   {"2000-03-01", 3, 60}, {"2024-02-29T12:00:00", 4, 59}, {"2026-12-31T23:59:59", 4, 364},
        {"1969-12-31", 3, 364},
    };
    for (const Case& c : cases) {
        const auto date = engine::LocalClock::parse(c.text);
        ASSERT_TRUE(date) << c.text;
        engine::LocalClock::shared().setFixed(*date);
        // The text gives neither weekday nor day of the year, so both have to be worked out on the
        // way from parse() to now().
        const std::tm now = engine::LocalClock::shared().now();
        EXPECT_EQ(now.tm_wday, c.weekday) << c.text;
        EXPECT_EQ(now.tm_yday, c.dayOfYear) << c.text;
        EXPECT_EQ(now.tm_mday, date->tm_mday) << c.text;
    }
    // The clock is shared by the whole process, so a date left fixed would be seen by whatever
    // test runs next in it.
    engine::LocalClock::reset();
    EXPECT_FALSE(engine::LocalClock::shared().isFixed());
}

}   // namespace
