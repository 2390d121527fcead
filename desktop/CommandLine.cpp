/*
 * Turns the program's argument words into one checked set of options, or into a single error
 * message. The parser walks the words once from left to right, filling the options and checking
 * each value as it reads it; the first failure ends the walk and drops what was gathered. Rules
 * that tie options to each other wait until the walk is over, because the options may come in any
 * order. Merging in what a recording says about its start is a separate step on options that are
 * already filled, and it too answers with an error text or nothing.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "InputScript.h"
#include "engine/platform/LocalClock.h"

namespace desktop {

namespace {
// Checked before the sides are narrowed to int, so the casts in parseWindowSize cannot overflow.
constexpr int kLargestWindowSide = 16384;

// Accepts plain decimal digits only: a sign, a space or an empty text gives nothing. Callers apply
// their own range afterwards, before narrowing the result.
std::optional<unsigned long long> parseUnsigned(const std::string& text)
{
    // Nineteen digits reach at most 9999999999999999999, which fits in 64 unsigned bits (the
    // largest is 18446744073709551615). With longer texts refused here, strtoull below cannot
    // overflow and needs no errno check.
    if (text.empty() || text.size() > 19) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::strtoull(text.c_str(), nullptr, 10);
}

bool parseWindowSize(const std::string& text, int& width, int& height)
{
    // Splits at the first 'x'. "1600x960" gives 1600 and 960; in "800x480x2" the second part is
    // "480x2", which parseUnsigned refuses. A missing side is an empty text and is refused as
    // well.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const auto w = parseUnsigned(text.substr(0, x));
    const auto h = parseUnsigned(text.substr(x + 1));
    if (!w || !h || *w == 0 || *h == 0 || *w > kLargestWindowSide || *h > kLargestWindowSide) return false;
    // Written only once both sides have passed, so a refused text leaves the caller's width and
    // height as they were.
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

// FILE@FRAME: the file may itself contain '@', the frame is after the last one.
bool parseFrameFile(const std::string& text, FrameFile& out)
{
    const auto at = text.rfind('@');
    if (at == std::string::npos || at == 0) return false;
    const auto frame = parseUnsigned(text.substr(at + 1));
    // Frames count from 1, so 0 could never come due. The upper limit also keeps the cast below
    // exact where unsigned long has 32 bits.
    if (!frame || *frame == 0 || *frame > 1000000000ULL) return false;
    out.path = text.substr(0, at);
    out.frame = static_cast<unsigned long>(*frame);
    return true;
}

// Leaves the result's options unset, which is how the caller tells a refusal from a valid command
// line.
ParsedCommandLine failure(std::string message)
{
    ParsedCommandLine result;
    result.error = std::move(message);
    return result;
}
}   // namespace

const char* usageText()
{
    // The adjacent literals join into one constant string that lives as long as the program, so
    // the caller must not free it. The parser does not read this text: a new option has to be
    // added here and to the sets in parseCommandLine.
    return "Usage: outpost [OPTION]...\n"
           "Plays Outpost in a window, or headless (--headless --frames N) for tests, bots and benchmarks.\n"
           "\n"
           "Options:\n"
           "  --resources DIR          where the game's data, pictures and sounds are (default: OUTPOST_RESOURCES,\n"
           "                           else the installed content beside the program)\n"
           "  --save-dir DIR           where the profile is saved (default: the user's data directory)\n"
           "  --window WxH             window size in pixels for this run (default: as the window was left);\n"
           "                           headless: the screens offer what they offer in a window\n"
           "  --fullscreen             start in full screen (F11 toggles)\n"
           "  --mute                   this run starts with music and sound effects off\n"
           "  --seed N                 seed of the random source, for a reproducible run (a window without it:\n"
           "                           seeded from the clock)\n"
           "  --headless --frames N    no window and no audio device: run N frames as fast as possible\n"
           "  --frames N               also in a window: quit after N frames\n"
           "  --input FILE             replay timed input: 'FRAME down|move|up X Y' or 'FRAME key back'\n"
           "                           (its '# seed N' and '# date ...' lines set the seed and the date)\n"
           "  --record FILE            write the live input of this session in the same format\n"
           "  --gate ID                start the fight of that gate straight after launch\n"
           "  --autoplay [STYLE]       the built-in player fights (aims, fires, closes guides): expert (the\n"
           "                           default, quick and sure) or casual (late and loose, as a person plays)\n"
           "  --screenshot FILE@FRAME  write a PNG of the 800x480 canvas at that frame (repeatable)\n"
           "  --dump-tree FILE@FRAME   write the running scene as JSON at that frame (repeatable)\n"
           "  --date DATE              the local date (and time) the game believes\n"
           "  --lang zh|en             the language of this run: Chinese or English (default: as the settings\n"
           "                           screen left it, else the desktop's locale; headless: Chinese)\n"
           "  --verbose                also print the game's trace lines (by default only warnings and errors)\n"
           "  --help                   show this text\n"
           "  --version                show the version and the commit it was built from\n";
}

// The returned text is the refusal; nothing returned means the values were adopted. Both conflicts
// are tested before the first assignment, so a refusal leaves the options unchanged.
std::optional<std::string> adoptRecordedStart(Options& options, const std::optional<uint32_t>& seed, const std::optional<std::tm>& date,
                                              const std::optional<std::string>& language)
{
    if (seed && options.seed && *seed != *options.seed)
        return "--seed " + std::to_string(*options.seed) + " differs from the input file's seed " + std::to_string(*seed) +
               "; the recording replays only with its own";
    // Dates are compared as formatted text, since std::tm has no comparison of its own; the same
    // text serves in the message.
    if (date && options.date && InputScript::formatDate(*date) != InputScript::formatDate(*options.date))
        return "--date " + InputScript::formatDate(*options.date) + " differs from the input file's date " +
               InputScript::formatDate(*date) + "; the recording replays only with its own";
    // Past the checks above, this either fills a gap or rewrites an equal value. With seed 7 in
    // the file, --seed 7 or no --seed ends up as 7, while --seed 8 has already been refused.
    if (seed) options.seed = seed;
    if (date) options.date = date;
    if (language && !options.language) options.language = language;
    return std::nullopt;
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, const std::string& defaultResources)
{
    Options options;
    options.resources = defaultResources;
    std::set<std::string> seen;
    bool resourcesGiven = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        static const std::set<std::string> repeatable = {"--screenshot", "--dump-tree"};
        // An option must be in one of these two sets to be known at all. A switch needs its own
        // branch ending in continue, or it would fall through to the code that takes a value.
        static const std::set<std::string> switches = {"--fullscreen", "--mute", "--headless", "--autoplay",
                                                       "--verbose",    "--help", "-h",         "--version"};
        // The repeatable options are listed here too: the other set only lifts the ban on giving
        // them twice.
        static const std::set<std::string> withValue = {"--resources", "--save-dir",   "--window",    "--seed", "--frames", "--input",
                                                        "--record",    "--screenshot", "--dump-tree", "--date", "--gate",   "--lang"};
        if (!switches.count(flag) && !withValue.count(flag)) {
            // rfind with position 0 tests for a prefix. A word such as "--seed=5" lands here,
            // because a value is a separate word, never joined to its option.
            if (flag.rfind("-", 0) == 0) return failure("unknown option " + flag);
            return failure("unexpected argument '" + flag + "'");
        }
        // insert reports false in second when the word was already there. Repeatable options are
        // tested first and so are never recorded.
        if (!repeatable.count(flag) && !seen.insert(flag).second) return failure(flag + " is given twice");

        if (flag == "--help" || flag == "-h") {
            options.help = true;
            continue;
        }
        if (flag == "--version") {
            options.version = true;
            continue;
        }
        if (flag == "--fullscreen") {
            options.fullscreen = true;
            continue;
        }
        if (flag == "--mute") {
            options.mute = true;
            continue;
        }
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        if (flag == "--autoplay") {
            options.autoplay = true;
            // An optional style: the casual player, or the expert (the default).
            if (i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0) {
                // Moving i on consumes the style, so the loop does not meet it as an argument. In
                // "--autoplay casual --mute" the word casual is taken; in "--autoplay --mute" the
                // next word starts with '-' and stays for the next round.
                const std::string& style = args[++i];
                if (style != "casual" && style != "expert") return failure("--autoplay takes casual or expert, not '" + style + "'");
                options.casual = style == "casual";
            }
            continue;
        }
        if (flag == "--verbose") {
            options.verbose = true;
            continue;
        }

        // From here on, only options with a value are left.
        if (i + 1 >= args.size()) return failure(flag + " needs a value");
        // The next word is taken whatever it looks like: "--seed --mute" reads "--mute" as the
        // seed and fails as a number.
        const std::string& value = args[++i];
        if (flag == "--resources") {
            std::error_code error;
            // The overload with an error code returns false instead of throwing, so a path that
            // cannot be examined gets the same one-line refusal.
            if (!std::filesystem::is_directory(value, error)) return failure("--resources: no such directory: " + value);
            options.resources = value;
            resourcesGiven = true;
        } else if (flag == "--save-dir") {
            std::error_code error;
            if (value.empty()) return failure("--save-dir needs a directory");
            // A folder that does not exist yet is accepted; only an existing path of another kind
            // is refused.
            if (std::filesystem::exists(value, error) && !std::filesystem::is_directory(value, error))
                return failure("--save-dir: not a directory: " + value);
            options.saveDir = value;
        } else if (flag == "--window") {
            if (!parseWindowSize(value, options.windowWidth, options.windowHeight))
                return failure("--window expects WIDTHxHEIGHT in pixels, e.g. 1600x960, not '" + value + "'");
            options.windowSizeGiven = true;
        } else if (flag == "--seed") {
            const auto seed = parseUnsigned(value);
            // Zero is a valid seed, unlike a frame count or a gate id. The range is tested on the
            // wide value, since the cast would wrap 4294967296 to 0.
            if (!seed || *seed > UINT32_MAX) return failure("--seed expects a number from 0 to 4294967295, not '" + value + "'");
            options.seed = static_cast<uint32_t>(*seed);
        } else if (flag == "--frames") {
            const auto frames = parseUnsigned(value);
            if (!frames || *frames == 0 || *frames > 1000000000ULL)
                return failure("--frames expects a positive number of frames, not '" + value + "'");
            options.frames = static_cast<unsigned long>(*frames);
        } else if (flag == "--input") {
            options.inputFile = value;
        } else if (flag == "--record") {
            options.recordFile = value;
        } else if (flag == "--screenshot" || flag == "--dump-tree") {
            FrameFile file;
            if (!parseFrameFile(value, file)) return failure(flag + " expects FILE@FRAME with a frame from 1, not '" + value + "'");
            (flag == "--screenshot" ? options.screenshots : options.treeDumps).push_back(file);
        } else if (flag == "--gate") {
            const auto gate = parseUnsigned(value);
            if (!gate || *gate == 0 || *gate > UINT32_MAX) return failure("--gate expects a gate id such as 19201, not '" + value + "'");
            options.gate = static_cast<unsigned>(*gate);
        } else if (flag == "--lang") {
            if (value != "zh" && value != "en") return failure("--lang expects zh or en, not '" + value + "'");
            options.language = value;
        } else if (flag == "--date") {
            options.date = engine::LocalClock::parse(value);
            if (!options.date) return failure("--date expects a calendar date YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, not '" + value + "'");
        }
    }

    // Help and version skip the rules between options, so "--headless --help" passes without
    // --frames. Values were still checked during the walk: "--help --seed x" is refused.
    if (options.help || options.version) {
        ParsedCommandLine result;
        result.options = options;
        return result;
    }
    if (options.headless && !options.frames) return failure("--headless needs --frames N");
    if (options.headless && !options.recordFile.empty() && !options.autoplay)
        return failure("--record needs a window or --autoplay; a headless run has no other live input");
    if (options.autoplay && !options.inputFile.empty()) return failure("--autoplay and --input both move the finger; give one of them");
    std::error_code inputError;   // a path that cannot even be examined is as unreadable as a missing one
    if (!options.inputFile.empty() && !std::filesystem::is_regular_file(options.inputFile, inputError))
        return failure("--input: cannot read " + options.inputFile);
    // Without --frames the run has no known last frame, so there is nothing to compare. With
    // --frames 100, a file at frame 100 is accepted and one at 101 is refused.
    if (options.frames) {
        for (const auto* list : {&options.screenshots, &options.treeDumps})
            for (const FrameFile& file : *list)
                if (file.frame > *options.frames)
                    return failure(file.path + "@" + std::to_string(file.frame) + " is after the last frame " +
                                   std::to_string(*options.frames));
    }
    // The default directory is only tested for being empty; whether it exists is not checked here.
    if (!resourcesGiven && options.resources.empty()) return failure("no resource directory; pass --resources DIR");

    ParsedCommandLine result;
    result.options = std::move(options);
    return result;
}

}   // namespace desktop
